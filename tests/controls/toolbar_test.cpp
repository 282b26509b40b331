// toolbar_test.cpp -- CToolBarXP in a frame: loading, embedded controls through docking, the
// non-client area docked and floating, drop-down buttons under the real mouse, and a popup
// that hangs from its button with the open marker and the seam.
#include "real_input.h"
#include "shades.h"
#include "xp_frame.h"

#include <loomkit/menus.h>

#include <memory>

namespace {

using namespace gui_test;
using namespace controls_test;

// The index is a position in the bar, not a command identifier. The structure is zeroed first, so
// an index the control rejects yields an all-zero button instead of stack garbage.
TBBUTTON ButtonAt(CToolBar& bar, int index)
{
    TBBUTTON button = {};
    bar.SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
    return button;
}

// GetItemRect wants a position, so the command identifier is looked up first. The result is in the
// bar's client coordinates, which is what CaptureClient's pixels and MoveMouse's points are given
// in.
CRect ItemRect(CToolBar& bar, UINT id)
{
    CRect rect;
    bar.GetItemRect(bar.CommandToIndex(id), &rect);
    return rect;
}

TEST(CToolBarXP, LoadsWithTheXPBordersAndOnlyTheDropDownArrowStyle)
{
    OpenXPFrame frame;
    CToolBarXP& bar = frame->m_wndToolBar;
    // The rectangle holds four border widths (left, top, right, bottom), not a place on the
    // screen.
    EXPECT_EQ(CRect(1, 3, 6, 4), bar.GetBorders());
    EXPECT_EQ(TBSTYLE_EX_DRAWDDARROWS, bar.SendMessage(TB_GETEXTENDEDSTYLE));
    // The buttons are painted the XP way: a pale background, a checked button's light fill.
    snapshot::Image image = CaptureClient(bar);
    SaveSnapshot(image, "bar");
    const CRect bold = ItemRect(bar, ID_XP_BOLD);
    // The corner pixel of a checked button belongs to its frame; one pixel right and down is
    // already its fill.
    ExpectPixels(image, {{"background", ItemRect(bar, ID_XP_NEW).left + 1, 1, kBar},
                         {"checked Bold's frame", bold.left, bold.top, kHighlight},
                         {"checked Bold's fill", bold.left + 1, bold.top + 1, kLightFill}});

    // Another extended style the control had is replaced, not kept.
    CToolBarXP second;
    // The bar starts with borders unlike the XP ones, so the check after the failed load can tell
    // whether they were touched. It is declared after the frame and so is destroyed before it.
    ASSERT_TRUE(second.CreateEx(frame.get(), TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                CRect(2, 2, 2, 2), AFX_IDW_CONTROLBAR_FIRST + 40));
    // This style is a different bit from the one a load sets. The equality at the end would fail
    // if loading merely added its own bit.
    second.SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    EXPECT_FALSE(second.LoadToolBar(999)) << "a missing resource";
    EXPECT_EQ(CRect(2, 2, 2, 2), second.GetBorders()) << "a failed load changes nothing";
    ASSERT_TRUE(second.LoadToolBar(IDR_XPBAR));
    EXPECT_EQ(TBSTYLE_EX_DRAWDDARROWS, second.SendMessage(TB_GETEXTENDEDSTYLE));
}

TEST(CToolBarXP, InsertControlPutsAPlaceholderAtTheIndexOrAtTheEnd)
{
    OpenXPFrame frame;
    CToolBarXP& bar = frame->m_wndToolBar;
    struct Case {
        const char* label;
        int index;
        int width;
        UINT id;
        int expectedIndex; // -1: the last button
    } cases[] = {
        {"-1 appends", -1, 30, 4001, -1},
        {"within the buttons", 2, 40, 4002, 2},
        {"at the count appends", -2, 45, 4003, -1}, // -2: the count itself, read at the time
        {"beyond the count appends", 99, 50, 4004, -1},
    };
    // Keeps every control's object alive after its own iteration, because its placeholder stays in
    // the bar for the cases that follow.
    std::vector<std::unique_ptr<CWnd>> controls;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto control = std::make_unique<CWnd>();
        ASSERT_TRUE(control->CreateEx(0, nullptr, L"", WS_CHILD, CRect(0, 0, c.width, 20), &bar, c.id));
        // Read before the insertion, so it is also the index an appended button gets. With the
        // frame's 11 buttons, the first case lands at 11, the second at 2, the third asks for 13
        // and gets it, and the fourth asks for 99 and gets 14.
        const int count = bar.GetCount();
        // Cleared each time, so that the check below proves this insertion set the flag and not an
        // earlier one.
        bar.m_bDelayedButtonLayout = FALSE;
        ASSERT_TRUE(bar.InsertControl(c.index == -2 ? count : c.index, control.get()));
        EXPECT_TRUE(bar.m_bDelayedButtonLayout) << "the next paint lays the bar out";
        ASSERT_EQ(count + 1, bar.GetCount());
        const TBBUTTON button = ButtonAt(bar, c.expectedIndex == -1 ? count : c.expectedIndex);
        // A separator has no image: the control reads iBitmap as its width in pixels.
        EXPECT_EQ(c.width, button.iBitmap) << "the placeholder is as wide as the control";
        EXPECT_EQ(static_cast<int>(c.id), button.idCommand);
        EXPECT_EQ(TBSTYLE_SEP, button.fsStyle);
        // iString is unsigned, hence the cast before comparing with -1.
        EXPECT_EQ(-1, static_cast<INT_PTR>(button.iString));
        controls.push_back(std::move(control));
    }
    EXPECT_FALSE(bar.InsertControl(0, nullptr));
}

