// button_paint.cpp -- drawing an owner-drawn push button in the XP look.
#include "controls/button_paint.h"

#include "xpui/palette.h"
#include "loomkit/xpui.h"

#include <framework/wnd.h>

namespace controls::detail {

void DrawPushButton(const DRAWITEMSTRUCT& item, bool hover, bool isDefault)
{
    CBufferDC dc(item.hDC);
    CFontDC font(dc, DEFAULT_GUI_FONT);
    CPenDC pen(dc, ::GetSysColor(COLOR_BTNSHADOW));
    CBrushDC brush(dc, xpui::ShadeColour(xpui::Shade::ButtonFace));

    const bool enabled = !(item.itemState & ODS_DISABLED);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    if (enabled && (hover || selected)) {
        pen.SetColor(::GetSysColor(COLOR_HIGHLIGHT));
        brush.SetColor(xpui::ShadeColour(selected ? xpui::Shade::PressedFill : xpui::Shade::LightFill));
    } else if (focused || isDefault) {
        pen.SetColor(::GetSysColor(COLOR_3DDKSHADOW));
    }

    COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    if (!enabled)
        text = ::GetSysColor(COLOR_GRAYTEXT);
    else if (selected)
        text = RGB(0xF0, 0xF0, 0xF0);
    else if (hover)
        text = RGB(0, 0, 0);
    font.SetTextColor(text);

    CRect rc = item.rcItem;
    dc.Rectangle(&rc);
    CString caption;
    CWnd::FromHandle(item.hwndItem)->GetWindowText(caption);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(caption, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        rc.DeflateRect(2, 2);
        ::DrawFocusRect(dc, &rc);
    }
}

} // namespace controls::detail
