// statusbar_test.cpp -- the status bar's panes and indicators, and the frame's prompts in it.
#include "bars_fixture.h"

namespace {

using namespace bars_test;

// The pane's text as the control shows it.
CString ShownText(CStatusBar& bar, int index)
{
    // SB_GETTEXTW is not told the buffer's size, so a text read this way must fit into 64
    // characters with its terminating null.
    wchar_t text[64] = L"";
    bar.SendMessage(SB_GETTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// The control's drawing style of a pane (SBT_NOBORDERS, SBT_POPOUT).
UINT ShownStyle(CStatusBar& bar, int index)
{
    // The reply packs two values: the text's length in the low word and the drawing style in the
    // high word.
    return HIWORD(bar.SendMessage(SB_GETTEXTLENGTHW, static_cast<WPARAM>(index)));
}

// Measures with DEFAULT_GUI_FONT, which has to be the bar's font for the widths to agree. A fresh
// context starts with another font, hence the selection, and the old one is put back before the
// context is released.
int TextWidth(CWnd& wnd, const wchar_t* text)
{
    CClientDC dc(&wnd);
    HGDIOBJ previous = dc.SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
    const int width = dc.GetTextExtent(text, static_cast<int>(wcslen(text))).cx;
    dc.SelectObject(previous);
    return width;
}

TEST(StatusBar, IndicatorsTakeTheirTextsAndWidthsFromTheirStrings)
{
    OpenFrame frame;
    CStatusBar& bar = frame->m_wndStatusBar;
    // The message pane and three indicators, so valid indexes run from 0 to 3.
    ASSERT_EQ(4, bar.GetCount());
    struct Pane {
        int index;
        UINT id;
        const wchar_t* text;
    } panes[] = {{1, ID_INDICATOR_CAPS, L"CAP"}, {2, ID_INDICATOR_NUM, L"NUM"}, {3, ID_INDICATOR_SCRL, L"SCRL"}};
    // SB_GETBORDERS fills in three numbers; the last, borders[2], is the gap between neighbouring
    // panes.
    int borders[3] = {};
    bar.SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    CRect client;
    bar.GetClientRect(&client);
    // Carries the last pane's rectangle through the loop, so that each pane is checked against the
    // one to its left.
    CRect previous;
    bar.GetItemRect(0, &previous);
    EXPECT_EQ(0, previous.left);
    for (const Pane& pane : panes) {
        EXPECT_EQ(pane.id, bar.GetItemID(pane.index));
        EXPECT_EQ(pane.index, bar.CommandToIndex(pane.id));
        EXPECT_STREQ(pane.text, bar.GetPaneText(pane.index));
        UINT id = 0, style = 0;
        int width = 0;
        bar.GetPaneInfo(pane.index, id, style, width);
        EXPECT_EQ(TextWidth(bar, pane.text), width) << pane.text;
        // The disabled bit is masked out because it depends on whether the key happens to be on
        // while the test runs.
        EXPECT_EQ(static_cast<UINT>(SBPS_NORMAL), style & ~SBPS_DISABLED);
        // Side by side, each as wide as its text and margins.
        CRect rect;
        bar.GetItemRect(pane.index, &rect);
        EXPECT_EQ(previous.right + borders[2], rect.left) << pane.text;
        // The width a pane reports is that of its text; its rectangle is 6 pixels wider.
        EXPECT_EQ(width + 6, rect.Width()) << pane.text;
        previous = rect;
    }
    // The message pane stretches over what the indicators leave, without a border.
    UINT id = 1, style = 0;
    int width = 0;
    bar.GetPaneInfo(0, id, style, width);
    // The variable started at 1 because ID_SEPARATOR is 0: a call that wrote nothing would
    // otherwise pass.
    EXPECT_EQ(static_cast<UINT>(ID_SEPARATOR), id);
    EXPECT_EQ(static_cast<UINT>(SBPS_STRETCH | SBPS_NOBORDERS), style);
    EXPECT_EQ(static_cast<UINT>(SBT_NOBORDERS), ShownStyle(bar, 0));
    // The loop left the last indicator's rectangle in previous, and it must end flush with the
    // bar. That leaves the message pane to absorb all the spare width.
    EXPECT_EQ(client.right, previous.right);
}

TEST(StatusBar, TakesAsManyPanesAsTheControlHasParts)
{
    OpenFrame frame;
    CStatusBar& bar = frame->m_wndStatusBar;
    std::vector<UINT> ids(CStatusBar::kMaxParts + 1, ID_SEPARATOR);
    ASSERT_TRUE(bar.SetIndicators(ids.data(), CStatusBar::kMaxParts));
    EXPECT_EQ(256, bar.GetCount());
    EXPECT_EQ(256, bar.SendMessage(SB_GETPARTS, 0, 0));
    EXPECT_FALSE(bar.SetIndicators(ids.data(), CStatusBar::kMaxParts + 1));
    EXPECT_EQ(256, bar.GetCount()) << "a refused list leaves the panes alone";
}

TEST(StatusBar, KeyIndicatorsShowWhileTheirKeysAreOn)
{
    OpenFrame frame;
    CStatusBar& bar = frame->m_wndStatusBar;
    BYTE keys[256];
    ASSERT_TRUE(::GetKeyboardState(keys));
    // Only these three entries of the table are changed, so they are all that has to be put back
    // at the end.
    const BYTE saved[3] = {keys[VK_CAPITAL], keys[VK_NUMLOCK], keys[VK_SCROLL]};
    struct Case {
        // Across the rows every key is seen both on and off, and Num Lock differs from the other
        // two in the last two rows, so a mix-up with either would show.
        bool caps, num, scroll;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        keys[VK_CAPITAL] = c.caps ? 1 : 0; // the low bit: the key is toggled on
        keys[VK_NUMLOCK] = c.num ? 1 : 0;
        keys[VK_SCROLL] = c.scroll ? 1 : 0;
        ASSERT_TRUE(::SetKeyboardState(keys));
        // The indicators are refreshed by idle-time updates, not by the change of the key table
        // itself.
        RunIdle(frame.get());
        EXPECT_STREQ(c.caps ? L"CAP" : L"", ShownText(bar, 1));
        EXPECT_STREQ(c.num ? L"NUM" : L"", ShownText(bar, 2));
        EXPECT_STREQ(c.scroll ? L"SCRL" : L"", ShownText(bar, 3));
        // An indicator that is off is a disabled pane: the control shows an empty text while the
        // bar keeps the real one.
        EXPECT_EQ(!c.caps, (bar.GetPaneStyle(1) & SBPS_DISABLED) != 0);
        EXPECT_STREQ(L"CAP", bar.GetPaneText(1)); // the text stays, only hidden
    }
    keys[VK_CAPITAL] = saved[0];
    keys[VK_NUMLOCK] = saved[1];
    keys[VK_SCROLL] = saved[2];
    ::SetKeyboardState(keys);
}

TEST(StatusBar, PaneInfoAndTextAreKeptAndShown)
{
    OpenFrame frame;
    CStatusBar& bar = frame->m_wndStatusBar;
    // The ID stays the same while style and width are replaced. The width of 80 gives a rectangle
    // of 86, and SBPS_POPOUT must reach the control as SBT_POPOUT.
    bar.SetPaneInfo(2, ID_INDICATOR_NUM, SBPS_POPOUT, 80);
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(static_cast<UINT>(ID_INDICATOR_NUM), id);
    EXPECT_EQ(static_cast<UINT>(SBPS_POPOUT), style);
    EXPECT_EQ(80, width);
    CRect rect;
    bar.GetItemRect(2, &rect);
    EXPECT_EQ(86, rect.Width());
    EXPECT_EQ(static_cast<UINT>(SBT_POPOUT), ShownStyle(bar, 2));

    EXPECT_TRUE(bar.SetPaneText(2, L"Line 12"));
    EXPECT_STREQ(L"Line 12", bar.GetPaneText(2));
    EXPECT_STREQ(L"Line 12", ShownText(bar, 2));
    // Index 9 is past the last pane, 3; the call reports failure.
    EXPECT_FALSE(bar.SetPaneText(9, L"no such pane"));
    EXPECT_EQ(-1, bar.CommandToIndex(1234));
}

TEST(StatusBar, ItsMinimumHeightIsKeptByTheLayout)
{
    OpenFrame frame;
    CStatusBar& bar = frame->m_wndStatusBar;
    // The message alone does not rearrange the frame. RecalcLayout has to follow, and it must ask
    // the bar for its height again for the pane to end 40 pixels above the bottom.
    bar.SendMessage(SB_SETMINHEIGHT, 40);
    frame->RecalcLayout();
    EXPECT_EQ(40, RectInParent(bar).Height());
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_EQ(client.bottom - 40, RectInParent(frame->m_wndPane).bottom);
}

TEST(StatusBar, TheMenuItemUnderTheCursorShowsItsPromptInTheFirstPane)
{
    OpenFrame frame;
    CStatusBar& bar = frame->m_wndStatusBar;
    HMENU file = ::GetSubMenu(::GetMenu(frame->GetSafeHwnd()), 0);
    gui_test::PumpMessages(); // the posted idle prompt
    EXPECT_STREQ(L"Ready", ShownText(bar, 0));
    // Each row holds the parts of one WM_MENUSELECT message: id and flags are packed into wParam,
    // and menu goes into lParam. For a popup the low word is the item's position, not a command,
    // so the 0 there must not be looked up as a string.
    struct Case {
        const char* item;
        UINT id;
        UINT flags;
        HMENU menu;
        const wchar_t* prompt;
    } cases[] = {
        {"a command", ID_TEST_OPEN, MF_STRING, file, L"Opens a file"},
        {"another command", ID_TEST_CUT, MF_STRING, file, L"Cuts the selection"},
        {"a command without a string", ID_TEST_NOHANDLER, MF_STRING, file, L""},
        {"a popup", 0, MF_POPUP, ::GetMenu(frame->GetSafeHwnd()), L""},
        {"a system command", SC_CLOSE, MF_STRING | MF_SYSMENU, ::GetSystemMenu(frame->GetSafeHwnd(), FALSE),
         L"Closes the window"},
        {"the menu closing", 0, 0xFFFF, nullptr, L"Ready"},
    };
    for (const Case& c : cases) {
        frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(c.id, c.flags), reinterpret_cast<LPARAM>(c.menu));
        EXPECT_STREQ(c.prompt, ShownText(bar, 0)) << c.item;
        // The bar's window text has to match the first pane, so both are compared for every row.
        CString text;
        bar.GetWindowText(text);
        EXPECT_STREQ(c.prompt, text) << c.item;
    }
    // The two forms of SetMessageText: one takes the text itself, the other the ID of a string to
    // load.
    frame->SetMessageText(L"Free text");
    EXPECT_STREQ(L"Free text", ShownText(bar, 0));
    frame->SetMessageText(ID_TEST_SAVE);
    EXPECT_STREQ(L"Saves the file", ShownText(bar, 0));
    Snapshot(frame.get(), "prompt");
}

TEST(StatusBar, AFlyByToolbarShowsThePromptOfTheButtonUnderTheMouse)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    gui_test::PumpMessages();
    CRect cut;
    bar.GetItemRect(bar.CommandToIndex(ID_TEST_CUT), &cut);
    CPoint over = cut.CenterPoint();
    bar.ClientToScreen(&over);
    ::SetForegroundWindow(frame->GetSafeHwnd());
    ::SetCursorPos(over.x, over.y);
    gui_test::PumpMessagesUntil([&] { return ShownText(frame->m_wndStatusBar, 0) == L"Cuts the selection"; });
    EXPECT_STREQ(L"Cuts the selection", ShownText(frame->m_wndStatusBar, 0));
    // Off the bar: the idle prompt again.
    ::SetCursorPos(over.x, over.y + 200);
    gui_test::PumpMessagesUntil([&] { return ShownText(frame->m_wndStatusBar, 0) == L"Ready"; });
    EXPECT_STREQ(L"Ready", ShownText(frame->m_wndStatusBar, 0));
}

} // namespace
