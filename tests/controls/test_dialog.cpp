// test_dialog.cpp -- the in-memory dialog template and the dialog that records its commands.
#include "test_dialog.h"

#include "gui_test.h"

#include <cwchar>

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
        if (m_words.size() % 2)
            Word(0);
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

} // namespace

TestDialog::TestDialog(const std::vector<Control>& items, short cx, short cy)
{
    TemplateWords words;
    words.DoubleWord(WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME);
    words.DoubleWord(0);
    words.Word(static_cast<WORD>(items.size()));
    for (short value : {short(0), short(0), cx, cy})
        words.Word(static_cast<WORD>(value));
    words.Word(0); // no menu
    words.Word(0); // the standard dialog class
    words.Text(L"test dialog");
    words.Word(8);
    words.Text(L"MS Shell Dlg");
    for (const Control& item : items) {
        words.Align();
        words.DoubleWord(WS_CHILD | WS_VISIBLE | item.style);
        words.DoubleWord(0);
        for (short value : {item.x, item.y, item.cx, item.cy})
            words.Word(static_cast<WORD>(value));
        words.Word(item.id);
        words.Text(item.windowClass);
        words.Text(item.text);
        words.Word(0); // no creation data
    }
    m_hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), words.Get(), nullptr, &TestDialog::Procedure,
                                        reinterpret_cast<LPARAM>(this));
    SetWindowPos(m_hwnd, HWND_TOP, gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, 0, 0,
                 SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(m_hwnd);
    UpdateWindow(m_hwnd);
    gui_test::PumpMessages();
}

TestDialog::~TestDialog()
{
    DestroyWindow(m_hwnd);
    gui_test::PumpMessages();
}

INT_PTR CALLBACK TestDialog::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<TestDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (message == WM_COMMAND && self) {
        self->m_commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace controls_test
