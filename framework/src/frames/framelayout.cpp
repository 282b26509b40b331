// framelayout.cpp -- a frame's layout: its bars around the pane, shown, hidden, on idle.
#include "framework/dockbar.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/miniframe.h"
#include "moved_children.h"

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    const fw::detail::MovedChildren children(m_hWnd);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    children.RepaintMoved();
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL notify)
{
    m_nIdleFlags |= idleLayout | (notify ? idleNotify : 0);
}

void CFrameWnd::OnSize(UINT type, int width, int height)
{
    CWnd::OnSize(type, width, height);
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_nIdleFlags & idleLayout)
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
    m_nIdleFlags = 0;
    return 0;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay)
{
    bar->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (bar->IsFloating()) {
        // The small frame shows while it has a bar to show.
        auto* floating = dynamic_cast<CMiniDockFrameWnd*>(bar->GetParentFrame());
        if (floating) {
            if (show)
                floating->RecalcLayout();
            floating->ShowWindow(floating->m_wndDockBar.GetDockedVisibleCount() ? SW_SHOWNOACTIVATE : SW_HIDE);
        }
        return;
    }
    if (delay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}
