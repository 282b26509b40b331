// shadow_geometry.h -- where a popup's drop shadow falls and how dark each of its pixels gets;
// plain arithmetic, no Win32.
//
// The shadow is a 4-pixel band along the right and bottom edges of the popup's window. Its
// depth runs from 0 (the outermost row or column, 93 per cent of the colour underneath) to 3
// (the innermost, 78 per cent); it starts 4 pixels in from the top-right and bottom-left
// corners, and its ends are softened.
#pragma once

#include <cstdint>

namespace menus {

constexpr int kShadowWidth = 4;

constexpr int ShadowPercent(int depth) { return 93 - 5 * depth; }

// A colour (red in bits 0-7, green 8-15, blue 16-23) with every channel scaled by the depth's
// percentage, truncated.
constexpr uint32_t ShadeColour(uint32_t colour, int depth)
{
    const uint32_t percent = static_cast<uint32_t>(ShadowPercent(depth));
    const uint32_t red = (colour & 0xFF) * percent / 100;
    const uint32_t green = ((colour >> 8) & 0xFF) * percent / 100;
    const uint32_t blue = ((colour >> 16) & 0xFF) * percent / 100;
    return red | (green << 8) | (blue << 16);
}

namespace detail {
constexpr int Min(int a, int b) { return a < b ? a : b; }
} // namespace detail

// visit(x, y, depth) for each shadow pixel along a right edge: the four columns left of x =
// right, from row top + 4 down over `span` rows, less the softened ends.
template <class Visit> void ForEachRightShadowPixel(int right, int top, int span, Visit&& visit)
{
    for (int i = 0; i < kShadowWidth; ++i) {
        const int end = span - (i == 0 ? 2 : 1) - i;
        for (int j = i < 2 ? 2 - i : 0; j < end; ++j) {
            const int depth = j == 0 ? 0 : j == 1 ? (i >= 2 ? 1 : 0) : j == 2 ? detail::Min(i, 2) : i;
            visit(right - 1 - i, top + 4 + j, depth);
        }
    }
}

// visit(x, y, depth) for each shadow pixel under the bottom edge of a width x height window:
// the four bottom rows from x = 4, rounded off where they meet the right edge's shadow.
template <class Visit> void ForEachBottomShadowPixel(int width, int height, Visit&& visit)
{
    for (int i = 0; i < width - 1; ++i) {
        const int start = i < 2 ? 2 - i : i > width - 7 ? i - width + 7 : 0;
        const int end = i > width - 8 ? width - i - 4 : kShadowWidth;
        for (int j = start; j < end; ++j) {
            const int depth = i == 0 ? 0 : i == 1 ? (j >= 2 ? 1 : 0) : i == 2 ? detail::Min(j, 2) : j;
            visit(i + 4, height - 1 - j, depth);
        }
    }
}

// Both edges of a popup's shadow over (0, 0, width, height).
template <class Visit> void ForEachPopupShadowPixel(int width, int height, Visit&& visit)
{
    ForEachBottomShadowPixel(width, height, visit);
    ForEachRightShadowPixel(width, 0, height - kShadowWidth, visit);
}

} // namespace menus
