// combo_test.cpp -- CComboBoxXP: its heights, its hover across box and edit, its focus look and
// keys in a toolbar, and Enter in a dialog; real mouse and keys throughout.
#include "real_input.h"
#include "shades.h"
#include "test_dialog.h"
#include "xp_frame.h"

#include <algorithm>

namespace {

using namespace gui_test;
using namespace controls_test;

// The window's outermost pixel: the combo box's border colour.
COLORREF Border(CWnd& combo)
{
    combo.Invalidate(FALSE);
    return CaptureClient(combo).Pixel(0, 0);
}

// Sized by its closed box: a 22-pixel rectangle gives a 16-pixel field (Wine reads a set field
// height back 2 pixels taller) and a list that shows 7 items.
TEST(CComboBoxXP, ARectangleOf22PixelsMakesA16PixelFieldAndA7ItemList)
{
    HostWindow host(300, 200);
    CComboBoxXP combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, CRect(10, 10, 130, 32), host.Wnd(), 7));
    for (int i = 0; i < 20; ++i) {
        CString text;
        text.Format(L"item %d", i);
        combo.AddString(text);
    }
    EXPECT_EQ(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), combo.GetFont());
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_EQ(22, window.Height());
    EXPECT_EQ(16 + 2, combo.GetItemHeight(-1));

    combo.ShowDropDown(TRUE);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    CRect list;
    ::GetClientRect(info.hwndList, &list);
    ::UpdateWindow(info.hwndList);
    SaveSnapshot(snapshot::Image::OfWindow(info.hwndList), "list");
    EXPECT_EQ(7, list.Height() / combo.GetItemHeight(0)) << "list client height " << list.Height();
    combo.ShowDropDown(FALSE);

    // A later resize is read the same way.
    combo.SetWindowPos(nullptr, 0, 0, 120, 26, SWP_NOMOVE | SWP_NOZORDER);
    combo.GetWindowRect(&window);
    EXPECT_EQ(26, window.Height());
}

TEST(CComboBoxXP, StaysHotFromTheBoxIntoItsEditUntilTheMouseLeavesBoth)
{
    ParkMouse();
    OpenXPFrame frame;
    CComboBoxXP& combo = frame->m_wndCombo;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    ASSERT_EQ(kWindow, Border(combo)) << "resting in a toolbar";

    CRect client;
    combo.GetClientRect(&client);
    MoveMouse(combo, POINT{client.right - 4, client.bottom / 2}); // on the arrow button
    ASSERT_TRUE(PumpUntil([&] { return Border(combo) == kHighlight; })) << "hot over the box";
    MoveMouse(info.hwndItem, POINT{10, 5});
    PumpFramework();
    EXPECT_EQ(kHighlight, Border(combo)) << "still hot over the edit";
    ParkMouse();
    EXPECT_TRUE(PumpUntil([&] { return Border(combo) == kWindow; })) << "resting once the mouse left the edit";
}

TEST(CComboBoxXP, InAToolbarShowsItsFocusSendsEnterAndGivesEscapeBack)
{
    ParkMouse();
    OpenXPFrame frame;
    CComboBoxXP& combo = frame->m_wndCombo;
    RecordingToolBarXP& bar = frame->m_wndToolBar;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));

    combo.SetFocus();
    PumpFramework();
    ASSERT_EQ(info.hwndItem, ::GetFocus());
    EXPECT_EQ(kHighlight, Border(combo)) << "focused in a toolbar";

    PressKey(VK_RETURN, true);
    PressKey(VK_RETURN, false);
    EXPECT_EQ(1, std::count(bar.commands.begin(), bar.commands.end(), IDC_XP_COMBO)) << "Enter goes to the toolbar";

    combo.ShowDropDown(TRUE);
    PumpFramework();
    PressKey(VK_ESCAPE, true);
    PressKey(VK_ESCAPE, false);
    EXPECT_FALSE(combo.GetDroppedState()) << "Escape closes the list";
    EXPECT_EQ(info.hwndItem, ::GetFocus()) << "and only that";

    PressKey(VK_ESCAPE, true);
    PressKey(VK_ESCAPE, false);
    // The frame passes the focus on to its pane.
    EXPECT_EQ(frame->m_wndPane.GetSafeHwnd(), ::GetFocus()) << "a second Escape gives the focus to the frame";
    EXPECT_EQ(kWindow, Border(combo)) << "the focus look is gone";
}

// Enter with the list down in a toolbar: the list closes and the command goes to the bar, as
// with the list closed; the frame stays as it was.
TEST(CComboBoxXP, InAToolbarEnterWithTheListDownClosesItAndSendsTheCommand)
{
    ParkMouse();
    OpenXPFrame frame;
    CComboBoxXP& combo = frame->m_wndCombo;
    RecordingToolBarXP& bar = frame->m_wndToolBar;
    const HWND frameWindow = frame->GetSafeHwnd();
    combo.SetFocus();
    combo.ShowDropDown(TRUE);
    PumpFramework();
    ASSERT_TRUE(combo.GetDroppedState());
    PressKey(VK_RETURN, true);
    PressKey(VK_RETURN, false);
    PumpFramework();
    EXPECT_TRUE(::IsWindow(frameWindow) && ::IsWindowVisible(frameWindow)) << "the frame is still there";
    EXPECT_FALSE(combo.GetDroppedState()) << "Enter closes the list";
    EXPECT_EQ(1, std::count(bar.commands.begin(), bar.commands.end(), IDC_XP_COMBO)) << "Enter goes to the toolbar";
}

// In a dialog Enter confirms from a combo box of either kind as from any other control: the
// default button runs. With the list dropped, Enter only closes the list.
TEST(CComboBoxXP, InADialogLeavesEnterToTheDefaultButtonUnlessTheListIsDropped)
{
    constexpr WORD kComboId = 20;
    for (DWORD kind : {DWORD(CBS_DROPDOWNLIST), DWORD(CBS_DROPDOWN)}) {
        SCOPED_TRACE(kind == CBS_DROPDOWNLIST ? "drop-down list" : "drop-down with an edit");
        TestDialog dialog({{L"BUTTON", L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 60, 50, 14},
                           {L"COMBOBOX", L"", kComboId, kind | WS_VSCROLL | WS_TABSTOP, 10, 10, 100, 80}});
        CComboBoxXP combo;
        ASSERT_TRUE(combo.SubclassDlgItem(kComboId, &dialog));
        combo.AddString(L"one");
        combo.AddString(L"two");
        auto pressEnter = [&] {
            PressKey(VK_RETURN, true);
            PressKey(VK_RETURN, false);
            const std::vector<WORD>& commands = dialog.Commands();
            return std::count(commands.begin(), commands.end(), WORD(IDOK));
        };
        combo.SetFocus();
        PumpFramework();
        ASSERT_TRUE(::GetFocus() == combo.GetSafeHwnd() || ::IsChild(combo, ::GetFocus()));
        EXPECT_EQ(1, pressEnter()) << "the list closed: Enter runs OK";

        combo.ShowDropDown(TRUE);
        PumpFramework();
        ASSERT_TRUE(combo.GetDroppedState());
        EXPECT_EQ(1, pressEnter()) << "the list dropped: Enter does not run OK";
        EXPECT_FALSE(combo.GetDroppedState()) << "it closes the list";
    }
}

} // namespace
