// gallery_controls.h -- the XP controls exhibit: the gallery frame's design toolbar in each state
// (hot, pressed, its drop-down open, Enter in its stitch box), its XP status bar, and the
// thread-settings dialog; driven with the real mouse and keys for the snapshots.
#pragma once

#include "demo.h"
#include "gallery_frame.h"

namespace demo {

void ShowXPControls(GalleryFrame& frame, const Snapshots& snapshot);

} // namespace demo
