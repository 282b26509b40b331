// status_paint.h -- the XP look of a status bar: a flat frame around every pane.
#pragma once

#include <framework/dc.h>

namespace controls::detail {

// Frames each pane of the status bar control with a one-pixel COLOR_BTNSHADOW line.
void DrawPaneFrames(HWND statusBar, CDC& dc);

} // namespace controls::detail
