// window_props.h -- the window properties the menu engine sets on the host's windows.
#pragma once

namespace menus {
// Value 1 on a window whose popup menus get the XP look while it is in the foreground.
constexpr wchar_t kMarkProperty[] = L"XPWndProp_MenuXP";
// A subclassed popup-menu window's previous window procedure.
constexpr wchar_t kOldProcProperty[] = L"XPWndProp_OldProc";
} // namespace menus
