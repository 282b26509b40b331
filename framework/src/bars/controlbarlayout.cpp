// controlbarlayout.cpp -- a control bar's size and its band in the frame's layout.
#include "bar_geometry.h"
#include "deferred_layout.h"
#include "frames/moved_children.h"

#include "framework/controlbar.h"

#include <algorithm>

using fw::detail::kBorderLine;
using fw::detail::kGripperBand;
using fw::detail::kUnlimited;

// With no content of its own, a bar is 0 thick; stretched, it asks for kUnlimited along its
// length, so a horizontal one gives (32767, 0), and OnSizeParent cuts that to the room left.
CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return CSize(stretch && horz ? kUnlimited : 0, stretch && !horz ? kUnlimited : 0);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode)
{
    // LM_VERTDOCK wins over either horizontal flag; the length asked for is ignored here.
    BOOL horz = (mode & LM_VERTDOCK) ? FALSE : (mode & (LM_HORZ | LM_HORZDOCK)) != 0;
    return CalcFixedLayout((mode & LM_STRETCH) != 0, horz);
}

// The etched lines belong to real sides of the window, while the m_cx and m_cy borders turn with
// the bar.
void CControlBar::CalcInsideRect(CRect& rect, BOOL horz) const
{
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += kBorderLine;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += kBorderLine;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= kBorderLine;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= kBorderLine;
    const bool gripper = fw::detail::ShowsGripper(m_dwStyle);
    if (horz) {
        // With a left border of 4 and a gripper, the content starts 4 + 7 = 11 in, after any
        // etched line.
        rect.DeflateRect(m_cxLeftBorder + (gripper ? kGripperBand : 0), m_cyTopBorder, m_cxRightBorder,
                         m_cyBottomBorder);
    } else {
        // Turned a quarter: the top border leads along the left side, the gripper sits on top.
        rect.DeflateRect(m_cyTopBorder, m_cxLeftBorder + (gripper ? kGripperBand : 0), m_cyBottomBorder,
                         m_cxRightBorder);
    }
}

void CControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params)
{
    CRect inside;
    // Deflating an empty rectangle leaves the insets themselves: left and top positive, right and
    // bottom negative, hence the additions below.
    CalcInsideRect(inside, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    RECT& client = params->rgrc[0];
    client.left += inside.left;
    client.top += inside.top;
    // A window smaller than its borders gets an empty client area, not an inverted one.
    client.right = std::max(client.left, client.right + inside.right);
    client.bottom = std::max(client.top, client.bottom + inside.bottom);
}

DWORD CControlBar::LayoutMode() const noexcept
{
    if (m_dwStyle & CBRS_FLOATING) {
        if (m_dwStyle & CBRS_SIZE_DYNAMIC)
            return LM_HORZ | LM_MRUWIDTH;
        return (m_dwStyle & CBRS_ORIENT_HORZ) ? LM_HORZ : 0;
    }
    return (m_dwStyle & CBRS_ORIENT_HORZ) ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK;
}

void CControlBar::OnSizeParent(AFX_SIZEPARENTPARAMS* layout)
{
    // A hidden bar, or one without an alignment, takes no room from the frame.
    if (!(GetStyle() & WS_VISIBLE) || !(m_dwStyle & CBRS_ALIGN_ANY))
        return;
    const CRect free(layout->rect);
    // Only a pass that moves the bars commits their layout; a query just measures.
    DWORD mode = LayoutMode() | (layout->bStretch ? LM_STRETCH : 0) | (layout->hDWP ? LM_COMMIT : 0);
    CSize size = CalcDynamicLayout(-1, mode);
    // A stretched length of 32767 becomes 800 in a free area 800 wide.
    size.cx = std::min<LONG>(size.cx, free.Width());
    size.cy = std::min<LONG>(size.cy, free.Height());

    CRect band(free.TopLeft(), size);
    if (m_dwStyle & CBRS_ORIENT_HORZ) {
        // Thicknesses add up across the bars, while the longest one sets the other dimension.
        layout->sizeTotal.cy += size.cy;
        layout->sizeTotal.cx = std::max(layout->sizeTotal.cx, size.cx);
        if (m_dwStyle & CBRS_ALIGN_TOP) {
            layout->rect.top += size.cy;
        } else {
            // In a free area 600 high, a bottom bar 20 thick moves down to 580, and the next bar
            // sees a bottom of 580.
            band.OffsetRect(0, free.Height() - size.cy);
            layout->rect.bottom -= size.cy;
        }
    } else {
        layout->sizeTotal.cx += size.cx;
        layout->sizeTotal.cy = std::max(layout->sizeTotal.cy, size.cy);
        if (m_dwStyle & CBRS_ALIGN_LEFT) {
            layout->rect.left += size.cx;
        } else {
            band.OffsetRect(free.Width() - size.cx, 0);
            layout->rect.right -= size.cx;
        }
    }
    AfxRepositionWindow(layout, m_hWnd, &band);
}

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND hwnd, const RECT* rect)
{
    // No handle means a query: the room was measured, and nothing moves.
    if (!layout->hDWP)
        return;
    if (fw::detail::PlaceInParent(hwnd) == *rect || layout->hDWP == fw::detail::kDeferralFailed)
        return;
    const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    const int width = rect->right - rect->left, height = rect->bottom - rect->top;
    if (layout->hDWP == fw::detail::kMoveAtOnce) {
        ::SetWindowPos(hwnd, nullptr, rect->left, rect->top, width, height, flags);
        return;
    }
    HDWP gathered = ::DeferWindowPos(layout->hDWP, hwnd, nullptr, rect->left, rect->top, width, height, flags);
    // DeferWindowPos may return a different handle, so the next bar must use this one; after a
    // failure the marker makes later calls return early.
    layout->hDWP = gathered ? gathered : fw::detail::kDeferralFailed;
}
