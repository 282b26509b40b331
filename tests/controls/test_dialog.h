// test_dialog.h -- a modeless dialog made from a template built in memory, for the controls'
// tests; it records the commands it receives.
#pragma once

#include <windows.h>

#include <vector>

namespace controls_test {

class TestDialog {
public:
    struct Control {
        const wchar_t* windowClass;
        const wchar_t* text;
        WORD id;
        DWORD style; // WS_CHILD | WS_VISIBLE are added
        short x, y, cx, cy; // dialog units
    };

    // A visible dialog at a fixed place on the screen, in the "MS Shell Dlg" font.
    explicit TestDialog(const std::vector<Control>& items, short cx = 200, short cy = 100);
    ~TestDialog();
    TestDialog(const TestDialog&) = delete;
    TestDialog& operator=(const TestDialog&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }
    // The command identifiers it received through WM_COMMAND, in order.
    const std::vector<WORD>& Commands() const { return m_commands; }

private:
    static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    std::vector<WORD> m_commands;
};

} // namespace controls_test
