// buffer_dc.cpp -- CBufferDC: draw off-screen in the target's coordinates, copy back once.
#include "loomkit/xpui.h"

CBufferDC::CBufferDC(HDC target, const RECT* rect) : m_hDestDC(target), m_hOldBitmap(nullptr)
{
    if (rect && !CRect(*rect).IsRectEmpty())
        m_rect = *rect;
    else
        ::GetClipBox(target, &m_rect);
    Attach(::CreateCompatibleDC(target));
    // The rectangle's size, its top-left on the surface's first pixel: drawing keeps the target's
    // coordinates, and whatever falls outside the rectangle falls off the surface.
    m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
    m_hOldBitmap = SelectObject(&m_bitmap);
    ::SetWindowOrgEx(m_hDC, m_rect.left, m_rect.top, nullptr);
}

CBufferDC::~CBufferDC()
{
    ::BitBlt(m_hDestDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left, m_rect.top,
             SRCCOPY);
    if (m_hOldBitmap)
        SelectObject(m_hOldBitmap);
    // The bitmap and the memory context go with the members and the base class.
}

// The text and visibility operations act on the memory context only. The framework's context
// keeps no separate attribute context, so the base operations already do exactly that; the
// overrides exist because they are part of this class's exported interface.
BOOL CBufferDC::PtVisible(int x, int y) const { return CDC::PtVisible(x, y); }

BOOL CBufferDC::RectVisible(const RECT* rect) const { return CDC::RectVisible(rect); }

BOOL CBufferDC::TextOut(int x, int y, const wchar_t* text, int count) { return CDC::TextOut(x, y, text, count); }

BOOL CBufferDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const wchar_t* text, UINT count,
                           const INT* widths)
{
    return CDC::ExtTextOut(x, y, options, rect, text, count, widths);
}

CSize CBufferDC::TabbedTextOut(int x, int y, const wchar_t* text, int count, int tabCount, const INT* tabPositions,
                               int tabOrigin)
{
    return CDC::TabbedTextOut(x, y, text, count, tabCount, tabPositions, tabOrigin);
}

int CBufferDC::DrawText(const wchar_t* text, int count, RECT* rect, UINT format)
{
    return CDC::DrawText(text, count, rect, format);
}

int CBufferDC::DrawTextEx(wchar_t* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params)
{
    return CDC::DrawTextEx(text, count, rect, format, params);
}

BOOL CBufferDC::GrayString(HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                           int height)
{
    return CDC::GrayString(brush, output, data, count, x, y, width, height);
}

int CBufferDC::Escape(int escape, int count, const char* input, void* output)
{
    return CDC::Escape(escape, count, input, output);
}
