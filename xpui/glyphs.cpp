// glyphs.cpp -- the small shared drawing routines: the arrow triangle and the screen copy.
#include "loomkit/xpui.h"

// Draws a solid triangle row by row with the selected pen, and copies part of the screen into a
// new bitmap.
void DrawTriangle(CDC* dc, int x, int y, int rows, bool down)
{
    for (int k = 0; k < rows; ++k) {
        int row = down ? y - k : y + k;
        dc->MoveTo(x - k, row);
        // LineTo leaves out its end point, hence the + 1: four rows are 1, 3, 5 and 7 pixels wide.
        dc->LineTo(x + k + 1, row);
    }
}

HBITMAP CopyScreenRect(const RECT& screenRect)
{
    const int width = screenRect.right - screenRect.left;
    const int height = screenRect.bottom - screenRect.top;
    CClientDC screen(nullptr);
    if (!screen.GetSafeHdc())
        return nullptr;
    CDC memory;
    HBITMAP copy = nullptr;
    if (memory.CreateCompatibleDC(&screen) && (copy = ::CreateCompatibleBitmap(screen, width, height)) != nullptr) {
        fw::SelectGuard selected(memory, copy);
        ::BitBlt(memory, 0, 0, width, height, screen, screenRect.left, screenRect.top, SRCCOPY);
    }
    return copy;
}
