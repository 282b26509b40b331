// test_dialog.h -- a modeless dialog made from a template built in memory, for the controls'
// tests; it records the commands it receives.
#pragma once

#include <framework/dialog.h>

#include <vector>

namespace controls_test {

class TestDialog : public CDialog {
public:
    struct Control {
        const wchar_t* windowClass;
        const wchar_t* text;
        WORD id;
        DWORD style; // WS_CHILD | WS_VISIBLE are added
        short x, y, cx, cy; // dialog units
    };

    // A visible dialog at a fixed place on the screen, in the "MS Shell Dlg" font, in the
    // foreground.
    explicit TestDialog(const std::vector<Control>& controls, short cx = 200, short cy = 100);
    ~TestDialog() override;

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    // The command identifiers it received through WM_COMMAND, in order.
    const std::vector<WORD>& Commands() const { return m_commands; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnOK() override {}     // the dialog stays for the test to look at
    void OnCancel() override {}

private:
    std::vector<WORD> m_commands;
};

} // namespace controls_test
