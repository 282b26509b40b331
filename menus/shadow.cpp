// shadow.cpp -- the popup drop shadow, from a source context into a destination, shaded in memory.
#include "menus/shadow.h"

#include "menus/dib_surface.h"
#include "menus/shadow_geometry.h"

#include <framework/dc.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace menus {

namespace {

// The source's pixels and the destination's, as the shadow reads and writes them.
DibSurface g_source, g_dest;

// A DIB pixel (blue in the low byte) as a colour (red in the low byte), and back.
constexpr uint32_t SwapRedBlue(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

// Shades the pixels a walk visits: the box they span is read from the source and from the
// destination in one block transfer each, shaded in memory and written back in one. No pixel is
// visited twice, so a source that is the destination reads the same as pixel by pixel.
template <class Walk> void ShadeThroughDIB(HDC source, HDC dest, Walk walk)
{
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    walk([&](int x, int y, int) {
        box.left = std::min<int>(box.left, x);
        box.top = std::min<int>(box.top, y);
        box.right = std::max<int>(box.right, x + 1);
        box.bottom = std::max<int>(box.bottom, y + 1);
    });
    if (box.left >= box.right || box.top >= box.bottom)
        return;
    const int width = box.Width(), height = box.Height();
    if (!g_source.Ensure(width, height) || !g_dest.Ensure(width, height)) {
        walk([&](int x, int y, int depth) { ::SetPixel(dest, x, y, ShadeColour(::GetPixel(source, x, y), depth)); });
        return;
    }
    ::BitBlt(g_source.DC(), 0, 0, width, height, source, box.left, box.top, SRCCOPY);
    ::BitBlt(g_dest.DC(), 0, 0, width, height, dest, box.left, box.top, SRCCOPY);
    ::GdiFlush(); // the bits are read directly from here on
    walk([&](int x, int y, int depth) {
        const uint32_t under = SwapRedBlue(g_source.At(x - box.left, y - box.top) & 0xFFFFFF);
        g_dest.At(x - box.left, y - box.top) = SwapRedBlue(ShadeColour(under, depth));
    });
    ::BitBlt(dest, box.left, box.top, width, height, g_dest.DC(), 0, 0, SRCCOPY);
}

} // namespace

void ShadeRightEdge(HDC source, HDC dest, int right, int top, int span)
{
    ShadeThroughDIB(source, dest, [&](auto&& visit) { ForEachRightShadowPixel(right, top, span, visit); });
}

void ShadePopupShadow(HDC source, HDC dest, int width, int height)
{
    // Two boxes, not one: the band is all the popup's area the shadow touches.
    ShadeThroughDIB(source, dest, [&](auto&& visit) { ForEachBottomShadowPixel(width, height, visit); });
    ShadeRightEdge(source, dest, width, 0, height - kShadowWidth);
}

void ReleaseShadowSurfaces()
{
    g_source.Free();
    g_dest.Free();
}

HBITMAP CopyScreenShadowBand(const RECT& screenRect)
{
    const int width = screenRect.right - screenRect.left, height = screenRect.bottom - screenRect.top;
    if (width < kShadowWidth || height < kShadowWidth)
        return nullptr;
    CClientDC screen(nullptr);
    CDC memory;
    CBitmap band;
    if (!screen.GetSafeHdc() || !memory.CreateCompatibleDC(&screen) ||
        !band.CreateCompatibleBitmap(&screen, width, height))
        return nullptr;
    fw::SelectGuard selected(memory, band);
    memory.BitBlt(width - kShadowWidth, 0, kShadowWidth, height, &screen, screenRect.right - kShadowWidth,
                  screenRect.top, SRCCOPY);
    memory.BitBlt(0, height - kShadowWidth, width, kShadowWidth, &screen, screenRect.left,
                  screenRect.bottom - kShadowWidth, SRCCOPY);
    return static_cast<HBITMAP>(band.Detach());
}

} // namespace menus
