// capture.cpp -- snapshot::Image: a DIB section filled by block transfers, read pixel by pixel.
#include "snapshot/snapshot.h"

#include "snapshot/png.h"

#include <cstdio>
#include <utility>

namespace snapshot {

namespace {

// Copies `area` of a context into a new image of the area's size.
Image CopyFrom(HDC source, int x, int y, int width, int height)
{
    // A null context or an empty or inverted area ends here, so the callers pass on the result of
    // GetDC and their computed sizes without checks of their own. A window with a client area of 0
    // by 0 gives an Image whose Valid() is false.
    if (!source || width <= 0 || height <= 0)
        return Image();
    Image image(width, height);
    // DC() is null when the constructor failed, so Valid() is asked first. A failed transfer
    // returns an empty image, because the black one would look like a real capture.
    if (image.Valid() && !::BitBlt(image.DC(), 0, 0, width, height, source, x, y, SRCCOPY))
        return Image();
    return image;
}

} // namespace

Image::Image(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    // At 4 bytes per pixel a row needs no padding, which lets Pixel() and EncodePng find a pixel
    // at y * width + x.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_dc = ::CreateCompatibleDC(nullptr);
    // One of the two handles may exist without the other. Release() frees whichever was made, and
    // m_bits stays null, which is what Valid() reports.
    if (!m_bitmap || !m_dc) {
        Release();
        return;
    }
    m_previous = ::SelectObject(m_dc, m_bitmap);
    m_bits = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
}

Image::~Image() { Release(); }

// The in-class initialisers have already set each field to null or 0, so the assignment has
// nothing to free and leaves the source empty.
Image::Image(Image&& other) noexcept { *this = std::move(other); }

Image& Image::operator=(Image&& other) noexcept
{
    if (this != &other) {
        // Once this object is emptied, the swaps give the other one only nulls and zeros, and its
        // destructor frees nothing. Without the self test above, this call would destroy the image
        // being kept.
        Release();
        std::swap(m_dc, other.m_dc);
        std::swap(m_bitmap, other.m_bitmap);
        std::swap(m_previous, other.m_previous);
        std::swap(m_bits, other.m_bits);
        std::swap(m_width, other.m_width);
        std::swap(m_height, other.m_height);
    }
    return *this;
}

void Image::Release() noexcept
{
    if (m_dc) {
        // GDI does not delete a bitmap that is selected in a context, so the earlier object goes
        // back in before the context and then the bitmap are deleted.
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
    // With the fields cleared, a second Release() does nothing; the destructor relies on this
    // after a failed construction.
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_previous = nullptr;
    m_bits = nullptr;
    m_width = m_height = 0;
}

Image Image::OfClient(HWND hwnd)
{
    RECT client = {};
    if (!::GetClientRect(hwnd, &client))
        return Image();
    HDC dc = ::GetDC(hwnd);
    // GetClientRect gives left and top as 0, so right and bottom are the size.
    Image image = CopyFrom(dc, 0, 0, client.right, client.bottom);
    ::ReleaseDC(hwnd, dc);
    return image;
}

Image Image::OfWindow(HWND hwnd)
{
    RECT window = {};
    if (!::GetWindowRect(hwnd, &window))
        return Image();
    HDC dc = ::GetWindowDC(hwnd);
    // The window context has its origin at the window's own corner, so the copy starts at 0, 0
    // although the rectangle is in screen coordinates. A window from (100, 50) to (300, 200) gives
    // an image of 200 by 150.
    Image image = CopyFrom(dc, 0, 0, window.right - window.left, window.bottom - window.top);
    ::ReleaseDC(hwnd, dc);
    return image;
}

Image Image::OfDC(HDC dc, const RECT& area)
{
    return CopyFrom(dc, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

Image Image::OfBitmap(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!bitmap || !::GetObjectW(bitmap, sizeof info, &info))
        return Image();
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, bitmap);
    // The size comes from the bitmap itself. The caller still owns the bitmap, so it is deselected
    // again before the temporary context goes.
    Image image = CopyFrom(dc, 0, 0, info.bmWidth, info.bmHeight);
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    return image;
}

COLORREF Image::Pixel(int x, int y) const noexcept
{
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    ::GdiFlush(); // GDI may still be drawing into the section
    // The section stores red in the high byte and COLORREF stores it in the low one: 0x00123456 is
    // returned as 0x00563412. The cast makes the index arithmetic size_t instead of int.
    uint32_t pixel = m_bits[static_cast<size_t>(y) * m_width + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool Image::WritePng(const std::wstring& path) const
{
    if (!m_bits)
        return false;
    ::GdiFlush();
    std::string png = detail::EncodePng(m_bits, m_width, m_height);
    if (png.empty())
        return false;
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file)
        return false;
    bool written = fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose stands first so that the file is closed even after a short write. It also flushes the
    // buffered bytes, so its own failure counts as a failed write.
    return fclose(file) == 0 && written;
}

} // namespace snapshot