// Vertical: the combo box is hidden and its placeholder takes no room. Horizontal again: the
// combo box is shown in its placeholder, 1 pixel inside it on every side.
TEST(CToolBarXP, AnEmbeddedComboBoxHidesInAVerticalDockAndReturnsToItsPlaceholder)
{
    OpenXPFrame frame;
    CToolBarXP& bar = frame->m_wndToolBar;
    CComboBoxXP& combo = frame->m_wndCombo;
    // Found by the combo box's own identifier, which InsertControl gave to the placeholder. The
    // index holds for the whole test, since docking hides the placeholder but does not remove it.
    const int placeholder = bar.CommandToIndex(IDC_XP_COMBO);
    auto expectInPlaceholder = [&](const char* state) {
        SCOPED_TRACE(state);
        EXPECT_TRUE(combo.IsWindowVisible());
        EXPECT_FALSE(ButtonAt(bar, placeholder).fsState & TBSTATE_HIDDEN);
        CRect place;
        bar.GetItemRect(placeholder, &place);
        place.DeflateRect(1, 1);
        const CRect at = RectInParent(combo);
        // Position and width are what the placeholder determines; a drop-down combo box works out
        // its closed height itself.
        EXPECT_EQ(place.left, at.left);
        EXPECT_EQ(place.top, at.top);
        EXPECT_EQ(place.Width(), at.Width());
    };
    expectInPlaceholder("docked at the top");
    CRect horizontal;
    bar.GetWindowRect(&horizontal);

    // The order matters: the bar changes sides, the frame lays itself out, and pending work runs
    // before any rectangle or state is read.
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    frame->RecalcLayout();
    PumpFramework();
    // RDW_UPDATENOW makes the painting happen before the call returns, and RDW_FRAME with
    // RDW_ALLCHILDREN takes in the bars and their non-client areas, so the snapshot shows the
    // finished layout.
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveSnapshot(snapshot::Image::OfWindow(*frame.get()), "vertical");
    EXPECT_FALSE(combo.IsWindowVisible());
    EXPECT_TRUE(ButtonAt(bar, placeholder).fsState & TBSTATE_HIDDEN);
    CRect vertical, lastButton;
    bar.GetWindowRect(&vertical);
    // Colour is the last button still visible, because the only one after it is the hidden
    // placeholder. If that were still laid out, the gap measured below would be larger than 2
    // pixels.
    bar.GetItemRect(bar.CommandToIndex(ID_XP_COLOUR), &lastButton);
    EXPECT_GT(vertical.Height(), vertical.Width()) << "the bar stands";
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_LE(client.bottom - lastButton.bottom, 2) << "no room below the last button for the hidden control";

    // Going back to the top checks that hiding is undone on both sides: the window is shown and
    // the placeholder loses TBSTATE_HIDDEN.
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    frame->RecalcLayout();
    PumpFramework();
    expectInPlaceholder("docked at the top again");
}

