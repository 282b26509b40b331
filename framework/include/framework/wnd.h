// wnd.h -- CWnd, the framework's window object.
// Classes in this file: CWnd.
//
// A CWnd wraps an HWND. FromHandle answers the object attached to a window, or a temporary
// object for a window no CWnd owns; temporary objects live until the process ends and only
// hold the handle, so a destroyed window's stale entry is harmless.
#pragma once

#include "framework/app.h"
#include "framework/cstring.h"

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

    CWnd* GetDlgItem(int id) const;
    void SetWindowText(const wchar_t* text);
    int GetWindowTextLength() const;
    void GetWindowText(CString& text) const;

    HWND m_hWnd = nullptr;
};
