// commands_test.cpp -- toolbar buttons and accelerators reaching the frame's handlers, and the
// update handlers of buttons and menu items.
#include "bars_fixture.h"

namespace {

using namespace bars_test;

// A click on a button, as the mouse makes it.
void ClickButton(CToolBar& bar, int index)
{
    CRect item;
    bar.GetItemRect(index, &item);
    // The button's rectangle is in the bar's client coordinates, so its centre is converted to the
    // screen, where mouse input is placed.
    CPoint centre = item.CenterPoint();
    bar.ClientToScreen(&centre);
    INPUT inputs[3] = {};
    for (INPUT& input : inputs)
        input.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen, whatever its size.
    // On a screen 1920 wide, x = 960 becomes 960 * 65535 / 1919, rounded to 32785, and the last
    // pixel, 1919, becomes 65535.
    inputs[0].mi.dx = MulDiv(centre.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    inputs[0].mi.dy = MulDiv(centre.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The press and release carry no position: they happen where the move before them left the
    // pointer. Sending the three together keeps other input from coming between them.
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(3, inputs, sizeof(INPUT));
}

void PressKey(WORD key, bool control)
{
    // Four is the longest case: Ctrl down, key down, key up, Ctrl up. A plain key such as F5 fills
    // two, and only the filled ones are sent.
    INPUT inputs[4] = {};
    int count = 0;
    auto add = [&](WORD vk, DWORD flags) {
        inputs[count].type = INPUT_KEYBOARD;
        inputs[count].ki.wVk = vk;
        inputs[count++].ki.dwFlags = flags;
    };
    if (control)
        add(VK_CONTROL, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    // Ctrl goes up last, so it is held for the whole keystroke, and it must go up, or later input
    // would still count as Ctrl combinations.
    if (control)
        add(VK_CONTROL, KEYEVENTF_KEYUP);
    ::SendInput(static_cast<UINT>(count), inputs, sizeof(INPUT));
}

// The command-routing rows of this layer: each way of giving a command reaches the handler.
TEST(Commands, ButtonsAndAcceleratorsReachTheFrameHandlers)
{
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas capture nothing; the frame is
        // handed to them as an argument.
        void (*give)(TestFrame*);
        UINT expected;
    } cases[] = {
        {"a click on the first toolbar's Save button", [](TestFrame* f) { ClickButton(f->m_wndToolBar, 1); },
         ID_TEST_SAVE},
        {"a click on the second toolbar's Paste button", [](TestFrame* f) { ClickButton(f->m_wndSecondBar, 0); },
         ID_TEST_PASTE},
        {"the F5 accelerator", [](TestFrame*) { PressKey(VK_F5, false); }, ID_TEST_CUT},
        {"the Ctrl+O accelerator", [](TestFrame*) { PressKey('O', true); }, ID_TEST_OPEN},
    };
    OpenFrame frame;
    for (const Case& c : cases) {
        // The frame is shared by all the cases, so the notes of the previous one are cleared
        // before its single command is expected.
        frame->commands.clear();
        ::SetForegroundWindow(frame->GetSafeHwnd());
        ::SetFocus(frame->m_wndPane.GetSafeHwnd());
        c.give(frame.get());
        // Sent input arrives later through the message queue, so the test waits for a handler to
        // note it. PumpFramework is passed because accelerators are translated in the framework's
        // pump; plain dispatching would never turn F5 or Ctrl+O into a command.
        gui_test::PumpMessagesUntil([&] { return !frame->commands.empty(); }, gui_test::kPatienceMs, PumpFramework);
        ASSERT_EQ(1u, frame->commands.size()) << c.how;
        EXPECT_EQ(c.expected, frame->commands[0]) << c.how;
    }
}

TEST(Commands, AFloatingToolbarStillCommandsItsFrame)
{
    OpenFrame frame;
    // Floating puts the toolbar in a window of its own, so its command has to find the way back to
    // the frame that owns it.
    frame->FloatControlBar(&frame->m_wndToolBar, CPoint(500, 300));
    ::SetForegroundWindow(frame->GetSafeHwnd());
    ClickButton(frame->m_wndToolBar, 3);
    gui_test::PumpMessagesUntil([&] { return !frame->commands.empty(); }, gui_test::kPatienceMs, PumpFramework);
    ASSERT_EQ(1u, frame->commands.size());
    EXPECT_EQ(static_cast<UINT>(ID_TEST_CUT), frame->commands[0]);
}

TEST(Commands, IdleUpdatesDisableAndCheckButtons)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    const int save = bar.CommandToIndex(ID_TEST_SAVE), open = bar.CommandToIndex(ID_TEST_OPEN);
    const int noHandler = frame->m_wndSecondBar.CommandToIndex(ID_TEST_NOHANDLER);
    frame->disableSave = TRUE;
    frame->checkOpen = TRUE;
    frame->FloatControlBar(&frame->m_wndSecondBar, CPoint(500, 300)); // updated in its own window too
    RunIdle(frame.get());
    // The result is checked twice: in the style the bar object reports and, on the next line, in
    // the state of the toolbar control itself.
    EXPECT_TRUE(bar.GetButtonStyle(save) & TBBS_DISABLED);
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, ID_TEST_SAVE));
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, ID_TEST_OPEN));
    // Checking a button also gives it the check box style, so both bits must be set; the mask
    // leaves other style bits out.
    EXPECT_EQ(static_cast<UINT>(TBBS_CHECKED | TBBS_CHECKBOX), bar.GetButtonStyle(open) & (TBBS_CHECKED | TBBS_CHECKBOX));
    // A button whose command nobody handles is disabled too.
    EXPECT_TRUE(frame->m_wndSecondBar.GetButtonStyle(noHandler) & TBBS_DISABLED);
    Snapshot(frame.get(), "updated");

    frame->disableSave = FALSE;
    frame->checkOpen = FALSE;
    // Updates must work in both directions: a second idle pass has to enable and uncheck what the
    // first one disabled and checked.
    RunIdle(frame.get());
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONENABLED, ID_TEST_SAVE));
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONCHECKED, ID_TEST_OPEN));
}

