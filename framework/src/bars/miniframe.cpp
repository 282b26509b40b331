// miniframe.cpp -- the small frame of a floating bar: its size, caption drags and closing.
#include "framework/dockcontext.h"
#include "framework/fwres.h"
#include "framework/miniframe.h"
#include "window/classes.h"

namespace {

const wchar_t kMiniFrameClass[] = L"LoomMiniDockFrame";
constexpr DWORD kMiniFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

// Creation and WindowSizeFor both take the style from here; if they differed, the computed window
// size would not fit the bars.
DWORD MiniFrameStyle(BOOL sizable) { return kMiniFrameStyle | (sizable ? WS_THICKFRAME : 0); }

} // namespace

// The object owns itself. After FALSE it may already be deleted, so the caller must not touch the
// pointer again.
BOOL CMiniDockFrameWnd::Create(CFrameWnd* owner, DWORD barStyle)
{
    if (!fw::detail::RegisterFrameworkClass(kMiniFrameClass, CS_DBLCLKS, COLOR_BTNFACE)) {
        // No window exists yet whose destruction could delete the object.
        delete this;
        return FALSE;
    }
    if (!CreateEx(WS_EX_TOOLWINDOW, kMiniFrameClass, L"", MiniFrameStyle(barStyle & CBRS_SIZE_DYNAMIC), 0, 0, 0, 0,
                  owner->GetSafeHwnd(), nullptr, nullptr))
        return FALSE;
    if (!m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | (barStyle & CBRS_ALIGN_ANY), AFX_IDW_DOCKBAR_FLOAT)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

// An empty size gives the caption and borders alone, which OnSizing and OnGetMinMaxInfo use as the
// chrome.
CSize CMiniDockFrameWnd::WindowSizeFor(CSize bars, BOOL sizable)
{
    CRect frame(0, 0, bars.cx, bars.cy);
    ::AdjustWindowRectEx(&frame, MiniFrameStyle(sizable), FALSE, WS_EX_TOOLWINDOW);
    return frame.Size();
}

// The array may hold null entries, so the first bar need not be at index 0; nullptr means that
// there is none.
CControlBar* CMiniDockFrameWnd::FirstBar() const
{
    for (INT_PTR i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i)
        if (m_wndDockBar.m_arrBars[i])
            return m_wndDockBar.m_arrBars[i];
    return nullptr;
}

// A floating bar docks in the frame that owns this window, not in the window itself.
CFrameWnd* CMiniDockFrameWnd::GetDockingSite() { return GetParentFrame(); }

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    // Resizing the window below can bring a new layout request, which the flag stops. The handle
    // tests cover calls made before both windows exist.
    if (m_bInRecalcLayout || !m_hWnd || !m_wndDockBar.m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    // The window fits around its bars.
    const CSize size = m_wndDockBar.CalcDynamicLayout(-1, LM_HORZ | LM_COMMIT);
    m_wndDockBar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    const CSize window = WindowSizeFor(size, (GetStyle() & WS_THICKFRAME) != 0);
    SetWindowPos(nullptr, 0, 0, window.cx, window.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CControlBar* bar = FirstBar()) {
        CString title;
        bar->GetWindowText(title);
        SetWindowText(title);
    }
    m_bInRecalcLayout = FALSE;
}

LRESULT CMiniDockFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZING) {
        OnSizing(static_cast<UINT>(wParam), reinterpret_cast<RECT*>(lParam));
        return TRUE;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMiniDockFrameWnd::OnSizing(UINT edge, RECT* rect)
{
    CControlBar* bar = FirstBar();
    // A bar without dynamic sizing leaves the proposed rectangle as it is.
    if (!bar || !(bar->m_dwStyle & CBRS_SIZE_DYNAMIC))
        return;
    const CSize chrome = WindowSizeFor(CSize(), TRUE);
    const bool byHeight = edge == WMSZ_TOP || edge == WMSZ_BOTTOM;
    // A corner counts as a width drag. With chrome 10 wide, a proposed width of 210 asks the bar
    // for a length of 200; if it settles on 180, the window becomes 190 wide.
    const int length = byHeight ? (rect->bottom - rect->top) - chrome.cy : (rect->right - rect->left) - chrome.cx;
    // Committed: the bar keeps these rows, and their width as its most recent one.
    const CSize size = bar->CalcDynamicLayout(length, LM_HORZ | LM_COMMIT | (byHeight ? LM_LENGTHY : 0));
    const CSize window(size.cx + chrome.cx, size.cy + chrome.cy);
    // The edges that are not dragged stay where they are.
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        rect->left = rect->right - window.cx;
    else
        rect->right = rect->left + window.cx;
    // The anchored edge is the opposite one: with the bottom at 500 and a fitted height of 80,
    // dragging the top edge puts it at 420.
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        rect->top = rect->bottom - window.cy;
    else
        rect->bottom = rect->top + window.cy;
}

void CMiniDockFrameWnd::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CFrameWnd::OnGetMinMaxInfo(info);
    const CSize chrome = WindowSizeFor(CSize(), (GetStyle() & WS_THICKFRAME) != 0);
    // Set after the base call so that this minimum stands: the chrome alone, which lets the window
    // shrink around very small bars.
    info->ptMinTrackSize = CPoint(chrome.cx, chrome.cy);
}

void CMiniDockFrameWnd::OnClose()
{
    // The WM_CLOSE that CFrameWnd::DockControlBar posts after moving the last bar out ends here.
    if (m_wndDockBar.GetDockedCount() == 0) {
        DestroyWindow();
        return;
    }
    // Closing a floating bar hides it; showing it again brings the frame back.
    for (INT_PTR i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
        CControlBar* bar = m_wndDockBar.m_arrBars[i];
        if (bar && bar->GetDockingFrame())
            bar->GetDockingFrame()->ShowControlBar(bar, FALSE, FALSE);
    }
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    CControlBar* bar = FirstBar();
    // The drag context takes over the caption press in place of the system's move loop, so the bar
    // can dock while being dragged. Other hits, and bars without a context, get the default
    // handling.
    if (hitTest == HTCAPTION && bar && bar->m_pDockContext) {
        bar->m_pDockContext->StartDrag(point);
        return;
    }
    CFrameWnd::OnNcLButtonDown(hitTest, point);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT hitTest, CPoint point)
{
    CControlBar* bar = FirstBar();
    if (hitTest == HTCAPTION && bar && bar->m_pDockContext) {
        bar->m_pDockContext->ToggleDocking();
        return;
    }
    CFrameWnd::OnNcLButtonDblClk(hitTest, point);
}
