// measure_draw.cpp -- WM_MEASUREITEM and WM_DRAWITEM of owner-drawn menu items: sizes from the
// item data word, drawing off-screen over each item's own rectangle on a kept surface.
#include "loomkit/menus.h"

#include "menus/framework_route.h"
#include "menus/item_buffer.h"
#include "menus/item_data.h"
#include "menus/item_painter.h"
#include "menus/menu_item.h"

#include "loomkit/xpui.h"

void CMenuXP::OnMeasureItem(MEASUREITEMSTRUCT* measure)
{
    if (!measure || measure->CtlType != ODT_MENU)
        return;
    menus::CountHostCall();
    const menus::ItemSize size = menus::MeasuredSize(measure->itemData);
    measure->itemWidth = static_cast<UINT>(size.width);
    measure->itemHeight = static_cast<UINT>(size.height);
}

bool CMenuXP::OnDrawItem(DRAWITEMSTRUCT* draw, HWND frame)
{
    if (!draw || draw->CtlType != ODT_MENU)
        return false;
    menus::CountHostCall();
    const HMENU menu = reinterpret_cast<HMENU>(draw->hwndItem);
    const CRect rc(draw->rcItem);
    CRect opened;
    bool drewOpened;
    {
        menus::ItemBuffer buffered(draw->hDC, rc);
        CDC& buffer = buffered.DC();
        const CMenuItem item(menu, draw->itemID, false);
        CFontDC font(buffer, DEFAULT_GUI_FONT);
        const MenuItemState state = {
            (draw->itemState & ODS_SELECTED) != 0, menus::IsBarItemData(draw->itemData),
            (draw->itemState & ODS_HOTLIGHT) != 0, (draw->itemState & ODS_INACTIVE) != 0,
            (draw->itemState & ODS_NOACCEL) != 0,
        };
        drewOpened = menus::DrawMenuItem(buffer, item, rc, state, opened);
    }
    if (drewOpened) {
        // The popup's seam is placed from this rectangle, in screen coordinates, with the
        // height of the bar's items.
        ::ClientToScreen(frame, reinterpret_cast<POINT*>(&opened.left));
        ::ClientToScreen(frame, reinterpret_cast<POINT*>(&opened.right));
        CRect firstItem;
        if (::GetMenuItemRect(frame, menu, 0, &firstItem)) {
            opened.top = firstItem.top;
            opened.bottom = firstItem.bottom;
        }
        wchar_t className[8] = L"";
        if (::GetClassNameW(frame, className, 8) && lstrcmpW(className, L"#32770") == 0)
            opened.OffsetRect(1, 0); // dialog frames
        ms_rcMRUMenuBarItem = opened;
    }
    ++ms_nDrawCount;
    return true;
}
