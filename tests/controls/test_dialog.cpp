// test_dialog.cpp -- the in-memory dialog template and the dialog that records its commands.
#include "test_dialog.h"

#include "gui_test.h"
#include "real_input.h"

namespace controls_test {

namespace {

// The words of a dialog template; items start on a double-word boundary.
class TemplateWords {
public:
    void Word(WORD value) { m_words.push_back(value); }
    void DoubleWord(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const wchar_t* text)
    {
        for (; *text; ++text)
            Word(*text);
        Word(0);
    }
    void Align()
    {
        // The fixed part built by TestDialog is 37 words long, so one zero word is added and the
        // first control starts at word 38, counted from 0.
        if (m_words.size() % 2)
            Word(0);
    }
    // Points into the vector, so it holds only until the next word is added.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

} // namespace

TestDialog::TestDialog(const std::vector<Control>& controls, short cx, short cy)
{
    TemplateWords words;
    // DS_SETFONT announces the point size and font name written after the title; without it they
    // would be read as the first control.
    words.DoubleWord(WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME);
    words.DoubleWord(0);
    words.Word(static_cast<WORD>(controls.size()));
    for (short value : {short(0), short(0), cx, cy})
        words.Word(static_cast<WORD>(value));
    words.Word(0); // no menu
    words.Word(0); // the standard dialog class
    words.Text(L"test dialog");
    words.Word(8);
    words.Text(L"MS Shell Dlg");
    for (const Control& control : controls) {
        words.Align();
        words.DoubleWord(WS_CHILD | WS_VISIBLE | control.style);
        words.DoubleWord(0);
        for (short value : {control.x, control.y, control.cx, control.cy})
            words.Word(static_cast<WORD>(value));
        words.Word(control.id);
        words.Text(control.windowClass);
        words.Text(control.text);
        words.Word(0); // no creation data
    }
    CreateIndirect(words.Get());
    // The template counts in dialog units, so the place in pixels is set after creation. The style
    // lacks WS_VISIBLE, and this call shows the dialog.
    SetWindowPos(nullptr, gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    SetForegroundWindow();
    UpdateWindow();
    PumpFramework();
}

TestDialog::~TestDialog()
{
    // Destroyed here, while m_commands and this class's OnCommand still exist for messages sent on
    // the way.
    DestroyWindow();
    PumpFramework();
}

BOOL TestDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Recorded before the base class acts, so the list does not depend on how the command is
    // handled. Control notifications come through here too and add their control's identifier.
    m_commands.push_back(LOWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
}

} // namespace controls_test
