// framelayout.cpp -- a frame's layout: its bars around the pane, shown, hidden, on idle.
#include "framework/dockbar.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/miniframe.h"

#include <vector>

namespace {

// The frame's child windows and their places in its client area, to tell what a layout moved.
struct ChildPlace {
    HWND hwnd;
    CRect rect;
};

CRect PlaceInParent(HWND child)
{
    CRect rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<ChildPlace> ChildPlaces(HWND frame)
{
    std::vector<ChildPlace> places;
    for (HWND child = ::GetWindow(frame, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        places.push_back({child, PlaceInParent(child)});
    return places;
}

// Repaints what the layout uncovered or moved: the old and new places of every child that
// moved or shrank, with the windows inside them and their frames (an MDI child's caption). A
// moved window's old picture is otherwise copied along and what it left stays unpainted; a
// child that only grew from the same corner has its new part painted as usual.
void RepaintMoved(HWND frame, const std::vector<ChildPlace>& before)
{
    CRect damaged;
    for (const ChildPlace& place : before) {
        if (!::IsWindow(place.hwnd) || ::GetParent(place.hwnd) != frame)
            continue;
        const CRect now = PlaceInParent(place.hwnd);
        const bool grewInPlace = now.TopLeft() == place.rect.TopLeft() && now.right >= place.rect.right &&
                                 now.bottom >= place.rect.bottom;
        if (now == place.rect || grewInPlace)
            continue;
        ::UnionRect(&damaged, &damaged, &place.rect);
        ::UnionRect(&damaged, &damaged, &now);
    }
    if (!damaged.IsRectEmpty())
        ::RedrawWindow(frame, &damaged, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    const std::vector<ChildPlace> before = ChildPlaces(m_hWnd);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    RepaintMoved(m_hWnd, before);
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
            // Counted after the bar's own change above, so hiding the last visible bar hides the
            // frame.
            floating->ShowWindow(floating->m_wndDockBar.GetDockedVisibleCount() ? SW_SHOWNOACTIVATE : SW_HIDE);
        }
        return;
    }
    if (delay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}
