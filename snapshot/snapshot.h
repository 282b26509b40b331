// snapshot.h -- pixels of a window or a device context, held in a 32-bit DIB section.
// Classes in this file: snapshot::Image.
//
// Captures are block transfers from the window's own context (GetDC/GetWindowDC), which under
// Wine read the window's surface even where something covers it; call UpdateWindow first.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace snapshot {

class Image {
public:
    Image() noexcept = default;
    Image(int width, int height); // filled with black
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    static Image OfClient(HWND hwnd);            // the client area
    static Image OfWindow(HWND hwnd);            // the whole window, frame included
    static Image OfDC(HDC dc, const RECT& area); // any context: a memory one, the screen
    static Image OfBitmap(HBITMAP bitmap);       // a bitmap selected in no context

    bool Valid() const noexcept { return m_bits != nullptr; }
    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    // CLR_INVALID outside the image.
    COLORREF Pixel(int x, int y) const noexcept;
    // A context with the image selected, for drawing into it directly; valid while the image is.
    HDC DC() const noexcept { return m_dc; }

    // An 8-bit RGB PNG; false when the file cannot be written.
    bool WritePng(const std::wstring& path) const;

private:
    void Release() noexcept;

    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr; // what m_dc held before the image
    uint32_t* m_bits = nullptr;   // top-down rows of 0x00RRGGBB
    int m_width = 0;
    int m_height = 0;
};

} // namespace snapshot
