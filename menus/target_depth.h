// target_depth.h -- the bits per pixel of what a context draws on, without asking the device
// (GetDeviceCaps costs tens of microseconds a call under Wine, more than drawing an item).
#pragma once

#include <windows.h>

namespace menus {

// A memory context's selected bitmap's depth; for any other context, the screen's (read once).
int TargetDepth(HDC dc);

} // namespace menus
