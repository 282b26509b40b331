// dc.cpp -- device contexts: the owning CDC, the borrowing handle and the window forms.
#include "framework/dc.h"

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC dc) noexcept
{
    if (!dc || m_hDC)
        return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() noexcept
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

BOOL CDC::DeleteDC() noexcept
{
    HDC dc = Detach();
    return dc ? ::DeleteDC(dc) : FALSE;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) noexcept
{
    if (!OwnsContext())
        return FALSE;
    HDC fresh = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    if (!fresh)
        return FALSE;
    DeleteDC();
    m_hDC = fresh;
    return TRUE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) noexcept { return object ? ::SelectObject(m_hDC, object) : nullptr; }

HGDIOBJ CDC::SelectObject(const CGdiObject* object) noexcept
{
    return object ? SelectObject(object->GetSafeHandle()) : nullptr;
}

HGDIOBJ CDC::SelectStockObject(int index) noexcept { return SelectObject(::GetStockObject(index)); }

HGDIOBJ CDC::GetCurrentObject(UINT type) const noexcept { return ::GetCurrentObject(m_hDC, type); }

COLORREF CDC::SetTextColor(COLORREF colour) noexcept { return ::SetTextColor(m_hDC, colour); }
COLORREF CDC::GetTextColor() const noexcept { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF colour) noexcept { return ::SetBkColor(m_hDC, colour); }
COLORREF CDC::GetBkColor() const noexcept { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int mode) noexcept { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const noexcept { return ::GetBkMode(m_hDC); }

CPoint CDC::MoveTo(int x, int y) noexcept
{
    POINT previous = {};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

BOOL CDC::LineTo(int x, int y) noexcept { return ::LineTo(m_hDC, x, y); }

BOOL CDC::Rectangle(int left, int top, int right, int bottom) noexcept
{
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::Rectangle(const RECT* rect) noexcept { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }

BOOL CDC::Ellipse(int left, int top, int right, int bottom) noexcept
{
    return ::Ellipse(m_hDC, left, top, right, bottom);
}

// The classic trick: an opaque ExtTextOut of no text fills with the background colour, which
// needs no brush.
void CDC::FillSolidRect(const RECT* rect, COLORREF colour) noexcept
{
    COLORREF previous = ::SetBkColor(m_hDC, colour);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour) noexcept
{
    RECT rect = {x, y, x + width, y + height};
    FillSolidRect(&rect, colour);
}

void CDC::FillRect(const RECT* rect, HBRUSH brush) noexcept { ::FillRect(m_hDC, rect, brush); }

COLORREF CDC::GetPixel(int x, int y) const noexcept { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF colour) noexcept { return ::SetPixel(m_hDC, x, y, colour); }

BOOL CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, DWORD rop) noexcept
{
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSource, ySource, rop);
}

int CDC::GetClipBox(RECT* rect) const noexcept { return ::GetClipBox(m_hDC, rect); }

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) noexcept
{
    return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}

int CDC::ExcludeClipRect(const RECT* rect) noexcept
{
    return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) noexcept
{
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

CSize CDC::GetTextExtent(const wchar_t* text, int count) const noexcept
{
    SIZE size = {};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const noexcept { return GetTextExtent(text, text.GetLength()); }

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const noexcept { return ::GetTextMetricsW(m_hDC, metrics); }

BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }

BOOL CDC::RectVisible(const RECT* rect) const { return ::RectVisible(m_hDC, rect); }

BOOL CDC::TextOut(int x, int y, const wchar_t* text, int count) { return ::TextOutW(m_hDC, x, y, text, count); }

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const wchar_t* text, UINT count, const INT* widths)
{
    return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, widths);
}

CSize CDC::TabbedTextOut(int x, int y, const wchar_t* text, int count, int tabCount, const INT* tabPositions,
                         int tabOrigin)
{
    LONG extent = ::TabbedTextOutW(m_hDC, x, y, text, count, tabCount, tabPositions, tabOrigin);
    return CSize(LOWORD(extent), HIWORD(extent));
}

int CDC::DrawText(const wchar_t* text, int count, RECT* rect, UINT format)
{
    return ::DrawTextW(m_hDC, text, count, rect, format);
}

int CDC::DrawTextEx(wchar_t* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params)
{
    return ::DrawTextExW(m_hDC, text, count, rect, format, params);
}

BOOL CDC::GrayString(HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width, int height)
{
    return ::GrayStringW(m_hDC, brush, output, data, count, x, y, width, height);
}

int CDC::Escape(int escape, int count, const char* input, void* output)
{
    return ::Escape(m_hDC, escape, count, input, output);
}

CDCHandle::~CDCHandle() { Detach(); }

CPaintDC::CPaintDC(HWND hwnd) : m_hWnd(hwnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC()
{
    if (Detach())
        ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(HWND hwnd) : m_hWnd(hwnd) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC()
{
    if (HDC dc = Detach())
        ::ReleaseDC(m_hWnd, dc);
}

CWindowDC::CWindowDC(HWND hwnd) : m_hWnd(hwnd) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC()
{
    if (HDC dc = Detach())
        ::ReleaseDC(m_hWnd, dc);
}
