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

inline bool Contains(const std::vector<std::string>& log, const std::string& entry)
{
    for (const std::string& e : log)
        if (e == entry)
            return true;
    return false;
}

} // namespace fw_test
