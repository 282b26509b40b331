// menu_route.h -- where an owner-drawn menu engine living in another module answers the menu
// messages that a framework window leaves to its default processing, so that no window has to
// forward them by hand.
//
// The four messages are WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR. A window
// "leaves" one when its handler reaches CWnd's own (directly or through a base class). WM_INITMENUPOPUP
// goes to the engine after the whole handler has run (its update handlers have set the items); the
// other three in place of the default processing. A message during which the host called the
// engine itself is not offered again.
#pragma once

#include "framework/fwdefs.h"

namespace fw {

class MenuMessageRoute {
public:
    // True when the engine took the message that `wnd` received, with its answer in *result.
    virtual bool Answer(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    // A count that changes with every call the host makes to the engine for one of the four
    // messages.
    virtual unsigned HostCalls() const = 0;

protected:
    ~MenuMessageRoute() = default;
};

// The engine in use, one per process; null when there is none. The engine sets it while it is
// active and clears it before it goes.
FW_API void SetMenuMessageRoute(MenuMessageRoute* route);

} // namespace fw