TEST(Commands, APopupMenuIsUpdatedAsItOpens)
{
    OpenFrame frame;
    frame->checkOpen = TRUE;
    frame->disableSave = TRUE;
    HMENU file = ::GetSubMenu(::GetMenu(frame->GetSafeHwnd()), 0);
    // Sending the message directly updates the items as opening the menu would, without entering
    // the menu's modal loop. The last argument is the submenu's position: 0 here, 2 for the View
    // menu below.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_TRUE(::GetMenuState(file, ID_TEST_OPEN, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(::GetMenuState(file, ID_TEST_SAVE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(file, ID_TEST_NOHANDLER, MF_BYCOMMAND) & MF_GRAYED);
    // The View menu's items check the bars that are shown.
    HMENU view = ::GetSubMenu(::GetMenu(frame->GetSafeHwnd()), 2);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 2);
    EXPECT_TRUE(::GetMenuState(view, ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(::GetMenuState(view, ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_CHECKED);
}

TEST(Commands, AButtonsTipIsItsStringAfterTheLineBreak)
{
    OpenFrame frame;
    // This is the request a tooltip control sends when it needs text, made by hand: idFrom carries
    // the button's command, and the frame answers through lpszText.
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = nullptr;
    info.hdr.idFrom = ID_TEST_SAVE;
    info.hdr.code = TTN_GETDISPINFOW;
    frame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STREQ(L"Save", info.lpszText);
}

TEST(Commands, TheToolbarsOwnTipsAskTheFrameForTheirText)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    auto tips = reinterpret_cast<HWND>(bar.SendMessage(TB_GETTOOLTIPS));
    ASSERT_NE(nullptr, tips);
    // The text starts empty, so a match can only come from the control's answer. The 80 passed
    // with the message below is the size of this buffer in characters.
    wchar_t text[80] = L"";
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = bar.GetSafeHwnd();
    // A tool is known by its window together with its identifier, which for a toolbar button is
    // the command.
    tool.uId = ID_TEST_CUT;
    tool.lpszText = text;
    ::SendMessageW(tips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(L"Cut", text);
}

TEST(Commands, ADockBarPassesCommandsOnToItsFrameAndSaysWhetherTheyWereHandled)
{
    OpenFrame frame;
    CControlBar* top = frame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
    // A docked toolbar's parent is the dock bar, so its commands arrive there first. The nonzero
    // answer says that the frame, to which the dock bar passed the command, had a handler for it.
    EXPECT_NE(0, top->SendMessage(WM_COMMAND, ID_TEST_PASTE));
    ASSERT_EQ(1u, frame->commands.size());
    EXPECT_EQ(static_cast<UINT>(ID_TEST_PASTE), frame->commands[0]);
    // What nobody handles answers 0: the negated identifier of a drop-down button, say.
    EXPECT_EQ(0, top->SendMessage(WM_COMMAND, static_cast<WORD>(-ID_TEST_SAVE)));
}

} // namespace
