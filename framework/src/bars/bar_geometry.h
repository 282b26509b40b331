// bar_geometry.h -- the measures the control bars share: a length that stands for "as long as
// there is room", the etched border line and the gripper's band.
#pragma once

#include "framework/controlbar.h"

namespace fw::detail {

// A stretched bar's length, a row without a limit: longer than any screen.
constexpr int kUnlimited = 32767;

constexpr int kBorderLine = 2; // a CBRS_BORDER_ side: an etched line, shadow then light

// The gripper's band at the leading edge of a docked bar: a gap, the raised grip, a gap.
constexpr int kGripGap = 2;
constexpr int kGripWidth = 3;
constexpr int kGripperBand = kGripGap + kGripWidth + kGripGap;

// A bar shows its gripper while it is docked.
inline bool ShowsGripper(DWORD barStyle) { return (barStyle & (CBRS_GRIPPER | CBRS_FLOATING)) == CBRS_GRIPPER; }

} // namespace fw::detail
