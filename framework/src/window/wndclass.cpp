// wndclass.cpp -- window-class registration.
#include "framework/app.h"
#include "framework/wndclass.h"
#include "classes.h"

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

namespace fw::detail {
BOOL RegisterFrameworkClass(const wchar_t* name, UINT style, int backgroundColour)
{
    WNDCLASSW windowClass = {};
    windowClass.style = style;
    windowClass.lpfnWndProc = AfxWndProc;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColour + 1));
    windowClass.lpszClassName = name;
    return AfxRegisterClass(&windowClass);
}
} // namespace fw::detail
