// classes.h -- the window classes of the framework's own windows (frames, dock bars).
#pragma once

#include "framework/fwdefs.h"

namespace fw::detail {
// Registers a class of AfxWndProc windows with the arrow cursor and a system colour as its
// background, once per module; TRUE when it is there.
BOOL RegisterFrameworkClass(const wchar_t* name, UINT style, int backgroundColour);
} // namespace fw::detail
