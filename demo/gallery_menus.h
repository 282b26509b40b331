// gallery_menus.h -- the XP-look menus on the gallery window: its menu bar and popups with every
// kind of item, opened programmatically for the snapshots.
#pragma once

#include "demo.h"

#include <framework/wnd.h>

namespace demo {

// Gives the window its XP-look menu bar and shows a popup, the bar with an item open and a
// submenu. The window forwards WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR to CMenuXP. The menu
// engine stays installed until the window goes (UninitializeXPMenus).
void ShowXPMenus(CWnd& window, const ScreenSnapshot& snapshot);
void UninitializeXPMenus();

} // namespace demo
