// current_message.h -- the message each nested WindowProc call is handling, for Default(), and
// the kinds of message the decoder and the reflection both tell apart.
#pragma once

#include "framework/fwdefs.h"

namespace fw::detail {

// WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC: one message per kind of control, in CTLCOLOR_ order.
inline bool IsCtlColorMessage(UINT message) noexcept
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// Lives on WindowProc's stack for the length of one message; calls nest.
class CurrentMessage {
public:
    CurrentMessage(HWND hwnd, UINT msg, WPARAM w, LPARAM l) noexcept
        : hwnd(hwnd), message(msg), wParam(w), lParam(l), m_outer(t_innermost)
    {
        t_innermost = this;
    }
    ~CurrentMessage() { t_innermost = m_outer; }
    CurrentMessage(const CurrentMessage&) = delete;
    CurrentMessage& operator=(const CurrentMessage&) = delete;

    // The record of the message being handled; outside any WindowProc, an empty one.
    static CurrentMessage& Innermost() noexcept
    {
        static thread_local CurrentMessage none;
        return t_innermost ? *t_innermost : none;
    }

    // Notes what the default processing answered, and passes it on.
    LRESULT Defaulted(LRESULT result) noexcept
    {
        m_defaulted = true;
        m_result = result;
        return result;
    }
    // A handler without a result of its own: the default's answer if it asked for one.
    LRESULT Answer(LRESULT handled) const noexcept { return m_defaulted ? m_result : handled; }

    const HWND hwnd;
    const UINT message;
    const WPARAM wParam;
    const LPARAM lParam;

private:
    // The stand-in outside any WindowProc: never linked in.
    CurrentMessage() noexcept : hwnd(nullptr), message(0), wParam(0), lParam(0), m_outer(nullptr) {}

    static inline thread_local CurrentMessage* t_innermost = nullptr;
    CurrentMessage* m_outer;
    bool m_defaulted = false;
    LRESULT m_result = 0;
};

} // namespace fw::detail
