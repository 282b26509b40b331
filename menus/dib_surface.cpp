// dib_surface.cpp -- DibSurface: making, growing and freeing the DIB section and its context.
#include "menus/dib_surface.h"

#include <algorithm>
#include <utility>

namespace menus {

// Pairs a 32-bit DIB section with a memory context, so GDI drawing and direct writes through the
// bits pointer reach the same pixels. Ensure calls Make only when the surface is too small, and
// Make frees the old pair first, so growing loses the pixels and a failure leaves the surface
// empty.
bool DibSurface::Make(int width, int height)
{
    Free();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top-down, row 0 first in memory.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_dc = ::CreateCompatibleDC(nullptr);
    if (!m_bitmap || !m_dc) {
        Free();
        return false;
    }
    m_original = ::SelectObject(m_dc, m_bitmap);
    m_bits = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
    return true;
}

bool DibSurface::Ensure(int width, int height)
{
    if (m_dc && width <= m_width && height <= m_height)
        return true;
    // Neither side shrinks: 200x50 asked for 100x80 becomes 200x80.
    return Make(std::max(width, m_width), std::max(height, m_height));
}

void DibSurface::Free()
{
    // The bitmap must be deselected before it can be deleted.
    if (m_dc) {
        ::SelectObject(m_dc, m_original);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_original = nullptr;
    m_bits = nullptr;
    m_width = m_height = 0;
}

void DibSurface::Swap(DibSurface& other) noexcept
{
    std::swap(m_dc, other.m_dc);
    std::swap(m_bitmap, other.m_bitmap);
    std::swap(m_original, other.m_original);
    std::swap(m_bits, other.m_bits);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
}

} // namespace menus
