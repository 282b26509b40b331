// dib_surface.h -- a 32-bit top-down DIB section selected into a memory context of its own: a
// surface whose pixels the menu code reads and writes directly.
#pragma once

#include <windows.h>

#include <cstdint>

namespace menus {

class DibSurface {
public:
    DibSurface() = default;
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    ~DibSurface() { Free(); }

    // A new surface of the size (the old one freed); false when none can be made.
    bool Make(int width, int height);
    // At least the size, keeping the surface when it is large enough; grows in both directions
    // at once, so that a wide and a tall use can take turns on one surface.
    bool Ensure(int width, int height);
    void Free();
    void Swap(DibSurface& other) noexcept;

    HDC DC() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixel (blue in the low byte); GdiFlush first when GDI drew on the surface.
    uint32_t& At(int x, int y) { return m_bits[y * m_width + x]; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_original = nullptr;
    uint32_t* m_bits = nullptr;
    int m_width = 0, m_height = 0;
};

} // namespace menus
