// popup_watch.h -- popup-menu windows the system may show again without creating them anew.
#pragma once

#include <windows.h>

namespace menus {

// A popup hidden and unsubclassed while its window lives on (Windows reuses such windows and
// prepares them with 0x01E2): it is watched for that message until its window is destroyed. Only
// then does the engine look at every message sent on the thread.
void WatchHiddenPopup(HWND popup);

} // namespace menus
