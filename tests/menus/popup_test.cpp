// popup_test.cpp -- real popup menus under the hook: subclassing and its undoing, the frame, the
// shadow over what lies underneath, painting once per size, the seam, unmarked owners and the
// hook's reference count.
//
// Wine never sends 0x01E2, WM_PRINT or WM_SHOWWINDOW to popup menus; those paths are tested by
// sending the messages by hand to a real popup.
#include "menu_owner.h"

namespace {

using namespace menu_test;
using gui_test::NamedPixel;

// Checks the menu engine on popup windows that are really open. The fixture installs the hook and
// prepares one menu; each test opens it through the owner window and passes steps that run inside
// the menu loop. Those steps copy window state and pixels into locals of the test, because the
// popup is gone once TrackPopup returns, and most expectations are checked afterwards on the
// copies. Expected shadow colours are computed from the pattern the owner paints, so the popup has
// to lie over the owner.
constexpr COLORREF kDkShadow = gui_test::k3DDkShadow;
constexpr UINT kMenuPrepareMessage = 0x01E2;
// Inside the owner, which starts at (100, 80) and measures 500 x 400, so the shadow falls on the
// known pattern.
const POINT kPopupAt = {150, 120};

class RealPopup : public ::testing::Test {
protected:
    // The engine's state is static and outlives a test. The hook's reference count rises to one
    // here and TearDown takes it back; the menu bar item is emptied so that no button set by an
    // earlier test leaves a seam in the frame.
    void SetUp() override
    {
        CMenuXP::InitializeHook();
        CRect none;
        CMenuXP::SetMRUMenuBarItem(none);
        CMenuXP::SetXPLookNFeel(nullptr, m_menu, true, false);
    }
    void TearDown() override { CMenuXP::UninitializeHook(); }

    // The popup showing m_menu, its place on the screen and its pixels.
    struct Shown {
        HWND hwnd = nullptr;
        CRect rect;
        snapshot::Image image;
    };
    // Works only while the menu is open, so it is called from a step. Without a popup for the menu
    // the handle stays null, which the tests check before they trust the pixels.
    Shown Look(HMENU menu) const
    {
        Shown shown;
        shown.hwnd = PopupWindowOf(menu);
        GetWindowRect(shown.hwnd, &shown.rect);
        shown.image = snapshot::Image::OfWindow(shown.hwnd);
        return shown;
    }

    // The shadow pixel at a window point of the popup, over what the owner shows there.
    static NamedPixel ShadowAt(const char* name, const Shown& shown, int x, int y, int percent)
    {
        // The pattern is defined on the screen, so the window point is moved by the popup's
        // position. The percentage is the brightness that remains, and 0 stands for no shadow:
        // over (90, 120, 160), 78 expects (70, 93, 124) while 0 expects the colour unchanged.
        const COLORREF under = MenuOwner::PatternAt(shown.rect.left + x, shown.rect.top + y);
        return {name, x, y, percent ? Shaded(under, percent) : under};
    }

