// palette.h -- the shades of the XP look, each derived from a system colour when painted: one
// table for the menus, the controls and the drop-down button, so that a menu and a toolbar
// shown side by side take their shades from the same rules.
#pragma once

#include <windows.h>

namespace xpui {

// One entry per use; several uses may share a value, never a name.
enum class Shade {
    // Menus.
    MenuBackground,        // the popup's background and its inner frame ring
    MenuIconBand,          // the icon band of a resting item
    OpenedBarItem,         // an opened menu-bar item
    MenuSeam,              // where an opened item meets its popup
    DisabledHighlight,     // a highlighted disabled item, a disabled item's check box
    MenuSeparator,         // separator lines
    DisabledText,          // the caption of a disabled item
    MenuSilhouette,        // the image of a disabled item, a disabled radio dot
    SelectedItem,          // a selected or hot item
    CheckBox,              // the check box of an item that is not selected
    SelectedCheckBox,      // the check box of a selected item
    RaisedIconShadow,      // the silhouette under a selected item's lifted image
    // Controls.
    PressedFill,           // a pressed push or toolbar button, a hot checked toolbar button
    HotFill,               // a hot toolbar button
    LightFill,             // a hot push button, a checked toolbar button that is not hot
    ArrowPartFill,         // a drop-down button's arrow part while its main part is pressed
    IconShadow,            // the silhouette under a raised (hot) toolbar image
    ButtonFace,            // a resting push button
    BarBackground,         // the toolbar's client area
    BarSeparator,          // toolbar separator lines
    OpenSilhouette,        // the silhouette under the image of a button whose menu is open
    Silhouette,            // the silhouette of a disabled toolbar image
    // The drop-down arrow button (CDrawButton).
    ArrowButtonHot,        // hot, not pressed
    ArrowButtonPressed,    // hot and pressed
};

COLORREF ShadeColour(Shade shade);

// What the system fills the menu bar with right of its items (the menu-bar colour with flat
// menus, else the menu colour): resting and shadow parts of menu-bar items take it too, so that
// the bar reads as one.
COLORREF MenuBarColour();

} // namespace xpui
