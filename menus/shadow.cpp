// shadow.cpp -- the popup drop shadow, pixel by pixel, from a source context into a destination.
#include "menus/shadow.h"

#include "menus/shadow_geometry.h"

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
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return nullptr;
    HBITMAP copy = nullptr;
    if (HDC memory = ::CreateCompatibleDC(screen)) {
        copy = ::CreateCompatibleBitmap(screen, width, height);
        if (copy) {
            HGDIOBJ previous = ::SelectObject(memory, copy);
            ::BitBlt(memory, width - kShadowWidth, 0, kShadowWidth, height, screen, screenRect.right - kShadowWidth,
                     screenRect.top, SRCCOPY);
            ::BitBlt(memory, 0, height - kShadowWidth, width, kShadowWidth, screen, screenRect.left,
                     screenRect.bottom - kShadowWidth, SRCCOPY);
            ::SelectObject(memory, previous);
        }
        ::DeleteDC(memory);
    }
    ::ReleaseDC(nullptr, screen);
    return copy;
}

} // namespace menus
