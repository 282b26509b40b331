// window_style.h -- what a window's style says about its place in the tree.
#pragma once

#include <windows.h>

namespace fw::detail {

// A child window's relation up is its parent; a top-level window's is its owner.
inline bool IsChildWindow(HWND hwnd) { return (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) != 0; }

} // namespace fw::detail
