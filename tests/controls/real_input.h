// real_input.h -- the real mouse and keyboard for the controls' tests: SendInput, then the
// thread's messages handled until what the input should cause has happened.
#pragma once

#include "gui_test.h"

#include <windows.h>

#include <functional>

namespace controls_test {

// Moves the mouse to a screen point as a user would (an absolute SendInput move).
void MoveMouse(POINT screen);
// Moves it to a point in a window's client coordinates.
void MoveMouse(HWND window, POINT client);
// Moves it somewhere no test window is.
void ParkMouse();
void LeftButton(bool down);
void PressKey(WORD key, bool down);

// Handles every waiting message as the framework's message loop does: each is offered to the
// PreTranslateMessage of its window and the window's parents first.
void PumpFramework();
// PumpFramework until `done` answers true or `limitMs` have passed; answers `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = gui_test::kPatienceMs);

} // namespace controls_test
