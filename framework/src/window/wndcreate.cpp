// wndcreate.cpp -- creating, subclassing and destroying the windows of CWnd objects.
//
// Creation attaches the object before the window's first message (creation_scope.h); a window
// of a class with another procedure (a system control) is subclassed at the same moment, and
// PreSubclassWindow runs in between, for creation and for SubclassWindow alike.
#include "creation_scope.h"

#include "framework/app.h"
#include "framework/wnd.h"
#include "framework/wndclass.h"

namespace fw::detail {

namespace {
thread_local CreationScope* t_creation = nullptr;
} // namespace

CreationScope::CreationScope(CWnd* wnd)
    : m_hook(::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId())), m_wnd(wnd), m_outer(t_creation)
{
    t_creation = this;
}

CreationScope::~CreationScope()
{
    t_creation = m_outer;
    if (m_hook)
        ::UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK CreationScope::Hook(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    if (code == HCBT_CREATEWND && t_creation && !t_creation->m_attached) {
        t_creation->m_attached = reinterpret_cast<HWND>(wParam);
        t_creation->m_wnd->SubclassWindow(t_creation->m_attached);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace fw::detail

namespace {

using fw::detail::CreationScope;

// The framework's plain window class, for windows created without a class name.
const wchar_t kPlainWindowClass[] = L"LoomfwWnd";

bool RegisterPlainWindowClass()
{
    WNDCLASSW plain = {};
    plain.style = CS_DBLCLKS; // double clicks, in the client and on the frame
    plain.lpfnWndProc = AfxWndProc;
    plain.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    plain.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    plain.lpszClassName = kPlainWindowClass;
    return AfxRegisterClass(&plain) != FALSE;
}

} // namespace

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param)
{
    // For a child window the menu argument carries the control id.
    HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->GetSafeHwnd() : nullptr, idOrMenu, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* param)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCTW cs = {};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = param;
    // Every failure ends in PostNcDestroy, once, so that an object made with new for its
    // window is deleted whether or not the window came to exist.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    CreationScope scope(this);
    if (!scope.Hooked()) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hwnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (hwnd)
        return TRUE;
    AfterFailedCreate(this, scope.Attached());
    return FALSE;
}

void CWnd::AfterFailedCreate(CWnd* wnd, HWND attached)
{
    // A window refused in WM_NCCREATE/WM_CREATE normally had its WM_NCDESTROY: only the map is
    // asked whether the object is still there.
    if (!attached) {
        wnd->PostNcDestroy(); // the window never existed
    } else if (FromHandlePermanent(attached) == wnd) {
        wnd->UnsubclassWindow();
        wnd->PostNcDestroy();
    }
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!cs.lpszClass) {
        if (!RegisterPlainWindowClass())
            return FALSE;
        cs.lpszClass = kPlainWindowClass;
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
    PreSubclassWindow();
    auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    if (current != AfxWndProc)
        m_pfnSuper =
            reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND item = parent ? ::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) : nullptr;
    return item && SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper && ::IsWindow(m_hWnd)) {
        // A procedure subclassed the window after this object did and calls ours in turn:
        // putting the saved one back would cut it off. The object stays attached.
        if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) != AfxWndProc)
            return nullptr;
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::OnNcDestroy()
{
    // The thread's main window going ends the thread's message loop.
    CWinThread* thread = AfxGetThread();
    if (thread && thread->m_pMainWnd == this) {
        thread->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    Default();
    // No message follows this one: the object lets go even if another procedure is on top.
    if (!UnsubclassWindow()) {
        m_pfnSuper = nullptr;
        Detach();
    }
    PostNcDestroy();
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}
