// bench_progress.cpp -- the cost of the progress window's synchronous repaint.
//   repaint ratio: 1,000 SetProgressPos calls / 1,000 plain block transfers of the window's size
//   from a memory context to the window (the one transfer each repaint cannot avoid)
//   cycle ratio:   the same calls / as many synchronous repaints of a window that paints nothing
#include "bench_timer.h"

#include <loomkit/progress.h>

#include <cstdio>

namespace {

// Shared by all three timed loops, so their totals can be divided by each other directly.
constexpr int kCalls = 1000;

// A window whose WM_PAINT only validates: the cost of the synchronous repaint cycle itself.
LRESULT CALLBACK EmptyPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // Claims the background is already erased, so DefWindowProcW fills nothing and the cycle stays
    // free of drawing.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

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
    // Gets the host's own first paint done before anything is timed.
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
    // This size is used for the empty window and the transfers too, so all three figures cover the
    // same area.
    GetClientRect(progress, &client);

    const int rounds = 9;
    // Each round runs from 0 to 0.999 in steps of 0.001, so consecutive calls never repeat a
    // position. The cast matters: integer division would give 0 every time.
    double repaint = bench::BestOf(rounds, [&] {
        for (int i = 0; i < kCalls; ++i)
            progress.SetProgressPos(static_cast<double>(i) / kCalls);
    });

    // No background brush is set, in keeping with EmptyPaint, which draws nothing.
    WNDCLASSW emptyClass = {};
    emptyClass.lpfnWndProc = EmptyPaint;
    emptyClass.hInstance = GetModuleHandleW(nullptr);
    emptyClass.lpszClassName = L"LoomkitBenchEmptyPaint";
    RegisterClassW(&emptyClass);
    HWND empty = CreateWindowExW(0, emptyClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                                 client.bottom, host, nullptr, emptyClass.hInstance, nullptr);
    double cycle = bench::BestOf(rounds, [&] {
        // RDW_UPDATENOW delivers WM_PAINT before the call returns. Without it the invalidations
        // would merge into one later paint and the loop would measure almost nothing.
        for (int i = 0; i < kCalls; ++i)
            RedrawWindow(empty, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    });
    DestroyWindow(empty);

    HDC window = GetDC(progress);
    HDC memory = CreateCompatibleDC(window);
    // Made compatible with the window, not with the memory context, whose initial bitmap is
    // monochrome and would give a monochrome result.
    HBITMAP bitmap = CreateCompatibleBitmap(window, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // Gives the source defined contents before it is transferred.
    PatBlt(memory, 0, 0, client.right, client.bottom, WHITENESS);
    double transfers = bench::BestOf(rounds, [&] {
        for (int i = 0; i < kCalls; ++i)
            BitBlt(window, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        // One flush per round makes sure that batched transfers are finished before the time is
        // taken.
        GdiFlush();
    });
    // The bitmap must be deselected before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(progress, window);

    printf("window %ldx%ld, %d calls each (best of %d)\n", client.right, client.bottom, kCalls, rounds);
    // Totals for 1,000 calls in milliseconds, so the same number also reads as microseconds per
    // call: 25 ms in all is 25 microseconds each.
    printf("  SetProgressPos:        %8.3f ms\n", repaint * 1e3);
    printf("  plain block transfers: %8.3f ms\n", transfers * 1e3);
    printf("  empty repaint cycle:   %8.3f ms (invalidate, erase, update now; WM_PAINT does nothing)\n", cycle * 1e3);
    printf("  repaint ratio:         %8.2f (goal: at most 3)\n", repaint / transfers);
    printf("  over the empty cycle:  %8.2f (what the drawing and its one transfer add)\n", repaint / cycle);
    // Closed before its parent and while the C++ object still exists.
    progress.DestroyWindow();
    DestroyWindow(host);
    return 0;
}
