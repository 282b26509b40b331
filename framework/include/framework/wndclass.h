// wndclass.h -- window-class registration and the framework's window procedure.
//
// A class registered with AfxWndProc routes every message of its windows to the CWnd attached
// to them (see CWnd::WindowProc).
#pragma once

#include "framework/fwdefs.h"

// Registers the class unless a class of that name is already registered for the same instance,
// which counts as success; the instance is the class's hInstance, or the current module's when
// that is null.
FW_API BOOL AfxRegisterClass(WNDCLASSW* windowClass);

// noexcept: nothing may unwind through the system's frames that called it; the framework throws
// nothing (fwdefs.h), and anything a handler throws ends the process here.
FW_API LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
