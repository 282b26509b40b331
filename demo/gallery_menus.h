// gallery_menus.h -- the XP-look menus of the gallery frame: its own menu bar and popups (images
// from the gallery's toolbar), and an exhibit with a bar of every kind of item, opened from code
// for the snapshots.
#pragma once

#include <framework/mdi.h>

#include <functional>

namespace demo {

// Saves a snapshot of a screen area under a state name (nothing without a snapshot folder).
using ScreenSnapshot = std::function<void(const wchar_t* state, const RECT& screenArea)>;

// The host's part at its start and end: the menu engine's hook, the frame's mark and its menu
// bar. The frame forwards WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR to CMenuXP and prepares each
// popup from its WM_INITMENUPOPUP.
void StartXPMenus(CMDIFrameWnd& frame);
void StopXPMenus();

// Puts a bar with every kind of item on the frame and shows a popup, the bar with an item open
// and a submenu; restoreMenuBar then gives the frame its own bar back. Then shows the system menu
// of a maximised exhibit, which stays the system's.
void ShowXPMenus(CMDIFrameWnd& frame, const ScreenSnapshot& snapshot, const std::function<void()>& restoreMenuBar);

// Runs an action inside the next menu loop, once its popup is up, then closes the menu: the
// caller then opens a menu, from code or with the mouse or keys.
void RunInNextPopup(std::function<void()> action);

// Saves a snapshot of the next popup menu to open, under the state name, and closes it: the caller
// then opens a menu from code, whose loop takes the snapshot.
void SnapshotNextPopup(const wchar_t* state, const ScreenSnapshot& snapshot);

} // namespace demo
