// wndframe.cpp -- a window's frames and the layout of the control bars around its client area.
#include "framework/controlbar.h"
#include "framework/frame.h"

#include <algorithm>

// Finds the frames around a window and divides its client area between bars and one remaining
// pane. The frame searches climb the parent chain and consider attached objects only.
// RepositionBars passes one layout structure from child to child, then gives the rectangle that is
// left to the pane or, for a query, reports it without moving the pane.
CFrameWnd* CWnd::GetParentFrame() const
{
    // GetParent returns the owner of a popup window, so the search also crosses from an owned
    // window to its owner's frames.
    for (HWND parent = ::GetParent(m_hWnd); parent; parent = ::GetParent(parent))
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(parent)))
            return frame;
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
    if (!frame)
        frame = GetParentFrame();
    while (frame) {
        CFrameWnd* outer = frame->GetParentFrame();
        if (!outer)
            break;
        frame = outer;
    }
    return frame;
}

void CWnd::RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags, RECT* rectParam, const RECT* rectClient,
                          BOOL stretch)
{
    AFX_SIZEPARENTPARAMS layout = {};
    // A null hDWP marks a query, in which nothing is to be moved. The 8 is only a first estimate,
    // as the deferred list grows when needed.
    layout.hDWP = (flags & reposQuery) ? nullptr : ::BeginDeferWindowPos(8);
    if (rectClient)
        layout.rect = *rectClient;
    else
        GetClientRect(&layout.rect);
    layout.bStretch = stretch;

    HWND leftOverWnd = nullptr;
    // The children are visited from the top of the z-order down and share one layout, so their
    // z-order decides which bar is served first.
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if (id == leftOver)
            leftOverWnd = child;
        else if (id >= first && id <= last && FromHandlePermanent(child))
            ::SendMessageW(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (flags & reposQuery) {
        if (rectParam)
            *rectParam = stretch ? layout.rect : CRect(0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
        return;
    }
    if ((flags & reposExtra) && rectParam) {
        // Here rectParam holds margins, not a rectangle: left 2 and right 3 shrink a span of 0 to
        // 100 to 2 to 97.
        layout.rect.left += rectParam->left;
        layout.rect.top += rectParam->top;
        layout.rect.right -= rectParam->right;
        layout.rect.bottom -= rectParam->bottom;
    }
    // Bars larger than the window leave the pane an empty rectangle, never an inverted one.
    layout.rect.right = std::max(layout.rect.left, layout.rect.right);
    layout.rect.bottom = std::max(layout.rect.top, layout.rect.bottom);
    // The pane comes last because its rectangle is known only after the bars have answered.
    if (leftOverWnd)
        AfxRepositionWindow(&layout, leftOverWnd, &layout.rect);
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}
