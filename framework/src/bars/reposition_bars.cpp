// reposition_bars.cpp -- CWnd::RepositionBars: the layout of the control bars around a window's
// client area, the window left over taking what they leave.
#include "deferred_layout.h"

#include "framework/controlbar.h"

#include <algorithm>

namespace {

// One pass over the bars with identifiers from first to last, then the left-over window.
AFX_SIZEPARENTPARAMS LayOutBars(HWND parent, UINT first, UINT last, UINT leftOver, UINT flags, const RECT* rectParam,
                                const RECT& client, BOOL stretch, HDWP deferral)
{
    AFX_SIZEPARENTPARAMS layout = {};
    layout.hDWP = deferral;
    layout.rect = client;
    layout.bStretch = stretch;
    HWND leftOverWnd = nullptr;
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if (id == leftOver)
            leftOverWnd = child;
        else if (id >= first && id <= last && CWnd::FromHandlePermanent(child))
            ::SendMessageW(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    if (!deferral)
        return layout; // only measured
    if ((flags & CWnd::reposExtra) && rectParam) {
        layout.rect.left += rectParam->left;
        layout.rect.top += rectParam->top;
        layout.rect.right -= rectParam->right;
        layout.rect.bottom -= rectParam->bottom;
    }
    // Bars larger than the window leave the pane an empty rectangle, never an inverted one.
    layout.rect.right = std::max(layout.rect.left, layout.rect.right);
    layout.rect.bottom = std::max(layout.rect.top, layout.rect.bottom);
    if (leftOverWnd)
        AfxRepositionWindow(&layout, leftOverWnd, &layout.rect);
    return layout;
}

} // namespace

void CWnd::RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags, RECT* rectParam, const RECT* rectClient,
                          BOOL stretch)
{
    CRect client;
    if (rectClient)
        client = *rectClient;
    else
        GetClientRect(&client);
    if (flags & reposQuery) {
        AFX_SIZEPARENTPARAMS layout = LayOutBars(m_hWnd, first, last, leftOver, flags, rectParam, client, stretch,
                                                 nullptr);
        if (rectParam)
            *rectParam = stretch ? layout.rect : CRect(0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
        return;
    }
    using fw::detail::kDeferralFailed;
    using fw::detail::kMoveAtOnce;
    HDWP deferral = ::BeginDeferWindowPos(8);
    HDWP gathered = LayOutBars(m_hWnd, first, last, leftOver, flags, rectParam, client, stretch,
                               deferral ? deferral : kMoveAtOnce)
                        .hDWP;
    // A failed deferral lost the places gathered: the layout runs again, each window moved at once.
    if (gathered == kDeferralFailed || (gathered != kMoveAtOnce && !::EndDeferWindowPos(gathered)))
        LayOutBars(m_hWnd, first, last, leftOver, flags, rectParam, client, stretch, kMoveAtOnce);
}
