// draw_button.cpp -- CDrawButton: the flat drop-down arrow button in its rest, hot, pressed
// and disabled states.
#include "loomkit/xpui.h"
#include "xpui/palette.h"

void CDrawButton::Draw(CDC* dc, DWORD style)
{
    if (style == DBS_STOREDSTYLE)
        style = m_wStyle;
    const CRect rc = m_Rect;
    const COLORREF hotFill = xpui::ShadeColour(xpui::Shade::ArrowButtonHot);
    CPenDC pen(dc->GetSafeHdc(), ::GetSysColor(COLOR_BTNFACE));
    CBrushDC brush(dc->GetSafeHdc(), ::GetSysColor(COLOR_BTNFACE));

    if ((style & DBS_HOT) && !(style & DBS_DISABLED)) {
        pen.SetColor(::GetSysColor(COLOR_HIGHLIGHT));
        brush.SetColor((style & DBS_PRESSED) ? xpui::ShadeColour(xpui::Shade::ArrowButtonPressed) : hotFill);
    } else {
        pen.SetColor(::GetSysColor((m_wStyle & DBS_STANDALONE) ? COLOR_BTNSHADOW : COLOR_WINDOW));
    }
    dc->Rectangle(rc);

    COLORREF arrow;
    if (style & DBS_PRESSED)
        arrow = RGB(0xF0, 0xF0, 0xF0);
    else if (style & DBS_DISABLED)
        arrow = ::GetSysColor(COLOR_GRAYTEXT);
    else if (dc->GetPixel(rc.left + 1, rc.top + 1) == hotFill)
        arrow = RGB(0, 0, 0);
    else
        arrow = ::GetSysColor(COLOR_BTNTEXT);
    pen.SetColor(arrow);
    DrawTriangle(dc, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 + 2, 4, true);
}
