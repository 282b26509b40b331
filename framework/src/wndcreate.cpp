// wndcreate.cpp -- creating, subclassing and destroying the windows of CWnd objects.
//
// Creation attaches the object from a thread CBT hook, before the window's first message
// (WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE ...), so that those reach WindowProc too; a window
// of a class with another procedure (a system control) is subclassed at the same moment.
#include "framework/wnd.h"
#include "framework/wndclass.h"

namespace {

thread_local CWnd* t_windowBeingCreated = nullptr;

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && t_windowBeingCreated) {
        CWnd* wnd = t_windowBeingCreated;
        t_windowBeingCreated = nullptr; // windows made while this one is created are not ours
        wnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Installs the hook for the length of one CreateWindowEx call.
class CreationScope {
public:
    explicit CreationScope(CWnd* wnd)
        : m_hook(::SetWindowsHookExW(WH_CBT, CreationHook, nullptr, ::GetCurrentThreadId())),
          m_previous(t_windowBeingCreated)
    {
        t_windowBeingCreated = wnd;
    }
    ~CreationScope()
    {
        t_windowBeingCreated = m_previous;
        if (m_hook)
            ::UnhookWindowsHookEx(m_hook);
    }
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;
    bool Hooked() const { return m_hook != nullptr; }

private:
    HHOOK m_hook;
    CWnd* m_previous;
};

} // namespace

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param)
{
    if (m_hWnd)
        return FALSE;
    CreationScope scope(this);
    if (!scope.Hooked())
        return FALSE;
    // For a child window the menu argument carries the control id.
    HMENU menuOrId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    HWND hwnd = ::CreateWindowExW(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, parent ? parent->GetSafeHwnd() : nullptr, menuOrId,
                                  AfxGetInstanceHandle(), param);
    if (!hwnd) {
        // A window refused in WM_NCCREATE/WM_CREATE was attached by the hook and is gone now.
        if (m_hWnd)
            UnsubclassWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND hwnd = m_hWnd;
    BOOL destroyed = ::DestroyWindow(hwnd);
    // A window attached without subclassing never sends us WM_NCDESTROY.
    if (destroyed && m_hWnd == hwnd)
        Detach();
    return destroyed;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!Attach(hwnd))
        return FALSE;
    auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    if (current != AfxWndProc)
        m_pfnSuper =
            reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper && ::IsWindow(m_hWnd))
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::OnNcDestroy()
{
    Default();
    UnsubclassWindow();
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}
