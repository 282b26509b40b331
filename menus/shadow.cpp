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

} // namespace menus
