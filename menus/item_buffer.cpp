// item_buffer.cpp -- the kept off-screen surface of menu items.
#include "menus/item_buffer.h"

#include "menus/target_depth.h"

#include <algorithm>

namespace menus {

namespace {

// One surface for the thread's menus, as large as the largest item seen so far, in the format of
// the contexts it was last made for.
struct Surface {
    ~Surface() { Free(); }

    CDC dc;
    CBitmap bitmap;
    HGDIOBJ original = nullptr; // the memory context's own bitmap
    CSize size;
    int bitsPerPixel = 0;

    bool Fits(HDC target, const CRect& rect) const
    {
        return dc.GetSafeHdc() && rect.Width() <= size.cx && rect.Height() <= size.cy &&
               TargetDepth(target) == bitsPerPixel;
    }

    bool Make(HDC target, const CRect& rect)
    {
        Free();
        CDCHandle targetDC(target);
        // Room for a little more than the first item, so that the next, slightly wider, fits.
        const CSize wanted(std::max<int>(rect.Width(), 256), std::max<int>(rect.Height(), 32));
        if (!dc.CreateCompatibleDC(&targetDC) || !bitmap.CreateCompatibleBitmap(&targetDC, wanted.cx, wanted.cy)) {
            Free();
            return false;
        }
        original = dc.SelectObject(bitmap);
        size = wanted;
        bitsPerPixel = TargetDepth(target);
        return true;
    }

    void Free()
    {
        if (dc.GetSafeHdc() && original)
            dc.SelectObject(original);
        original = nullptr;
        dc.DeleteDC();
        bitmap.DeleteObject();
        size = CSize();
        bitsPerPixel = 0;
    }
};

Surface& KeptSurface()
{
    static Surface surface;
    return surface;
}

} // namespace

ItemBuffer::ItemBuffer(HDC target, const CRect& rect) : m_target(target), m_rect(rect), m_direct(target)
{
    Surface& surface = KeptSurface();
    if (!surface.Fits(target, rect) && !surface.Make(target, rect)) {
        m_dc = &m_direct; // drawn straight on the target: flicker rather than nothing
        return;
    }
    m_dc = &surface.dc;
    m_saved = ::SaveDC(*m_dc);
    // The rectangle's top-left lands on the surface's first pixel.
    ::SetWindowOrgEx(*m_dc, rect.left, rect.top, nullptr);
}

ItemBuffer::~ItemBuffer()
{
    if (m_dc == &m_direct)
        return;
    ::BitBlt(m_target, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), *m_dc, m_rect.left, m_rect.top,
             SRCCOPY);
    ::RestoreDC(*m_dc, m_saved);
}

void ItemBuffer::Release() { KeptSurface().Free(); }

} // namespace menus
