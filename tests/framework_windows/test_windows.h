// test_windows.h -- small window objects shared by the window-layer tests.
#pragma once

#include "gui_test.h"

#include <framework/wnd.h>

#include <string>
#include <vector>

namespace fw_test {

// A visible top-level popup of the framework's plain class, at the harness's place.
inline bool CreateTopLevel(CWnd& wnd, int width = 300, int height = 200, DWORD exStyle = 0)
{
    return wnd.CreateEx(exStyle, nullptr, L"test frame", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                        gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, width, height, nullptr, nullptr) !=
           FALSE;
}

// A child of the plain class.
inline bool CreateChild(CWnd& wnd, CWnd& parent, UINT id, const RECT& rect = {10, 10, 60, 40})
{
    return wnd.Create(nullptr, L"", WS_VISIBLE, rect, &parent, id) != FALSE;
}

// Holds a key down in this thread's keyboard state (which TranslateAccelerator reads) for the
// length of a scope.
class HeldKey {
public:
    explicit HeldKey(int key) : m_key(key)
    {
        ::GetKeyboardState(m_state);
        m_saved = m_state[key];
        m_state[key] = 0x80;
        ::SetKeyboardState(m_state);
    }
    ~HeldKey()
    {
        m_state[m_key] = m_saved;
        ::SetKeyboardState(m_state);
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    int m_key;
    BYTE m_state[256] = {};
    BYTE m_saved = 0;
};

inline bool Contains(const std::vector<std::string>& log, const std::string& entry)
{
    for (const std::string& e : log)
        if (e == entry)
            return true;
    return false;
}

} // namespace fw_test
