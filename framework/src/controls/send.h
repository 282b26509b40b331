// send.h -- sending a message to a control from its object's const queries.
#pragma once

#include "framework/wnd.h"

namespace fw::detail {

inline LRESULT Send(const CWnd* wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessageW(wnd->m_hWnd, message, wParam, lParam);
}

inline LPARAM Text(const wchar_t* text) { return reinterpret_cast<LPARAM>(text ? text : L""); }

// A string item of a list or combo box (LB_GETTEXT/CB_GETLBTEXT and their length messages).
inline int GetItemText(const CWnd* wnd, UINT lengthMessage, UINT textMessage, int index, CString& text)
{
    int length = static_cast<int>(Send(wnd, lengthMessage, static_cast<WPARAM>(index)));
    if (length < 0) {
        text.Empty();
        return length;
    }
    int copied = static_cast<int>(
        Send(wnd, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBuffer(length))));
    text.ReleaseBuffer(copied < 0 ? 0 : copied);
    return copied;
}

} // namespace fw::detail
