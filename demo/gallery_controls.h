// gallery_controls.h -- the XP controls in the gallery: a frame with a docked XP toolbar (plain,
// checked, disabled and drop-down buttons, an embedded combo box) and an XP status bar, and a
// dialog of XP push buttons and a combo box; driven with the real mouse for the snapshots.
#pragma once

#include "demo.h"

namespace demo {

// Opens the frame beside the gallery, shows its toolbar in each state, its drop-down popup,
// the bar docked at a side, the status bar and the dialog, and closes them again.
void ShowXPControls(const Snapshots& snapshot);

} // namespace demo
