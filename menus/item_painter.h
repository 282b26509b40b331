// item_painter.h -- one owner-drawn menu item in the XP look: popup items, menu-bar items and
// separators in each of their states.
#pragma once

#include "menus/menu_item.h"

struct MenuItemState {
    bool selected; // ODS_SELECTED
    bool bar;      // a menu-bar item (its data word has height 0)
    bool hot;      // ODS_HOTLIGHT
    bool inactive; // ODS_INACTIVE
    bool noAccel;  // ODS_NOACCEL
};

namespace menus {
// Draws the item over `rc` of the context, whose font is the one to write in. True when it drew
// an opened menu-bar item; `opened` then holds that item's rectangle without its shadow strip.
bool DrawMenuItem(CDC& dc, const CMenuItem& item, const CRect& rc, const MenuItemState& state, CRect& opened);
} // namespace menus
