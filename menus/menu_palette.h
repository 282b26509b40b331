// menu_palette.h -- the shades of the XP-look menus, each derived from a system colour when
// painted.
#pragma once

#include <windows.h>

namespace menus {

// One entry per use; several uses may share a value, never a name.
enum class MenuShade {
    Background,        // the popup's background and its inner frame ring
    IconBand,          // the icon band of a resting item
    OpenedBarItem,     // an opened menu-bar item
    Seam,              // where an opened item meets its popup
    DisabledHighlight, // a highlighted disabled item, a disabled item's check box
    Separator,         // separator lines
    DisabledText,      // the caption of a disabled item
    Silhouette,        // the image of a disabled item, a disabled radio dot
    SelectedItem,      // a selected or hot item
    CheckBox,          // the check box of an item that is not selected
    SelectedCheckBox,  // the check box of a selected item
    RaisedIconShadow,  // the silhouette under a selected item's lifted image
};

COLORREF MenuColour(MenuShade shade);
// What the system fills the menu bar with right of its items (the menu-bar colour with flat
// menus, else the menu colour): resting and shadow parts of menu-bar items take it too, so that
// the bar reads as one.
COLORREF MenuBarColour();

} // namespace menus