    MenuOwner m_owner;
    Menu m_menu{{{301, L"&Open\tCtrl+O"}, {302, L"Save &As..."}, {0, nullptr}, {303, L"E&xit"}}};
};

TEST_F(RealPopup, IsSubclassedFramedAndShadowedOverWhatLiesUnderneath)
{
    Shown shown;
    bool subclassed = false, recorded = false;
    CRect client;
    m_owner.TrackPopup(m_menu, kPopupAt, {[&] {
                           shown = Look(m_menu);
                           // The saved procedure alone would not prove a subclass; the window's
                           // current procedure must also differ from it.
                           subclassed = PreviousProcedure(shown.hwnd) != nullptr &&
                                        GetWindowLongPtrW(shown.hwnd, GWLP_WNDPROC) !=
                                            reinterpret_cast<LONG_PTR>(PreviousProcedure(shown.hwnd));
                           CWndMenuXP* record = nullptr;
                           recorded = MenuXPState::ms_WndMenus.Lookup(shown.hwnd, record) && record;
                           GetClientRect(shown.hwnd, &client);
                       }});
    ASSERT_TRUE(m_owner.StepsRan());
    ASSERT_TRUE(shown.hwnd);
    gui_test::SaveSnapshot(shown.image, "popup");
    EXPECT_TRUE(subclassed);
    EXPECT_TRUE(recorded);
    EXPECT_EQ(kPopupAt.y - 1, shown.rect.top) << "moved up by one pixel";
    // The last four columns and rows belong to the shadow. In a window 164 wide the frame's right
    // edge is column 159, which is w - 5, and the shadow takes columns 160 to 163.
    EXPECT_EQ(shown.rect.Width() - 4, client.Width()) << "room for the shadow";
    EXPECT_EQ(shown.rect.Height() - 4, client.Height());

    const int w = shown.rect.Width(), h = shown.rect.Height();
    gui_test::ExpectPixels(shown.image, {
                                            {"frame top-left", 0, 0, kDkShadow},
                                            {"frame top-right", w - 5, 0, kDkShadow},
                                            {"frame bottom-right", w - 5, h - 5, kDkShadow},
                                            {"frame bottom-left", 0, h - 5, kDkShadow},
                                            {"inner ring", 1, 1, kBackground},
                                            {"inner ring, second pixel", 2, 2, kBackground},
                                            {"inner ring bottom-right", w - 7, h - 7, kBackground},
                                            {"first item's icon band", 10, 12, kBand},
                                            {"first item's background", 40, 5, kBackground},
                                        });
    // The shadow is darkest next to the frame, 78 percent, and fades to 93 at the outer edge. It
    // also starts a little way along each side: at row 4 the inner column is only at 93, and at
    // row 5 the outermost column still shows the plain pattern, as the corners do.
    gui_test::ExpectPixels(shown.image, {
                                            ShadowAt("right edge, inner column", shown, w - 4, h / 2, 78),
                                            ShadowAt("right edge, outer column", shown, w - 1, h / 2, 93),
                                            ShadowAt("right edge starts light", shown, w - 4, 4, 93),
                                            ShadowAt("right-top corner untouched", shown, w - 1, 3, 0),
                                            ShadowAt("outer column's softened start", shown, w - 1, 5, 0),
                                            ShadowAt("bottom edge, inner row", shown, w / 2, h - 4, 78),
                                            ShadowAt("bottom edge, outer row", shown, w / 2, h - 1, 93),
                                            ShadowAt("bottom-left corner untouched", shown, 3, h - 1, 0),
                                            ShadowAt("bottom start, softened", shown, 4, h - 2, 0),
                                            ShadowAt("bottom start", shown, 4, h - 3, 93),
                                            ShadowAt("bottom-right corner untouched", shown, w - 1, h - 1, 0),
                                        });
    EXPECT_FALSE(IsWindow(shown.hwnd)) << "Wine destroys each popup when it closes";
    EXPECT_EQ(0, MenuXPState::ms_WndMenus.GetCount()) << "the record went with its window";
}

// Uses marker pixels to tell whether painting took place: they must survive a WM_NCPAINT at the
// same size, and the one on the frame must be gone after a change of size.
TEST_F(RealPopup, FrameAndShadowArePaintedOncePerSize)
{
    // Can't be mistaken for the background: the pattern's red stays below 240 and its green is at
    // least 60.
    constexpr COLORREF kMarker = RGB(255, 0, 128);
    Shown before, after, resized;
    m_owner.TrackPopup(m_menu, kPopupAt,
                       {[&] {
                            before = Look(m_menu);
                            const int w = before.rect.Width(), h = before.rect.Height();
                            HDC dc = GetWindowDC(before.hwnd);
                            SetPixel(dc, w - 2, h / 2, kMarker); // in the shadow
                            SetPixel(dc, w / 2, h - 5, kMarker); // on the frame's bottom edge
                            ReleaseDC(before.hwnd, dc);
                            // A wParam of 1 asks for the whole non-client area, so both markers
                            // lie in what is to be painted.
                            SendMessageW(before.hwnd, WM_NCPAINT, 1, 0);
                            after = Look(m_menu);
                            // The popup adds room for its shadow to any new size.
                            SetWindowPos(before.hwnd, nullptr, 0, 0, w + 6 - 4, h - 4,
                                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                        },
                        [&] { resized = Look(m_menu); }});
    ASSERT_TRUE(m_owner.StepsRan());
    const int w = before.rect.Width(), h = before.rect.Height();
    gui_test::ExpectPixels(after.image, {{"shadow not painted again", w - 2, h / 2, kMarker},
                                         {"frame not painted again", w / 2, h - 5, kMarker}});
    gui_test::SaveSnapshot(resized.image, "resized");
    ASSERT_EQ(w + 6, resized.rect.Width()) << "a new size, with room for the shadow";
    ASSERT_EQ(h, resized.rect.Height());
    gui_test::ExpectPixels(resized.image, {{"frame at the new right edge", w + 6 - 5, 0, kDkShadow},
                                           {"frame's bottom edge painted again", w / 2, h - 5, kDkShadow}});
}

TEST_F(RealPopup, AnUnmarkedForegroundWindowLeavesPopupsInTheSystemLook)
{
    // Only the owner's mark is removed. The hook stays installed and the menu stays prepared, so
    // the system look can come only from the unmarked window, which TrackPopup brings to the
    // foreground.
    CMenuXP::SetXPLookNFeel(m_owner.Wnd(), false);
    Shown shown;
    CRect client;
    m_owner.TrackPopup(m_menu, kPopupAt, {[&] {
                           shown = Look(m_menu);
                           GetClientRect(shown.hwnd, &client);
                       }});
    ASSERT_TRUE(shown.hwnd);
    gui_test::SaveSnapshot(shown.image, "system-look");
    EXPECT_EQ(nullptr, PreviousProcedure(shown.hwnd));
    EXPECT_EQ(0, MenuXPState::ms_WndMenus.GetCount());
    EXPECT_EQ(kPopupAt.y, shown.rect.top);
    EXPECT_EQ(shown.rect.Width(), client.Width()) << "no room taken for a shadow";
    // Wine's flat menus frame the client in COLOR_BTNSHADOW.
    gui_test::ExpectPixels(shown.image, {{"the system's frame", 0, 0, gui_test::kBtnShadow}});
}

// Both releases happen inside the step, while the popup is open, because the last one has to
// restore a live window. SetUp made the first InitializeHook call and this test makes the second,
// so the first release must leave the popup subclassed.
TEST_F(RealPopup, UninitializeHookBalancesEachInitializeAndTheLastRestoresThePopups)
{
    CMenuXP::InitializeHook(); // two now
    HHOOK hook = MenuXPState::ms_hHook;
    HWND popup = nullptr;
    WNDPROC previous = nullptr;
    bool stillSubclassed = false;
    LONG_PTR restoredProcedure = 0;
    m_owner.TrackPopup(m_menu, kPopupAt, {[&] {
                           popup = PopupWindowOf(m_menu);
                           // Read while the popup is still subclassed; the window's procedure must
                           // equal it after the last release.
                           previous = PreviousProcedure(popup);
                           CMenuXP::UninitializeHook();
                           stillSubclassed = PreviousProcedure(popup) != nullptr;
                           CMenuXP::UninitializeHook();
                           restoredProcedure = GetWindowLongPtrW(popup, GWLP_WNDPROC);
                       }});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(previous);
    EXPECT_TRUE(hook);
    EXPECT_TRUE(stillSubclassed) << "one call still unbalanced";
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(previous), restoredProcedure) << "the last call restores the popup";
    EXPECT_EQ(0, MenuXPState::ms_WndMenus.GetCount());
    EXPECT_EQ(nullptr, MenuXPState::ms_hHook);
    EXPECT_EQ(0u, MenuXPState::ms_nHookRefs);

    // The count is unsigned, so going below zero would show up as a huge number.
    CMenuXP::UninitializeHook(); // once too often: nothing happens
    EXPECT_EQ(0u, MenuXPState::ms_nHookRefs);
    // TearDown releases the hook once more, so the test has to end with a count of one.
    CMenuXP::InitializeHook(); // balanced by TearDown
    EXPECT_TRUE(MenuXPState::ms_hHook) << "a fresh call installs the hook again";
    EXPECT_EQ(1u, MenuXPState::ms_nHookRefs);
}

TEST_F(RealPopup, PrintShowWindowAndPrepareMessagesSentByHand)
{
    constexpr COLORREF kMarker = RGB(255, 0, 128);
    Shown shown;
    snapshot::Image printed, printedWithoutItems, repainted;
    BYTE countBefore = 0, countAfter = 0, countAfterEmpty = 0;
    bool unsubclassed = false, resubclassed = false;
    LONG_PTR procedureAfterHide = 0;
    WNDPROC previous = nullptr;
    HHOOK sentHookBeforeHide = nullptr, sentHookAfterHide = nullptr;
    m_owner.TrackPopup(
        m_menu, kPopupAt, {[&] {
            shown = Look(m_menu);
            const int w = shown.rect.Width(), h = shown.rect.Height();
            // A toolbar button whose popup hangs from it.
            CRect button(shown.rect.left + 10, shown.rect.top - 20, shown.rect.left + 50, shown.rect.top + 1);
            CMenuXP::SetMRUMenuBarItem(button);

            printed = snapshot::Image(w, h);
            CDCHandle(printed.DC()).FillSolidRect(0, 0, w, h, kMarker);
            countBefore = MenuXPState::ms_nDrawCount;
            SendMessageW(shown.hwnd, WM_PRINT, reinterpret_cast<WPARAM>(printed.DC()), PRF_CLIENT | PRF_NONCLIENT);
            countAfter = MenuXPState::ms_nDrawCount;
            printedWithoutItems = snapshot::Image(w, h);
            CDCHandle(printedWithoutItems.DC()).FillSolidRect(0, 0, w, h, kMarker);
            SendMessageW(shown.hwnd, WM_PRINT, reinterpret_cast<WPARAM>(printedWithoutItems.DC()), PRF_NONCLIENT);
            countAfterEmpty = MenuXPState::ms_nDrawCount;

            previous = PreviousProcedure(shown.hwnd);
            sentHookBeforeHide = MenuXPState::ms_hSentMessageHook;
            SendMessageW(shown.hwnd, WM_SHOWWINDOW, FALSE, 0);
            sentHookAfterHide = MenuXPState::ms_hSentMessageHook;
            unsubclassed = PreviousProcedure(shown.hwnd) == nullptr && MenuXPState::ms_WndMenus.GetCount() == 0;
            procedureAfterHide = GetWindowLongPtrW(shown.hwnd, GWLP_WNDPROC);

            SendMessageW(shown.hwnd, kMenuPrepareMessage, 0, 0);
            resubclassed = PreviousProcedure(shown.hwnd) == previous && MenuXPState::ms_WndMenus.GetCount() == 1;
            HDC dc = GetWindowDC(shown.hwnd);
            SetPixel(dc, w - 2, h / 2, kMarker);
            ReleaseDC(shown.hwnd, dc);
            SendMessageW(shown.hwnd, WM_NCPAINT, 1, 0);
            repainted = snapshot::Image::OfWindow(shown.hwnd);
        }});
    ASSERT_TRUE(shown.hwnd);
    const int w = shown.rect.Width(), h = shown.rect.Height();
    gui_test::SaveSnapshot(printed, "printed");

    EXPECT_NE(countBefore, countAfter) << "the print drew the items";
    gui_test::ExpectPixels(printed, {
                                        {"frame", 0, h / 2, kDkShadow},
                                        {"frame under the button, left of the seam", 6, 0, kDkShadow},
                                        {"seam from the button's left - 3", 7, 0, kBand},
                                        {"seam up to the button's right - 5", 44, 0, kBand},
                                        {"frame after the seam", 45, 0, kDkShadow},
                                        {"inner ring", 1, h / 2, kBackground},
                                        ShadowAt("shadow from the snapshot", shown, w - 4, h / 2, 78),
                                        ShadowAt("outer shadow from the snapshot", shown, w - 1, h / 2, 93),
                                        ShadowAt("corner copied from the snapshot", shown, w - 1, 2, 0),
                                        ShadowAt("bottom corner copied", shown, 1, h - 1, 0),
                                    });
    EXPECT_EQ(countAfter, countAfterEmpty) << "nothing drawn without PRF_CLIENT";
    gui_test::ExpectPixels(printedWithoutItems, {{"no seam when no items were drawn", 20, 0, kDkShadow},
                                                 {"the frame all the same", 0, h / 2, kDkShadow}});

    EXPECT_TRUE(unsubclassed) << "WM_SHOWWINDOW(FALSE) undoes the subclass";
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(previous), procedureAfterHide);
    EXPECT_TRUE(resubclassed) << "0x01E2 subclasses the popup again";
    // Every sent message is looked at only while a hidden popup may come back.
    EXPECT_EQ(nullptr, sentHookBeforeHide) << "popups are found at their creation";
    EXPECT_NE(nullptr, sentHookAfterHide) << "a hidden popup is watched for 0x01E2";
    EXPECT_EQ(nullptr, MenuXPState::ms_hSentMessageHook) << "until its window is destroyed";
    gui_test::SaveSnapshot(repainted, "repainted");
    gui_test::ExpectPixels(repainted, {{"a new record paints its frame", w / 2, h - 5, kDkShadow}});
    EXPECT_NE(gui_test::ColourText(kMarker), gui_test::ColourText(repainted.Pixel(w - 2, h / 2)))
        << "and its shadow anew";
}

