// deferred_layout.h -- what a layout's hDWP holds besides a real deferral handle.
//
// RepositionBars gathers the bars' new places in one DeferWindowPos structure. When the structure
// cannot be made, or a DeferWindowPos fails (which loses every place gathered so far), the layout
// is run again with each window moved at once, so that no layout is skipped.
#pragma once

#include <windows.h>

namespace fw::detail {

// Each window is moved as its place is known.
inline const HDWP kMoveAtOnce = reinterpret_cast<HDWP>(static_cast<INT_PTR>(-1));
// A DeferWindowPos failed: nothing more is gathered, and the layout runs again moving at once.
inline const HDWP kDeferralFailed = reinterpret_cast<HDWP>(static_cast<INT_PTR>(-2));

} // namespace fw::detail
