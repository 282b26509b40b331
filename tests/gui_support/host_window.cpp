// host_window.cpp -- the top-level window GUI tests put their windows on.
#include "gui_test.h"

namespace gui_test {

namespace {
// Gives GUI tests a popup at a known place whose client area is painted by a callable. The
// constructor passes `this` as the creation parameter, Procedure stores it in the window's user
// data at WM_NCCREATE, and WM_PAINT finds the object there and calls m_paint. The object must
// therefore stay at one address while its window lives.
const wchar_t kClassName[] = L"LoomkitTestHost";
} // namespace

HostWindow::HostWindow(int width, int height, COLORREF fill)
    : HostWindow(width, height, [fill](HDC dc, const RECT& client) {
          HBRUSH brush = CreateSolidBrush(fill);
          FillRect(dc, &client, brush);
          DeleteObject(brush);
      })
{
}

HostWindow::HostWindow(int width, int height, Painter paint) : m_paint(std::move(paint))
{
    WNDCLASSW hostClass = {};
    hostClass.lpfnWndProc = Procedure;
    hostClass.hInstance = GetModuleHandleW(nullptr);
    hostClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    hostClass.lpszClassName = kClassName;
    RegisterClassW(&hostClass); // fails harmlessly once registered
    m_hwnd = CreateWindowExW(0, kClassName, L"test host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kLeft, kTop, width,
                             height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // The first paint runs before the constructor returns, which works because m_paint is set in
    // the initialiser list.
    UpdateWindow(m_hwnd);
}

HostWindow::~HostWindow()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    // Handles messages still queued for this thread, so they do not run in a later test.
    PumpMessages();
}

LRESULT CALLBACK HostWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO.
    auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the painter covers the client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        if (host)
            host->m_paint(dc, client);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace gui_test