// Docked: the face colour and the gripper. Floating: the border in the face colour too, with no
// gripper, and nothing of what was there before left unpainted.
TEST(CToolBarXP, PaintsItsNonClientAreaDockedAndFloating)
{
    OpenXPFrame frame;
    CToolBarXP& bar = frame->m_wndToolBar;
    constexpr COLORREF kMarker = RGB(255, 0, 255);
    auto repaintFrameOver = [&](const char* state) {
        HDC dc = ::GetWindowDC(bar);
        CRect window;
        bar.GetWindowRect(&window);
        CDCHandle(dc).FillSolidRect(0, 0, window.Width(), window.Height(), kMarker);
        ::ReleaseDC(bar, dc);
        bar.SendMessage(WM_NCPAINT, 1);
        snapshot::Image image = snapshot::Image::OfWindow(bar);
        SaveSnapshot(image, state);
        return image;
    };
    snapshot::Image docked = repaintFrameOver("docked");
    ExpectPixels(docked, {{"face", 0, 0, kBtnFace}, {"gripper", 2, 1, kBtnShadow}, {"gripper", 4, 1, kBtnShadow}});

    frame->FloatControlBar(&bar, CPoint(HostWindow::kLeft + 100, HostWindow::kTop + 350));
    PumpFramework();
    ASSERT_TRUE(bar.IsFloating());
    CRect window, client;
    bar.GetWindowRect(&window);
    bar.GetClientRect(&client);
    ASSERT_GT(window.Width(), client.Width()) << "the floating bar keeps a non-client border";
    snapshot::Image floating = repaintFrameOver("floating");
    // Every pixel around the client is repainted, and the XP gripper's lines are not there.
    CRect inside = client;
    bar.ClientToScreen(&inside);
    inside.OffsetRect(-window.left, -window.top);
    int unpainted = 0;
    for (int y = 0; y < floating.Height(); ++y)
        for (int x = 0; x < floating.Width(); ++x)
            unpainted += !inside.PtInRect(CPoint(x, y)) && floating.Pixel(x, y) == kMarker;
    EXPECT_EQ(0, unpainted) << "pixels of the border left unpainted";
    for (int x : {2, 4})
        EXPECT_NE(kBtnShadow, floating.Pixel(x, 1)) << "no gripper line at x = " << x;
    ExpectPixels(floating, {{"border", 0, 0, kBtnFace}});
    // As the small frame shows it on screen.
    CWnd* small = bar.GetParentFrame();
    small->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveSnapshot(snapshot::Image::OfWindow(*small), "floating frame");
}

