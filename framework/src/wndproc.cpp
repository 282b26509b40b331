// wndproc.cpp -- message routing: the framework's window procedure and CWnd's decoder.
//
// Every message's parameters are unpacked here, once, into the arguments of the On... handlers
// (the packing is the one mingw-w64's windowsx.h documents per message).
#include "framework/dc.h"
#include "framework/wnd.h"
#include "framework/wndclass.h"

namespace {

// The message being handled on this thread, for Default(); WindowProc calls nest.
thread_local MSG t_currentMessage = {};

// Makes a message current for as long as its WindowProc call lasts. A handler that sends another
// message finds its own one current again afterwards, so it can still call Default().
class CurrentMessageScope {
public:
    // The initializer saves the outer message before the body overwrites it.
    CurrentMessageScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) : m_previous(t_currentMessage)
    {
        // Time and cursor position stay zero, as Default() reads only the message and its two
        // parameters.
        t_currentMessage = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    }
    ~CurrentMessageScope() { t_currentMessage = m_previous; }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    MSG m_previous;
};

// Signed client coordinates from a mouse message.
CPoint PointFrom(LPARAM lParam)
{
    // A low word of 0xFFFB becomes -5, as happens when a captured mouse is left of the client
    // area.
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

} // namespace

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows without a permanent object are left to the system.
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CurrentMessageScope current(m_hWnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        // OnNcDestroy has detached the object by now, so nothing here may use m_hWnd any more.
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND: {
        CDCHandle dc(reinterpret_cast<HDC>(wParam));
        return OnEraseBkgnd(&dc);
    }
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    // Messages without a handler reach the former procedure or the system unchanged.
    default:
        return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // m_pfnSuper is set only when subclassing replaced another procedure; windows whose class
    // already uses AfxWndProc go to the system default.
    if (m_pfnSuper)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Sends on the parameters as they arrived, so changes a handler made to its arguments have no
    // effect. It belongs inside a handler of this same object, since the message is the thread's
    // and the window is this object's.
    return DefWindowProc(t_currentMessage.message, t_currentMessage.wParam, t_currentMessage.lParam);
}

// Passing the default answer on matters here: -1 would stop the creation.
int CWnd::OnCreate(CREATESTRUCTW*) { return static_cast<int>(Default()); }
// This and the other base handlers only pass the message on, so an override that still wants the
// standard behaviour calls them or Default().
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
int CWnd::OnEraseBkgnd(CDC*) { return static_cast<int>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
