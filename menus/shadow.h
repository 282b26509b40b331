// shadow.h -- the popup drop shadow painted on device contexts: each shadow pixel takes the
// colour at the same place in the source, darkened by its depth, and lands in the destination.
#pragma once

#include "loomkit/xpui.h"

namespace menus {

// Version class 8 draws menu shadows itself: its popups keep their full client area and get no
// shadow from the library.
inline bool SystemDrawsMenuShadow() { return GetWinVersionClass() == 8; }

// The shadow along a right edge: the four columns left of x = right, from row top + 4 over
// `span` rows. Used for popups and for the opened menu-bar item.
void ShadeRightEdge(HDC source, HDC dest, int right, int top, int span);
// Both edges of a popup's shadow over (0, 0, width, height).
void ShadePopupShadow(HDC source, HDC dest, int width, int height);
// Frees the memory surfaces the shading keeps between popups (when the engine stops).
void ReleaseShadowSurfaces();
// A bitmap of the screen rectangle's size holding what the screen shows under its shadow band
// (the right and bottom 4 pixels; the rest is undefined), owned by the caller; null on failure.
// Reading the screen is slow: the band is all the shadow ever takes from it.
HBITMAP CopyScreenShadowBand(const RECT& screenRect);

} // namespace menus
