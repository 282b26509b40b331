// combo_paint.cpp -- drawing a combo box's flat border and arrow button.
#include "controls/combo_paint.h"

#include "loomkit/xpui.h"

namespace controls::detail {

CRect ComboButtonArea(HWND combo)
{
    CRect rc;
    ::GetClientRect(combo, &rc);
    rc.left = rc.right - ::GetSystemMetrics(SM_CXHTHUMB);
    return rc;
}

void PaintComboFrame(HWND combo, CDC& dc, bool inBar, bool hover)
{
    CRect rc;
    ::GetClientRect(combo, &rc);
    const HWND focus = ::GetFocus();
    // Focus may sit in the box itself or in a child such as its edit; outside a toolbar it does
    // not change the look.
    const bool focused = inBar && focus && (focus == combo || ::IsChild(combo, focus));
    const bool dropped = ::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const bool enabled = ::IsWindowEnabled(combo) != FALSE;

    DWORD style = DBS_DOWNARROW | DBS_FLAT;
    if (!enabled)
        style |= DBS_DISABLED;
    if (!inBar)
        style |= DBS_STANDALONE;
    if (focused || hover)
        style |= DBS_HOT;
    if (dropped)
        style |= DBS_HOT | DBS_PRESSED;
    // Drawn before the border, because the button area reaches the client's top, right and bottom
    // edges and the border must end up over it.
    CDrawButton(style, ComboButtonArea(combo)).Draw(&dc);

    COLORREF border = ::GetSysColor(inBar ? COLOR_WINDOW : COLOR_BTNSHADOW);
    if (focused || dropped || hover)
        border = ::GetSysColor(COLOR_HIGHLIGHT);
    CPenDC pen(dc, border);
    CBrushDC brush(dc, XP_NOFILL);
    dc.Rectangle(&rc);

    // Over the control's own 3D edge, then the line between the field and the button.
    pen.SetColor(::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    rc.DeflateRect(1, 1);
    // With a client area 100 wide and a 17-pixel thumb, rc ends up spanning 1 to 82: the frame's
    // right side falls on column 81, the line on 82, and the button starts at 83.
    rc.right -= ::GetSystemMetrics(SM_CXHTHUMB);
    dc.Rectangle(&rc);
    dc.MoveTo(rc.right, rc.top);
    dc.LineTo(rc.right, rc.bottom);
}

} // namespace controls::detail
