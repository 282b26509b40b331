// wndclass.cpp -- window-class registration.
#include "framework/app.h"
#include "framework/wndclass.h"

// Registers a window class unless its instance already has one of that name; the existing class
// then stays unchanged and the call still succeeds.
BOOL AfxRegisterClass(WNDCLASSW* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName)
        return FALSE;
    if (!windowClass->hInstance)
        windowClass->hInstance = AfxGetInstanceHandle();
    WNDCLASSW existing;
    if (::GetClassInfoW(windowClass->hInstance, windowClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClassW(windowClass) != 0;
}
