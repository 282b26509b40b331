// real_input.cpp -- SendInput helpers and a bounded message pump for the controls' tests.
#include "real_input.h"

#include "gui_test.h"

#include <framework/app.h>

namespace controls_test {

void MoveMouse(POINT screen)
{
    // Absolute coordinates run from 0 to 65535 over the screen; rounding up lands on the pixel.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // On a screen 1920 pixels wide, x = 10 gives (655360 + 1919) / 1920 = 342, which maps back to
    // pixel 10; rounding down would give 341 and pixel 9.
    input.mi.dx = (screen.x * 65536 + width - 1) / width;
    input.mi.dy = (screen.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    // The answer is not looked at: if the cursor never arrives, the move ends quietly after the
    // time limit and the caller's own check has to fail.
    PumpUntil([&] {
        POINT now;
        GetCursorPos(&now);
        return now.x == screen.x && now.y == screen.y;
    });
    PumpFramework();
}

void MoveMouse(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    MoveMouse(client);
}

void ParkMouse() { MoveMouse(POINT{4, 4}); }

void LeftButton(bool down)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof input);
    // GetKeyState follows the messages this thread has taken from its queue, so the wait ends once
    // the click itself was fetched.
    PumpUntil([down] { return (GetKeyState(VK_LBUTTON) < 0) == down; });
}

void PressKey(WORD key, bool down)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
    PumpFramework();
}

void PumpFramework()
{
    MSG msg;
    // Peeking first keeps AfxPumpMessage from blocking on an empty queue.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && AfxPumpMessage()) {
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD limitMs)
{
    return gui_test::PumpMessagesUntil(done, limitMs, PumpFramework);
}

} // namespace controls_test
