// button_paint.h -- the XP look of an owner-drawn push button.
#pragma once

#include <windows.h>

namespace controls::detail {

// Draws the button of `item` (resting, hot, pressed, focused, default or disabled) with its
// window text centred; `hover` is whether the mouse is over it, `isDefault` whether it holds
// its dialog's default now.
void DrawPushButton(const DRAWITEMSTRUCT& item, bool hover, bool isDefault);

} // namespace controls::detail
