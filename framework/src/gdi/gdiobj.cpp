// gdiobj.cpp -- GDI objects that own their handle.
#include "framework/gdiobj.h"

#include "framework/dc.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ object) noexcept
{
    if (!object || m_hObject)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

BOOL CGdiObject::Replace(HGDIOBJ fresh) noexcept
{
    if (!fresh)
        return FALSE;
    DeleteObject();
    m_hObject = fresh;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() noexcept
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() noexcept
{
    HGDIOBJ object = Detach();
    return object ? ::DeleteObject(object) : FALSE;
}

int CGdiObject::GetObject(int bytes, void* buffer) const noexcept
{
    return m_hObject ? ::GetObjectW(m_hObject, bytes, buffer) : 0;
}

CPen::CPen(int style, int width, COLORREF colour) noexcept { CreatePen(style, width, colour); }

BOOL CPen::CreatePen(int style, int width, COLORREF colour) noexcept
{
    return Replace(::CreatePen(style, width, colour));
}

CBrush::CBrush(COLORREF colour) noexcept { CreateSolidBrush(colour); }

BOOL CBrush::CreateSolidBrush(COLORREF colour) noexcept { return Replace(::CreateSolidBrush(colour)); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) noexcept { return Replace(::CreateFontIndirectW(font)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const wchar_t* faceName) noexcept
{
    return Replace(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                                outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) noexcept
{
    return dc ? CreateCompatibleBitmap(dc->GetSafeHdc(), width, height) : FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(HDC dc, int width, int height) noexcept
{
    return Replace(::CreateCompatibleBitmap(dc, width, height));
}
