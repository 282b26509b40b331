// gdiobj.h -- GDI objects that own their handle.
// Classes in this file: CGdiObject, CPen, CBrush, CFont, CBitmap.
//
// Each object deletes the handle it holds when it is destroyed or given a new one: a Create...
// on an object that holds a handle deletes that handle once the new one exists (a creation that
// fails leaves the object as it was). Attach alone refuses an object that holds a handle. A
// handle the code did not create (a stock object, the font of someone else's context) is kept as
// a plain HGDIOBJ, never in one of these.
#pragma once

#include "framework/fwdefs.h"

class CDC;

class FW_API CGdiObject {
public:
    CGdiObject() noexcept = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const noexcept { return m_hObject; }
    operator HGDIOBJ() const noexcept { return m_hObject; }

    BOOL Attach(HGDIOBJ object) noexcept; // fails when this object already holds a handle
    HGDIOBJ Detach() noexcept;
    BOOL DeleteObject() noexcept; // FALSE when there was nothing to delete
    int GetObject(int bytes, void* buffer) const noexcept;

    HGDIOBJ m_hObject = nullptr;

protected:
    // Takes a freshly created handle in place of the one held, which is deleted; FALSE for none.
    BOOL Replace(HGDIOBJ fresh) noexcept;
};

class FW_API CPen : public CGdiObject {
public:
    CPen() noexcept = default;
    CPen(int style, int width, COLORREF colour) noexcept;
    BOOL CreatePen(int style, int width, COLORREF colour) noexcept;
    operator HPEN() const noexcept { return static_cast<HPEN>(m_hObject); }
    int GetLogPen(LOGPEN* pen) const noexcept { return GetObject(sizeof(LOGPEN), pen); }
};

class FW_API CBrush : public CGdiObject {
public:
    CBrush() noexcept = default;
    explicit CBrush(COLORREF colour) noexcept;
    BOOL CreateSolidBrush(COLORREF colour) noexcept;
    operator HBRUSH() const noexcept { return static_cast<HBRUSH>(m_hObject); }
    int GetLogBrush(LOGBRUSH* brush) const noexcept { return GetObject(sizeof(LOGBRUSH), brush); }
};

class FW_API CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTW* font) noexcept;
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const wchar_t* faceName) noexcept;
    operator HFONT() const noexcept { return static_cast<HFONT>(m_hObject); }
    int GetLogFont(LOGFONTW* font) const noexcept { return GetObject(sizeof(LOGFONTW), font); }
};

class FW_API CBitmap : public CGdiObject {
public:
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height) noexcept;
    BOOL CreateCompatibleBitmap(HDC dc, int width, int height) noexcept;
    operator HBITMAP() const noexcept { return static_cast<HBITMAP>(m_hObject); }
    int GetBitmap(BITMAP* bitmap) const noexcept { return GetObject(sizeof(BITMAP), bitmap); }
};
