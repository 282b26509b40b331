// dc.h -- device contexts.
// Classes in this file: CDC, CDCHandle, CPaintDC, CClientDC, CWindowDC, fw::SelectGuard.
//
// CDC owns its context: a memory context it made (or one handed over with Attach) is deleted
// with it, or when CreateCompatibleDC gives it a new one. CDCHandle borrows a context the code
// did not create (a paint structure's, a message's) and never deletes it. The paint, client and
// window forms take their context from a window, named by object or by handle, and give it back
// when they go out of scope. A borrowing form never makes a context of its own.
#pragma once

#include "framework/cstring.h"
#include "framework/gdiobj.h"
#include "framework/geometry.h"

class CWnd;

class FW_API CDC {
public:
    CDC() noexcept = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const noexcept { return m_hDC; }
    operator HDC() const noexcept { return m_hDC; }
    BOOL Attach(HDC dc) noexcept; // fails when this object already holds a context
    HDC Detach() noexcept;
    BOOL DeleteDC() noexcept;
    // Null: compatible with the screen. A context held before is deleted once the new one exists.
    BOOL CreateCompatibleDC(CDC* dc) noexcept;

    // Selection. The previous object comes back as a handle: this object does not own it.
    HGDIOBJ SelectObject(HGDIOBJ object) noexcept;
    HGDIOBJ SelectObject(const CGdiObject* object) noexcept;
    HGDIOBJ SelectStockObject(int index) noexcept;
    HGDIOBJ GetCurrentObject(UINT type) const noexcept;

    COLORREF SetTextColor(COLORREF colour) noexcept;
    COLORREF GetTextColor() const noexcept;
    COLORREF SetBkColor(COLORREF colour) noexcept;
    COLORREF GetBkColor() const noexcept;
    int SetBkMode(int mode) noexcept;
    int GetBkMode() const noexcept;

    CPoint MoveTo(int x, int y) noexcept;
    BOOL LineTo(int x, int y) noexcept;
    BOOL Rectangle(int left, int top, int right, int bottom) noexcept;
    BOOL Rectangle(const RECT* rect) noexcept;
    BOOL Ellipse(int left, int top, int right, int bottom) noexcept;
    void FillSolidRect(const RECT* rect, COLORREF colour) noexcept;
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour) noexcept;
    void FillRect(const RECT* rect, HBRUSH brush) noexcept;
    COLORREF GetPixel(int x, int y) const noexcept;
    COLORREF SetPixel(int x, int y, COLORREF colour) noexcept;
    BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, DWORD rop) noexcept;

    int GetClipBox(RECT* rect) const noexcept;
    int ExcludeClipRect(int left, int top, int right, int bottom) noexcept;
    int ExcludeClipRect(const RECT* rect) noexcept;
    int IntersectClipRect(int left, int top, int right, int bottom) noexcept;

    CSize GetTextExtent(const wchar_t* text, int count) const noexcept;
    CSize GetTextExtent(const CString& text) const noexcept;
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const noexcept;

    // The text and visibility operations are virtual, in this order, so that a context drawing
    // somewhere else (a buffer) can redirect them.
    virtual BOOL PtVisible(int x, int y) const;
    virtual BOOL RectVisible(const RECT* rect) const;
    virtual BOOL TextOut(int x, int y, const wchar_t* text, int count);
    virtual BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const wchar_t* text, UINT count,
                            const INT* widths);
    virtual CSize TabbedTextOut(int x, int y, const wchar_t* text, int count, int tabCount, const INT* tabPositions,
                                int tabOrigin);
    virtual int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);
    virtual int DrawTextEx(wchar_t* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);
    virtual BOOL GrayString(HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                            int height);
    virtual int Escape(int escape, int count, const char* input, void* output);

    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    int DrawText(const CString& text, RECT* rect, UINT format)
    {
        return DrawText(text, text.GetLength(), rect, format);
    }

    HDC m_hDC = nullptr;

protected:
    // FALSE for the forms that borrow their context: it is not theirs to delete or replace.
    virtual bool OwnsContext() const noexcept { return true; }
};

// A context borrowed for the length of a call: never deleted or released here.
class FW_API CDCHandle : public CDC {
public:
    explicit CDCHandle(HDC dc) noexcept { m_hDC = dc; }
    ~CDCHandle() override;

protected:
    bool OwnsContext() const noexcept override { return false; }
};

class FW_API CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND hwnd);
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};
    HWND m_hWnd;

protected:
    bool OwnsContext() const noexcept override { return false; }
};

// The client area of a window, or of the whole screen for a null window.
class FW_API CClientDC : public CDC {
public:
    explicit CClientDC(HWND hwnd);
    explicit CClientDC(CWnd* wnd);
    explicit CClientDC(std::nullptr_t) : CClientDC(HWND{}) {}
    ~CClientDC() override;

    HWND m_hWnd;

protected:
    bool OwnsContext() const noexcept override { return false; }
};

// The whole window, frame included, or the whole screen for a null window.
class FW_API CWindowDC : public CDC {
public:
    explicit CWindowDC(HWND hwnd);
    explicit CWindowDC(CWnd* wnd);
    explicit CWindowDC(std::nullptr_t) : CWindowDC(HWND{}) {}
    ~CWindowDC() override;

    HWND m_hWnd;

protected:
    bool OwnsContext() const noexcept override { return false; }
};

namespace fw {
// Selects an object into a context and puts the previous one back at the end of the scope;
// the object must outlive the guard.
class SelectGuard {
public:
    SelectGuard(CDC& dc, HGDIOBJ object) noexcept : m_dc(dc), m_previous(dc.SelectObject(object)) {}
    SelectGuard(CDC& dc, const CGdiObject& object) noexcept : SelectGuard(dc, object.GetSafeHandle()) {}
    ~SelectGuard()
    {
        if (m_previous)
            m_dc.SelectObject(m_previous);
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    CDC& m_dc;
    HGDIOBJ m_previous; // null when nothing was selected
};
} // namespace fw
