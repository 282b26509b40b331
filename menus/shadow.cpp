// shadow.cpp -- the popup drop shadow, pixel by pixel, from a source context into a destination.
#include "menus/shadow.h"

#include "menus/shadow_geometry.h"

#include <framework/dc.h>

namespace menus {

namespace {

// A pixel effect on strips a few pixels wide: single-pixel reads and writes are enough.
struct Shader {
    HDC source;
    HDC dest;
    void operator()(int x, int y, int depth) const
    {
        ::SetPixel(dest, x, y, ShadeColour(::GetPixel(source, x, y), depth));
    }
};

} // namespace

void ShadeRightEdge(HDC source, HDC dest, int right, int top, int span)
{
    ForEachRightShadowPixel(right, top, span, Shader{source, dest});
}

void ShadePopupShadow(HDC source, HDC dest, int width, int height)
{
    ForEachPopupShadowPixel(width, height, Shader{source, dest});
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
