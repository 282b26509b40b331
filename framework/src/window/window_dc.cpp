// window_dc.cpp -- the paint, client and window contexts of a window object: the handle forms
// (gdi/dc.cpp) for the window it holds.
#include "framework/dc.h"
#include "framework/wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : CPaintDC(wnd->GetSafeHwnd()) {}

CClientDC::CClientDC(CWnd* wnd) : CClientDC(wnd ? wnd->GetSafeHwnd() : nullptr) {}

CWindowDC::CWindowDC(CWnd* wnd) : CWindowDC(wnd ? wnd->GetSafeHwnd() : nullptr) {}