// A procedure another party put on the popup after ours stays the window's when the record
// goes, and messages still reach the system's popup procedure through ours, which then only
// passes them on: no room is taken for a shadow any more.
WNDPROC g_beneath = nullptr;
int g_seenOnTop = 0;

LRESULT CALLBACK ProcedureOnTop(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_seenOnTop;
    return CallWindowProcW(g_beneath, hwnd, message, wParam, lParam);
}

TEST_F(RealPopup, ARecordGoingLeavesAProcedurePutOnTopOfItsOwn)
{
    HWND popup = nullptr;
    LONG_PTR procedureAfterHide = 0;
    bool recordGone = false;
    int seenAfterHide = 0;
    RECT withRecord = {0, 0, 100, 100}, without = {0, 0, 100, 100};
    m_owner.TrackPopup(m_menu, kPopupAt, {[&] {
                           popup = PopupWindowOf(m_menu);
                           g_seenOnTop = 0;
                           g_beneath = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                               popup, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProcedureOnTop)));
                           SendMessageW(popup, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&withRecord));
                           SendMessageW(popup, WM_SHOWWINDOW, FALSE, 0); // the record goes
                           procedureAfterHide = GetWindowLongPtrW(popup, GWLP_WNDPROC);
                           recordGone = MenuXPState::ms_WndMenus.GetCount() == 0;
                           const int before = g_seenOnTop;
                           SendMessageW(popup, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&without));
                           seenAfterHide = g_seenOnTop - before;
                       }});
    ASSERT_TRUE(m_owner.StepsRan());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(recordGone);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(ProcedureOnTop), procedureAfterHide) << "not cut off";
    EXPECT_EQ(1, seenAfterHide);
    EXPECT_EQ(without.right - 4, withRecord.right) << "the shadow's room only while the record lives";
    EXPECT_EQ(without.bottom - 4, withRecord.bottom);
}
} // namespace