// The identifier as WM_COMMAND's 16-bit field carries it, for identifiers on both sides of 0x8000.
TEST(CToolBarXP, DropDownCommandIsTheIdentifierNegatedIn16Bits)
{
    struct Case {
        UINT button, command;
    } cases[] = {{1, 0xFFFF}, {0x7FFF, 0x8001}, {0x8000, 0x8000}, {0x8001, 0x7FFF},
                 {32775, 32761}, {ID_XP_COLOUR, 0x10000 - ID_XP_COLOUR}, {0xFFFF, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.command, CToolBarXP::DropDownCommand(c.button)) << c.button;
    static_assert(CToolBarXP::DropDownCommand(32775) == 32761, "usable where a constant is needed");
}

TEST(CToolBarXP, TheDropDownArrowSendsTheNegatedCommandToTheFrame)
{
    for (XPFrame::Placement placement : {XPFrame::Docked, XPFrame::NotDocked}) {
        SCOPED_TRACE(placement == XPFrame::Docked ? "in a dock bar" : "in no dock bar");
        ParkMouse();
        OpenXPFrame frame(placement);
        CToolBarXP& bar = frame->m_wndToolBar;
        const CRect colour = ItemRect(bar, ID_XP_COLOUR);
        MoveMouse(bar, POINT{colour.right - 5, colour.top + 11});
        LeftButton(true);
        LeftButton(false);
        PumpFramework();
        EXPECT_EQ(std::vector<UINT>{CToolBarXP::DropDownCommand(ID_XP_COLOUR)}, frame->commands);

        // The main part is a plain button.
        frame->commands.clear();
        MoveMouse(bar, POINT{colour.left + 8, colour.top + 11});
        LeftButton(true);
        LeftButton(false);
        PumpFramework();
        EXPECT_EQ(std::vector<UINT>{ID_XP_COLOUR}, frame->commands);
        ParkMouse();

        // What the toolbar is told: default handling once the command was taken, else the button
        // is treated as pressed.
        for (UINT id : {ID_XP_COLOUR, ID_XP_NEW}) {
            NMTOOLBARW notify = {};
            notify.hdr = {bar.GetSafeHwnd(), static_cast<UINT_PTR>(bar.GetDlgCtrlID()), TBN_DROPDOWN};
            notify.iItem = static_cast<int>(id);
            const LRESULT answer = ::SendMessageW(::GetParent(bar), WM_NOTIFY, notify.hdr.idFrom,
                                                  reinterpret_cast<LPARAM>(&notify));
            EXPECT_EQ(id == ID_XP_COLOUR ? TBDDRET_DEFAULT : TBDDRET_TREATPRESSED, answer) << id;
        }
    }
}

// The host answers the drop-down with TrackPopupMenu: the popup hangs under the button, which
// is marked open for exactly as long as the popup is up; the popup's frame leaves a seam under
// the button.
TEST(CToolBarXP, TrackPopupMenuMarksTheButtonOpenWhileThePopupHangsFromIt)
{
    ParkMouse();
    OpenXPFrame frame;
    CToolBarXP& bar = frame->m_wndToolBar;
    HMENU menu = ::CreatePopupMenu();
    // Wider than the button, so that the seam ends inside the popup's frame.
    for (const wchar_t* text : {L"Red thread", L"Green thread", L"Blue thread"})
        ::AppendMenuW(menu, MF_STRING, 100 + ::GetMenuItemCount(menu), text);
    CMenuXP::InitializeHook();
    CMenuXP::SetXPLookNFeel(frame.get(), true);
    CMenuXP::SetXPLookNFeel(frame.get(), menu);
    auto isOpen = [&] { return (bar.SendMessage(TB_GETSTATE, ID_XP_COLOUR) & TBSTATE_MARKED) != 0; };

    const CRect button = ItemRect(bar, ID_XP_COLOUR);
    CRect screenButton = button;
    bar.ClientToScreen(&screenButton);
    bool openBefore = true, openDuring = false, openAfter = true, idled = false;
    frame->onColourDropDown = [&] {
        openBefore = isOpen();
        bar.TrackPopupMenu(ID_XP_COLOUR, menu);
        openAfter = isOpen();
    };
    frame->onMenuIdle = [&] {
        idled = true;
        openDuring = isOpen();
        snapshot::Image barImage = snapshot::Image::OfClient(bar);
        SaveSnapshot(barImage, "toolbar");
        ExpectPixels(barImage, {{"open outline", button.left, button.top, k3DDkShadow},
                                {"outline bottom", button.left + 5, button.bottom - 1, k3DDkShadow},
                                {"no fill", button.left + 1, button.top + 1, kBar}});
        HWND popup = ::FindWindowW(L"#32768", nullptr);
        CRect at;
        ::GetWindowRect(popup, &at);
        EXPECT_EQ(screenButton.left, at.left);
        EXPECT_EQ(screenButton.bottom - 1, at.top) << "the popup's top row is the button's last";
        snapshot::Image popupImage = snapshot::Image::OfWindow(popup);
        SaveSnapshot(popupImage, "popup");
        const int w = button.Width();
        ExpectPixels(popupImage, {{"frame corner", 0, 0, k3DDkShadow},
                                  {"seam start", 1, 0, kBar},
                                  {"seam end", w - 2, 0, kBar},
                                  {"frame after the seam", w - 1, 0, k3DDkShadow}});
        ::EndMenu();
    };
    MoveMouse(bar, POINT{button.right - 5, button.top + 11});
    LeftButton(true);
    LeftButton(false);
    PumpFramework();
    EXPECT_TRUE(idled) << "the popup was up";
    EXPECT_FALSE(openBefore);
    EXPECT_TRUE(openDuring);
    EXPECT_FALSE(openAfter);
    EXPECT_FALSE(isOpen());
    CMenuXP::UninitializeHook();
    ::DestroyMenu(menu);
    ParkMouse();
}

// The button's tip goes as its popup opens, and does not stand above the popup.
TEST(CToolBarXP, TheTipOfADropDownButtonGoesWhenItsPopupOpens)
{
    // The arrow clicked with the tip already up, and clicked at once, before the tip's delay ran
    // out: a tip the last move scheduled must not come up over the popup either.
    const struct {
        const char* label;
        bool tipShownFirst;
    } cases[] = {{"tip shown before the click", true}, {"clicked before the tip's delay", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ParkMouse();
        OpenXPFrame frame(XPFrame::Docked, CBRS_TOOLTIPS);
        CToolBarXP& bar = frame->m_wndToolBar;
        const HWND tip = reinterpret_cast<HWND>(bar.SendMessage(TB_GETTOOLTIPS));
        ASSERT_NE(nullptr, tip);
        HMENU menu = ::CreatePopupMenu();
        ::AppendMenuW(menu, MF_STRING, 100, L"Red thread");
        const CRect button = ItemRect(bar, ID_XP_COLOUR);
        MoveMouse(bar, POINT{button.right - 5, button.top + 11});
        MoveMouse(bar, POINT{button.right - 6, button.top + 11});
        if (c.tipShownFirst)
            ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(tip) != FALSE; })) << "the tip shows over the button";

        bool idled = false, tipDuring = true;
        frame->onColourDropDown = [&] { bar.TrackPopupMenu(ID_XP_COLOUR, menu); };
        frame->onMenuIdle = [&] {
            idled = true;
            // The hand moves a little over the button, and rests long enough for the tip's delays
            // (half a second): two seconds, as the tip would have shown by then.
            MoveMouse(bar, POINT{button.right - 7, button.top + 12});
            tipDuring = PumpUntil([&] { return ::IsWindowVisible(tip) != FALSE; }, 2000);
            ::EndMenu();
        };
        LeftButton(true);
        LeftButton(false);
        PumpFramework();
        EXPECT_TRUE(idled) << "the popup was up";
        EXPECT_FALSE(tipDuring) << "the tip stood above the open popup";
        ::DestroyMenu(menu);
        ParkMouse();
    }
}

} // namespace
