// dialog_text_test.cpp -- SetDlgText on a real dialog window, with and without the control.
#include <loomkit/module.h>

#include <gtest/gtest.h>

namespace {

// A modeless dialog from an in-memory template with one edit control, id 100.
HWND CreateTestDialog()
{
    // The dialog manager reads this as one run of words, so the layout matters: 18 bytes of
    // DLGTEMPLATE and three zero words (no menu, default dialog class, empty title) make 24, which
    // puts the item on the DWORD boundary it needs.
    struct alignas(4) Template {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
        DLGITEMTEMPLATE item;
        WORD itemClassMarker, itemClass, itemTitle, itemData;
    } tpl = {};
    tpl.dialog.style = WS_POPUP;
    tpl.dialog.cdit = 1;
    tpl.dialog.cx = 100;
    tpl.dialog.cy = 40;
    tpl.item.style = WS_CHILD | WS_VISIBLE | ES_LEFT;
    tpl.item.cx = 80;
    tpl.item.cy = 12;
    tpl.item.id = 100;
    // 0xFFFF announces that the next word is a predefined class atom and not the start of a class
    // name.
    tpl.itemClassMarker = 0xFFFF;
    tpl.itemClass = 0x0081;     // edit
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &tpl.dialog, nullptr,
                                      [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
}

TEST(SetDlgText, SetsTheControlsTextAndIgnoresWhatIsNotThere)
{
    HWND hwnd = CreateTestDialog();
    ASSERT_NE(nullptr, hwnd);
    CWnd dialog;
    dialog.Attach(hwnd);

    SetDlgText(&dialog, 100, L"Größe");
    wchar_t text[64] = L"";
    GetDlgItemTextW(hwnd, 100, text, 64);
    EXPECT_STREQ(L"Größe", text);

    SetDlgText(&dialog, 101, L"no such control");
    SetDlgText(nullptr, 100, L"no dialog");
    GetDlgItemTextW(hwnd, 100, text, 64);
    EXPECT_STREQ(L"Größe", text);

    // Taken back before the window is destroyed, so that the CWnd does not keep a dead handle.
    dialog.Detach();
    DestroyWindow(hwnd);
}

} // namespace
