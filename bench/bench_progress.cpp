// bench_progress.cpp -- the cost of the progress window's synchronous repaint.
//   repaint ratio: 1,000 SetProgressPos calls / 1,000 plain block transfers of the window's size
//   from a memory context to the window (the one transfer each repaint cannot avoid)
#include "bench_timer.h"

#include <loomkit/progress.h>

#include <cstdio>

namespace {

constexpr int kCalls = 1000;

HWND CreateHost()
{
    WNDCLASSW hostClass = {};
    hostClass.lpfnWndProc = DefWindowProcW;
    hostClass.hInstance = GetModuleHandleW(nullptr);
    hostClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    hostClass.lpszClassName = L"LoomkitBenchHost";
    RegisterClassW(&hostClass);
    HWND host = CreateWindowExW(0, hostClass.lpszClassName, L"bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 80,
                                640, 480, nullptr, nullptr, hostClass.hInstance, nullptr);
    UpdateWindow(host);
    return host;
}

} // namespace

int main()
{
    HWND host = CreateHost();
    CProgressMsgWnd progress;
    if (!host || !progress.Create(CWnd::FromHandle(host), L"Saving the design\nPlease wait")) {
        fprintf(stderr, "bench_progress: cannot create the windows\n");
        return 1;
    }
    RECT client;
    GetClientRect(progress, &client);

    const int rounds = 5;
    double repaint = bench::BestOf(rounds, [&] {
        for (int i = 0; i < kCalls; ++i)
            progress.SetProgressPos(static_cast<double>(i) / kCalls);
    });

    HDC window = GetDC(progress);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, client.right, client.bottom, WHITENESS);
    double transfers = bench::BestOf(rounds, [&] {
        for (int i = 0; i < kCalls; ++i)
            BitBlt(window, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        GdiFlush();
    });
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(progress, window);

    printf("window %ldx%ld, %d calls each (best of %d)\n", client.right, client.bottom, kCalls, rounds);
    printf("  SetProgressPos:        %8.3f ms\n", repaint * 1e3);
    printf("  plain block transfers: %8.3f ms\n", transfers * 1e3);
    printf("  repaint ratio:         %8.2f (goal: at most 3)\n", repaint / transfers);
    progress.DestroyWindow();
    DestroyWindow(host);
    return 0;
}
