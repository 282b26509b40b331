// controlbarpaint.cpp -- a control bar's non-client area: face colour, border lines, gripper.
#include "bar_geometry.h"

#include "framework/controlbar.h"
#include "framework/dc.h"

#include <initializer_list>

namespace {

using fw::detail::kBorderLine;
using fw::detail::kGripGap;
using fw::detail::kGripWidth;

// An etched line along one side of the rectangle, taken off it.
void EtchSide(CDC* dc, CRect& rect, DWORD side)
{
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    switch (side) {
    case CBRS_BORDER_LEFT:
        // Shadow comes first and light second, counting from the left or top, on every side.
        // Taking the line off the rectangle makes the next side start inside it: after a left
        // line, the top one begins at x = 2.
        dc->FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
        dc->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), light);
        rect.left += kBorderLine;
        break;
    case CBRS_BORDER_TOP:
        dc->FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
        dc->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, light);
        rect.top += kBorderLine;
        break;
    case CBRS_BORDER_RIGHT:
        // The two columns are right - 2 and right - 1, the last ones inside the rectangle.
        dc->FillSolidRect(rect.right - kBorderLine, rect.top, 1, rect.Height(), shadow);
        dc->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), light);
        rect.right -= kBorderLine;
        break;
    case CBRS_BORDER_BOTTOM:
        dc->FillSolidRect(rect.left, rect.bottom - kBorderLine, rect.Width(), 1, shadow);
        dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, light);
        rect.bottom -= kBorderLine;
        break;
    }
}

// The raised grip, a gap inside the leading edge of the bar's inside rectangle.
void DrawGrip(CDC* dc, const CRect& inside, bool horz)
{
    // The grip covers offsets 2 up to 5 of the 7-pixel band, leaving a gap of 2 on both sides.
    const int from = kGripGap, to = kGripGap + kGripWidth;
    CRect grip = horz ? CRect(inside.left + from, inside.top, inside.left + to, inside.bottom)
                      : CRect(inside.left, inside.top + from, inside.right, inside.top + to);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // The light lines stop a pixel short, so the top right and bottom left corners belong to the
    // shadow lines.
    dc->FillSolidRect(grip.left, grip.top, grip.Width() - 1, 1, light);
    dc->FillSolidRect(grip.left, grip.top, 1, grip.Height() - 1, light);
    dc->FillSolidRect(grip.right - 1, grip.top, 1, grip.Height(), shadow);
    dc->FillSolidRect(grip.left, grip.bottom - 1, grip.Width(), 1, shadow);
}

} // namespace

void CControlBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    // A window DC has its origin at the window's top left corner, so the screen rectangle is moved
    // to (0, 0).
    window.OffsetRect(-window.left, -window.top);
    DrawNonClient(&dc, window);
}

void CControlBar::DrawNonClient(CDC* dc, const CRect& windowRect)
{
    // Only the non-client part: the client belongs to the window's own painting.
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    CRect window;
    GetWindowRect(&window);
    // Through screen coordinates, the client area ends up relative to the window's corner, as the
    // DC expects. It must be excluded before the fill below, which covers the whole window and
    // would paint over the bar's content.
    client.OffsetRect(-window.left, -window.top);
    dc->ExcludeClipRect(&client);

    CRect rect = windowRect;
    dc->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    for (DWORD side : {CBRS_BORDER_LEFT, CBRS_BORDER_TOP, CBRS_BORDER_RIGHT, CBRS_BORDER_BOTTOM})
        if (m_dwStyle & side)
            EtchSide(dc, rect, side);
    if (fw::detail::ShowsGripper(m_dwStyle)) {
        const bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        // The same turned borders as in CalcInsideRect, but without the gripper's band: the
        // rectangle must still contain the band, since DrawGrip measures from its leading edge. A
        // change to the borders there has to be made here too, or the grip drifts out of the room
        // kept for it.
        rect.DeflateRect(horz ? m_cxLeftBorder : m_cyTopBorder, horz ? m_cyTopBorder : m_cxLeftBorder,
                         horz ? m_cxRightBorder : m_cyBottomBorder, horz ? m_cyBottomBorder : m_cxRightBorder);
        DrawGrip(dc, rect, horz);
    }
}
