// menu_char.cpp -- WM_MENUCHAR for owner-drawn menus, whose captions the system cannot see.
#include "loomkit/menus.h"

#include "menus/framework_route.h"
#include "menus/item_text.h"
#include "menus/menu_item.h"

LRESULT CMenuXP::OnMenuChar(HMENU menu, UINT ch, UINT flags)
{
    menus::CountHostCall();
    // A popup (flags MF_POPUP) or the active menu bar with no popup open (flags 0); never the
    // system menu.
    if (flags != 0 && (flags & (MF_POPUP | MF_SYSMENU)) != MF_POPUP)
        return 0;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        CMenuItem item(menu, i, true);
        if (menus::HasMnemonic(item.GetDisplayCaption(), ch))
            return MAKELRESULT(i, MNC_EXECUTE);
    }
    return MAKELRESULT(0, MNC_IGNORE);
}
