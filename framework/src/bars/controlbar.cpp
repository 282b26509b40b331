// controlbar.cpp -- control bars: their place among the frame's bars, styles, borders and the
// mouse presses that start a drag.
#include "framework/controlbar.h"
#include "framework/dockbar.h"
#include "framework/dockcontext.h"
#include "framework/frame.h"

CControlBar::~CControlBar()
{
    // The window goes while this is still a control bar, so that it leaves its frame's list.
    if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    LeaveDockSite();
    delete m_pDockContext;
}

int CControlBar::OnCreate(CREATESTRUCTW* create)
{
    int result = CWnd::OnCreate(create);
    if (result != -1)
        JoinDockSite();
    return result;
}

void CControlBar::PostNcDestroy()
{
    LeaveDockSite();
    if (m_bAutoDelete)
        delete this;
}

void CControlBar::JoinDockSite()
{
    if (m_pDockSite)
        return;
    m_pDockSite = dynamic_cast<CFrameWnd*>(FromHandlePermanent(::GetParent(m_hWnd)));
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
}

void CControlBar::LeaveDockSite()
{
    if (m_pDockBar)
        m_pDockBar->RemoveControlBar(this);
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
}

void CControlBar::SetBorders(int left, int top, int right, int bottom)
{
    m_cxLeftBorder = left;
    m_cyTopBorder = top;
    m_cxRightBorder = right;
    m_cyBottomBorder = bottom;
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlBar::SetBorders(const RECT* borders)
{
    SetBorders(borders->left, borders->top, borders->right, borders->bottom);
}

CRect CControlBar::GetBorders() const
{
    return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
}

void CControlBar::SetBarStyle(DWORD style)
{
    if (m_dwStyle == style)
        return;
    m_dwStyle = style;
    // The borders and the gripper live in the non-client area.
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlBar::EnableDocking(DWORD dockStyle)
{
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
    if (m_dwDockStyle && !m_pDockContext)
        m_pDockContext = new CDockContext(this);
}

BOOL CControlBar::IsFloating() const noexcept { return m_pDockBar && m_pDockBar->m_bFloating; }

BOOL CControlBar::IsVisible() const { return m_hWnd && (GetStyle() & WS_VISIBLE); }

CFrameWnd* CControlBar::GetDockingFrame() const
{
    CFrameWnd* frame = GetParentFrame();
    // A floating bar's window belongs to its small frame, which answers the frame that owns it.
    if (frame)
        frame = frame->GetDockingSite();
    return frame ? frame : m_pDockSite;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZEPARENT) {
        OnSizeParent(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (IsVisible()) {
        if (CFrameWnd* target = GetDockingFrame())
            OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    }
    return 0;
}

BOOL CControlBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // A bar's own controls and buttons command the frame.
    CFrameWnd* frame = GetDockingFrame();
    return frame && frame->OnCommand(wParam, lParam);
}

BOOL CControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    CFrameWnd* frame = GetDockingFrame();
    return frame && frame->OnNotify(wParam, lParam, pResult);
}

LRESULT CControlBar::OnNcHitTest(CPoint screenPoint)
{
    // The borders and the gripper answer as client area, so that a press there starts a drag;
    // what the window's own procedure names (a status bar's size grip) stays as it is.
    LRESULT hit = CWnd::OnNcHitTest(screenPoint);
    return (hit == HTNOWHERE || hit == HTERROR || hit == HTBORDER) ? HTCLIENT : hit;
}

BOOL CControlBar::IsDragPoint(CPoint) const { return TRUE; }

void CControlBar::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_pDockContext && IsDragPoint(point)) {
        ClientToScreen(&point);
        m_pDockContext->StartDrag(point);
        return;
    }
    CWnd::OnLButtonDown(flags, point);
}

void CControlBar::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (m_pDockContext && IsDragPoint(point)) {
        m_pDockContext->ToggleDocking();
        return;
    }
    CWnd::OnLButtonDblClk(flags, point);
}
