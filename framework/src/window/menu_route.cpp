// menu_route.cpp -- the registered menu engine and the checks that offer it the menu messages a
// window left to its default processing.
#include "menu_route_check.h"

namespace {

fw::MenuMessageRoute* g_route = nullptr;
thread_local fw::detail::MenuRouteCheck* t_innermost = nullptr;

} // namespace

void fw::SetMenuMessageRoute(MenuMessageRoute* route) { g_route = route; }

namespace fw::detail {

MenuRouteCheck::MenuRouteCheck(const CurrentMessage& message) noexcept
    : m_message(message), m_route(g_route), m_hostCalls(g_route ? g_route->HostCalls() : 0), m_outer(t_innermost)
{
    t_innermost = this;
}

MenuRouteCheck::~MenuRouteCheck() { t_innermost = m_outer; }

bool MenuRouteCheck::Answer(LRESULT* result) const
{
    // The engine may have gone during the handler: only the one still registered is asked.
    return m_route && m_route == g_route && m_route->HostCalls() == m_hostCalls &&
           m_route->Answer(m_message.hwnd, m_message.message, m_message.wParam, m_message.lParam, result);
}

bool MenuRouteCheck::AnswerIfLeft(LRESULT* result) const { return m_left && Answer(result); }

bool AnswerFromMenuEngine(LRESULT* result)
{
    const MenuRouteCheck* check = t_innermost;
    return check && &check->m_message == &CurrentMessage::Innermost() && check->Answer(result);
}

void LeaveToMenuEngine()
{
    MenuRouteCheck* check = t_innermost;
    if (check && &check->m_message == &CurrentMessage::Innermost())
        check->m_left = true;
}

} // namespace fw::detail
