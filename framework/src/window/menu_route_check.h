// menu_route_check.h -- offering the four menu messages a window left to its default processing
// to the registered menu engine (framework/menu_route.h).
#pragma once

#include "current_message.h"

#include "framework/menu_route.h"

namespace fw::detail {

// Lives on WindowProc's stack while one of the four messages is handled; nests as the messages do.
class MenuRouteCheck {
public:
    explicit MenuRouteCheck(const CurrentMessage& message) noexcept;
    ~MenuRouteCheck();
    MenuRouteCheck(const MenuRouteCheck&) = delete;
    MenuRouteCheck& operator=(const MenuRouteCheck&) = delete;

    // After the handler: the engine's answer for a message that was left to it, unless the host
    // called the engine itself meanwhile.
    bool AnswerIfLeft(LRESULT* result) const;

private:
    friend bool AnswerFromMenuEngine(LRESULT* result);
    friend void LeaveToMenuEngine();
    bool Answer(LRESULT* result) const;

    const CurrentMessage& m_message;
    MenuMessageRoute* m_route;
    unsigned m_hostCalls;
    bool m_left = false;
    MenuRouteCheck* m_outer;
};

// From CWnd's default handlers of WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR: true when the
// engine answered in place of the default processing (*result then holds the answer).
bool AnswerFromMenuEngine(LRESULT* result);
// From CWnd's default handler of WM_INITMENUPOPUP: the popup goes to the engine once the whole
// handler has run.
void LeaveToMenuEngine();

} // namespace fw::detail
