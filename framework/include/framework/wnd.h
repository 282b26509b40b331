// wnd.h -- CWnd, the framework's window object.
// Classes in this file: CWnd.
//
// A CWnd wraps an HWND. FromHandle answers the object attached to a window, or a temporary
// object for a window no CWnd owns; temporary objects live until the process ends and only
// hold the handle, so a destroyed window's stale entry is harmless.
//
// A window made by Create/CreateEx, or taken over by SubclassWindow, sends its messages to the
// virtual WindowProc, which unpacks their parameters once and calls the virtual On... handler;
// a handler that is not overridden passes the message on with Default(). The object stays
// attached until WM_NCDESTROY, and destroying the object destroys a window it still holds.
#pragma once

#include "framework/app.h"
#include "framework/cstring.h"
#include "framework/geometry.h"

class CDC;

class FW_API CWnd : public CCmdTarget {
public:
    CWnd() noexcept = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();

    HWND GetSafeHwnd() const noexcept { return m_hWnd; }
    operator HWND() const noexcept { return GetSafeHwnd(); }

    // Creation; the rectangle is in the parent's client coordinates for a child window.
    BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();
    // Routes an existing window's messages through this object (and back on UnsubclassWindow).
    BOOL SubclassWindow(HWND hwnd);
    HWND UnsubclassWindow();

    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    void SetWindowText(const wchar_t* text);
    int GetWindowTextLength() const;
    void GetWindowText(CString& text) const;
    DWORD GetStyle() const;

    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* update = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Message processing: WindowProc decodes, the On... handlers act, Default passes the
    // message being handled to DefWindowProc, which is the subclassed window's own procedure
    // or the system default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();

    HWND m_hWnd = nullptr;

protected:
    // Called once the window is gone and this object detached from it.
    virtual void PostNcDestroy();

    virtual int OnCreate(CREATESTRUCTW* create);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual int OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int width, int height);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnMouseLeave();

    WNDPROC m_pfnSuper = nullptr; // the procedure replaced when the window was subclassed

private:
    void OnNcDestroy();
};
