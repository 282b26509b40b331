// geometry.h -- sizes, points and rectangles of the framework, as thin layers over the Win32 structs.
// Classes in this file: CSize, CPoint, CRect.
//
// All three are plain values (no handles), defined inline so that both sides of the DLL
// boundary share them without exports.
#pragma once

#include "framework/fwdefs.h"

// Adds arithmetic and comparison to the Win32 structs by deriving from them without new data
// members or virtual functions, so each object can stand wherever its struct is expected. CRect
// builds on the other two: its size and corners come back as CSize and CPoint copies, so changing
// those leaves the rectangle as it was. Edges are stored as given and never reordered, so width
// and height can be negative.
class CSize : public SIZE {
public:
    CSize() noexcept : SIZE{0, 0} {}
    CSize(int x, int y) noexcept : SIZE{x, y} {}
    CSize(SIZE size) noexcept : SIZE(size) {}

    bool operator==(SIZE other) const noexcept { return cx == other.cx && cy == other.cy; }
    bool operator!=(SIZE other) const noexcept { return !(*this == other); }
};

class CPoint : public POINT {
public:
    CPoint() noexcept : POINT{0, 0} {}
    CPoint(int x0, int y0) noexcept : POINT{x0, y0} {}
    CPoint(POINT point) noexcept : POINT(point) {}

    void Offset(int dx, int dy) noexcept
    {
        x += dx;
        y += dy;
    }
    bool operator==(POINT other) const noexcept { return x == other.x && y == other.y; }
    bool operator!=(POINT other) const noexcept { return !(*this == other); }
};

class CRect : public RECT {
public:
    CRect() noexcept : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    CRect(const RECT& rect) noexcept : RECT(rect) {}
    CRect(POINT topLeft, SIZE size) noexcept : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return CSize(Width(), Height()); }
    CPoint TopLeft() const noexcept { return CPoint(left, top); }
    CPoint BottomRight() const noexcept { return CPoint(right, bottom); }
    // Integer division drops the fraction towards zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Inverted rectangles count as empty too. (5, 5, 5, 5) is empty but not null, as IsRectNull
    // needs four zeros.
    bool IsRectEmpty() const noexcept { return left >= right || top >= bottom; }
    bool IsRectNull() const noexcept { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT point) const noexcept
    {
        // Right and bottom edges are outside: with edges 0 and 10, 9 is in and 10 is not, so
        // adjoining rectangles never share a point.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    void SetRect(int l, int t, int r, int b) noexcept { *this = CRect(l, t, r, b); }
    void SetRectEmpty() noexcept { *this = CRect(); }
    void OffsetRect(int dx, int dy) noexcept
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(POINT delta) noexcept { OffsetRect(delta.x, delta.y); }
    // Both sides move, so the width grows by twice dx: edges 10 and 20 with dx 3 become 7 and 23.
    void InflateRect(int dx, int dy) noexcept
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    // Deflating too far inverts the rectangle: edges 0 and 10 by 6 become 6 and 4, which
    // IsRectEmpty reports as empty.
    void DeflateRect(int dx, int dy) noexcept { InflateRect(-dx, -dy); }
    void InflateRect(int l, int t, int r, int b) noexcept
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }

    // Points at this object itself, so a Win32 call given the rectangle writes straight into it.
    operator RECT*() noexcept { return this; }
    operator const RECT*() const noexcept { return this; }
    bool operator==(const RECT& other) const noexcept
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const RECT& other) const noexcept { return !(*this == other); }
};
