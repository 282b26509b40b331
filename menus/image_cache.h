// image_cache.h -- menu images drawn from bitmaps kept per picture instead of asking the image
// list each time (its draw is the dearest part of an item under Wine).
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace menus {

// The same pixels as ImageList_Draw(list, index, dc, x, y, ILD_TRANSPARENT). The picture is
// kept as what the list's draw leaves over black and over white, combined with the background
// by two block transfers; it is taken again whenever the list's pixels of it change, and a list
// whose draw two transfers cannot repeat (partly transparent pixels) is asked every time.
void DrawListImage(HDC dc, HIMAGELIST list, int index, int x, int y);
// Frees the kept pictures (when the engine stops).
void ReleaseImageCache();

} // namespace menus
