// creation_scope.h -- attaching a window object to its window as the window is created.
//
// For the length of one creation call, a thread CBT hook attaches the object to the first window
// created (HCBT_CREATEWND comes before WM_GETMINMAXINFO, WM_NCCREATE and WM_CREATE, so those
// reach WindowProc too). Windows created meanwhile, the new window's children or a dialog's
// controls, are left alone. Scopes nest.
#pragma once

#include "framework/wnd.h"

namespace fw::detail {

class CreationScope {
public:
    explicit CreationScope(CWnd* wnd);
    ~CreationScope();
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

    bool Hooked() const { return m_hook != nullptr; }
    // The window the object was attached to, if the hook saw one.
    HWND Attached() const { return m_attached; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) noexcept; // as AfxWndProc

    HHOOK m_hook;
    CWnd* m_wnd;
    HWND m_attached = nullptr;
    CreationScope* m_outer;
};

} // namespace fw::detail
