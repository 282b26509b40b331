// menu_bar_test.cpp -- a window's menu bar in the XP look, opened from the keyboard (F10 or Alt,
// then Down, typed with SendInput): the opened item, the seam joining it to its popup, and a
// submenu opening elsewhere with its full frame; on a plain popup window and on a framework
// frame with a caption and sizing borders.
#include "menu_owner.h"

#include <framework/framework.h>

#include <memory>

namespace {

using namespace menu_test;

constexpr COLORREF kDkShadow = gui_test::k3DDkShadow;

struct MenuBar {
    HMENU recent, file, edit, bar;
};

MenuBar MakeMenuBar()
{
    MenuBar menus;
    menus.recent = Menu({{401, L"&1 one.dsn"}, {402, L"&2 two.dsn"}}).Detach();
    menus.file =
        Menu({{0, L"&Recent", 0, 0, menus.recent}, {403, L"&Open\tCtrl+O"}, {0, nullptr}, {404, L"E&xit"}}).Detach();
    menus.edit = Menu({{405, L"&Undo\tCtrl+Z"}}).Detach();
    menus.bar = Menu({{0, L"&File", 0, 0, menus.file}, {0, L"&Edit", 0, 0, menus.edit}}, true).Detach();
    return menus;
}

// A marked framework frame with the menu bar, at the owner's place: its menu messages go to
// CMenuXP and its menu loops run a test's steps.
class BarFrame : public CFrameWnd {
public:
    static BarFrame* Open(HMENU bar)
    {
        auto* frame = new BarFrame;
        if (!frame->Create(nullptr, L"menu bar frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CRect(MenuOwner::kLeft, MenuOwner::kTop, MenuOwner::kLeft + MenuOwner::kWidth,
                                 MenuOwner::kTop + MenuOwner::kHeight)))
            return nullptr; // deleted itself
        ::SetMenu(*frame, bar);
        CMenuXP::SetXPLookNFeel(frame, true);
        frame->UpdateWindow();
        return frame;
    }

    MenuLoop m_loop{m_hWnd};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_loop.Handle(message, wParam) ? 0 : CFrameWnd::WindowProc(message, wParam, lParam);
    }
    void OnMeasureItem(int, MEASUREITEMSTRUCT* measure) override { CMenuXP::OnMeasureItem(measure); }
    void OnDrawItem(int, DRAWITEMSTRUCT* draw) override { CMenuXP::OnDrawItem(draw, m_hWnd); }
    LRESULT OnMenuChar(UINT ch, UINT flags, CMenu* menu) override
    {
        return CMenuXP::OnMenuChar(menu->GetSafeHmenu(), ch, flags);
    }
};

struct BarCase {
    const char* name;
    WORD key;   // VK_F10 or VK_MENU
    bool frame; // a framework frame, else a plain popup window
};

class MenuBarTest : public ::testing::TestWithParam<BarCase> {
protected:
    void SetUp() override
    {
        CMenuXP::InitializeHook();
        CRect none;
        CMenuXP::SetMRUMenuBarItem(none);
        if (GetParam().frame) {
            m_frame = BarFrame::Open(m_menus.bar);
            ASSERT_TRUE(m_frame);
            m_hwnd = m_frame->GetSafeHwnd();
        } else {
            m_owner = std::make_unique<MenuOwner>(m_menus.bar);
            m_hwnd = m_owner->Hwnd();
        }
        CWnd* wnd = CWnd::FromHandle(m_hwnd);
        CMenuXP::UpdateMenuBar(wnd);
        for (HMENU popup : {m_menus.file, m_menus.recent, m_menus.edit})
            CMenuXP::SetXPLookNFeel(wnd, popup, true, false);
        DrawMenuBar(m_hwnd);
        gui_test::PumpMessages();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->DestroyWindow(); // deletes itself
        m_owner.reset();
        gui_test::PumpMessages();
        CMenuXP::UninitializeHook();
    }

    MenuLoop& Loop() { return m_frame ? m_frame->m_loop : m_owner->Loop(); }

    MenuBar m_menus = MakeMenuBar();
    std::unique_ptr<MenuOwner> m_owner;
    BarFrame* m_frame = nullptr;
    HWND m_hwnd = nullptr;
};

TEST_P(MenuBarTest, OpenedItemJoinsItsPopupAndASubmenuKeepsItsFrame)
{
    ASSERT_TRUE(CMenuXP::IsOwnerDrawn(m_menus.bar));
    CRect item, opened, popupRect, submenuRect, window;
    snapshot::Image popup, submenu, owner;
    HWND popupWindow = nullptr;
    Loop().TrackMenuBar({GetParam().key, VK_DOWN}, {[] {}, // the popup opens once the keys are handled
                                                    [&] {
                                                        popupWindow = PopupWindowOf(m_menus.file);
                                                        GetWindowRect(popupWindow, &popupRect);
                                                        popup = snapshot::Image::OfWindow(popupWindow);
                                                        owner = snapshot::Image::OfWindow(m_hwnd);
                                                        opened = MenuXPState::ms_rcMRUMenuBarItem;
                                                        PostMessageW(popupWindow, WM_KEYDOWN, VK_RIGHT,
                                                                     0); // the first item: Recent
                                                    },
                                                    [&] {
                                                        HWND submenuWindow = PopupWindowOf(m_menus.recent);
                                                        GetWindowRect(submenuWindow, &submenuRect);
                                                        submenu = snapshot::Image::OfWindow(submenuWindow);
                                                    }});
    ASSERT_TRUE(Loop().StepsRan());
    ASSERT_TRUE(popupWindow) << "F10 or Alt, then Down, opens the first popup";
    ASSERT_TRUE(submenu.Valid()) << "Right opens the submenu";
    gui_test::SaveSnapshot(popup, "popup");
    gui_test::SaveSnapshot(owner, "menu-bar");
    gui_test::SaveSnapshot(submenu, "submenu");

    // The opened item, recorded in screen coordinates at the bar's height, less its shadow strip.
    // Its drawing rectangle is in window coordinates and is converted as client coordinates:
    // a frame's left border moves it right.
    ASSERT_TRUE(GetMenuItemRect(m_hwnd, m_menus.bar, 0, &item));
    GetWindowRect(m_hwnd, &window);
    POINT clientOrigin = {0, 0};
    ClientToScreen(m_hwnd, &clientOrigin);
    const int border = clientOrigin.x - window.left;
    EXPECT_EQ(GetParam().frame, border > 0);
    EXPECT_EQ(item.top, opened.top);
    EXPECT_EQ(item.bottom, opened.bottom);
    EXPECT_EQ(item.left + border, opened.left);
    EXPECT_EQ(item.right - 4 + border, opened.right);
    const int itemX = item.left - window.left, itemY = item.top - window.top;
    gui_test::ExpectPixels(owner, {{"opened item's frame", itemX, itemY, kDkShadow},
                                   {"opened item's band", itemX + 2, itemY + 2, kBand},
                                   {"opened item's frame, right", itemX + item.Width() - 5, itemY + 2, kDkShadow}});

    // The popup hangs from the item: its top is one pixel above the item's bottom, and its top
    // edge is open from the item's left - 3 up to its right - 5 (window coordinates).
    ASSERT_EQ(opened.bottom, popupRect.top + 1);
    const int seamStart = opened.left - popupRect.left - 3, seamEnd = opened.right - popupRect.left - 5;
    ASSERT_GT(seamEnd, 2);
    for (int x = std::max(seamStart, 0); x < seamEnd; ++x)
        gui_test::ExpectPixels(popup, {{"seam", x, 0, kBand}});
    gui_test::ExpectPixels(popup, {{"frame after the seam", seamEnd, 0, kDkShadow},
                                   {"frame further right", popupRect.Width() - 5, 0, kDkShadow},
                                   {"left frame below the seam", 0, 1, kDkShadow}});

    // The submenu opens beside its item, not under the bar item: a full frame.
    EXPECT_NE(opened.bottom, submenuRect.top + 1);
    const int w = submenuRect.Width();
    gui_test::ExpectPixels(submenu, {{"top-left", 0, 0, kDkShadow},
                                     {"top, middle", w / 2, 0, kDkShadow},
                                     {"top-right", w - 5, 0, kDkShadow},
                                     {"inner ring", w / 2, 1, kBackground}});
}

// A language switch changes the texts of owner-drawn items in place; preparing again shows them.
TEST_P(MenuBarTest, ALanguageSwitchShowsTheNewTextsOnceRePrepared)
{
    const struct {
        HMENU menu;
        int position;
        const wchar_t* text;
    } switched[] = {{m_menus.bar, 0, L"Fichier"}, {m_menus.bar, 1, L"Edition"}, {m_menus.file, 1, L"Ouvrir\tCtrl+O"}};
    for (const auto& item : switched) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<wchar_t*>(item.text);
        ASSERT_TRUE(SetMenuItemInfoW(item.menu, item.position, TRUE, &info));
    }
    CWnd* wnd = CWnd::FromHandle(m_hwnd);
    CMenuXP::UpdateMenuBar(wnd);
    CMenuXP::SetXPLookNFeel(wnd, m_menus.file, true, false);
    DrawMenuBar(m_hwnd);
    gui_test::PumpMessages();
    const snapshot::Image owner = snapshot::Image::OfWindow(m_hwnd);
    gui_test::SaveSnapshot(owner, "menu-bar-switched");
    CRect window, first;
    GetWindowRect(m_hwnd, &window);
    ASSERT_TRUE(GetMenuItemRect(m_hwnd, m_menus.bar, 0, &first));
    first.OffsetRect(-window.left, -window.top);
    EXPECT_EQ(MeasureInk(L"Fichier", false).ink.Width(), InkBounds(owner, first, gui_test::kMenuText).Width())
        << "the bar item shows its new text";

    // The popup item draws from the caption recorded for it.
    snapshot::Image item(170, 24);
    DRAWITEMSTRUCT draw = {ODT_MENU, 0, 403, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(m_menus.file),
                           item.DC(), {0, 0, 170, 24}, ItemData(m_menus.file, 1)};
    ASSERT_TRUE(CMenuXP::OnDrawItem(&draw, m_hwnd));
    const TextInk ouvrir = MeasureInk(L"Ouvrir", false);
    EXPECT_EQ(ouvrir.ink.Width(), InkBounds(item, CRect(22, 0, 90, 24), gui_test::kMenuText).Width());
}

// A new bar put on a shown window, as a language switch does, is laid out by the system as plain
// text at once; preparing it lays it out again by its items' measure, without the host redrawing it.
TEST_P(MenuBarTest, PreparingABarTheSystemLaidOutTakesTheItemsMeasure)
{
    const HMENU plain = Menu({{0, L"&Fichier", 0, 0, CreatePopupMenu()}, {0, L"Fe&n\u00eatre", 0, 0, CreatePopupMenu()}},
                             true)
                            .Detach();
    ::SetMenu(m_hwnd, plain);
    CMenuXP::UpdateMenuBar(CWnd::FromHandle(m_hwnd));
    CRect prepared, redrawn;
    ASSERT_TRUE(GetMenuItemRect(m_hwnd, plain, 1, &prepared));
    DrawMenuBar(m_hwnd);
    gui_test::PumpMessages();
    ASSERT_TRUE(GetMenuItemRect(m_hwnd, plain, 1, &redrawn));
    EXPECT_EQ(redrawn.left, prepared.left);
    EXPECT_EQ(redrawn.Width(), prepared.Width());
    ::SetMenu(m_hwnd, m_menus.bar);
    DestroyMenu(plain);
}

// The system fills the bar right of its items with its own colour; with the menu colours set
// apart from the button face, the items still match that part.
TEST_P(MenuBarTest, EmptyPartOfTheBarMatchesItsItems)
{
    const int indices[] = {COLOR_MENU, COLOR_MENUBAR};
    const COLORREF apart[] = {RGB(200, 30, 30), RGB(30, 200, 30)};
    COLORREF previous[] = {GetSysColor(COLOR_MENU), GetSysColor(COLOR_MENUBAR)};
    ASSERT_TRUE(SetSysColors(2, indices, apart));
    BOOL flat = FALSE;
    SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0);
    DrawMenuBar(m_hwnd);
    gui_test::PumpMessages();
    const snapshot::Image owner = snapshot::Image::OfWindow(m_hwnd);
    CRect lastItem, window;
    const bool itemFound = GetMenuItemRect(m_hwnd, m_menus.bar, 1, &lastItem);
    GetWindowRect(m_hwnd, &window);
    SetSysColors(2, indices, previous);
    DrawMenuBar(m_hwnd);
    gui_test::SaveSnapshot(owner, "menu-bar-empty-part");
    ASSERT_TRUE(itemFound);
    const COLORREF bar = flat ? apart[1] : apart[0];
    const int y = lastItem.top - window.top + lastItem.Height() / 2, itemX = lastItem.left - window.left;
    gui_test::ExpectPixels(owner, {{"an item", itemX + 1, y, bar},
                                   {"an item's shadow strip", lastItem.right - window.left - 2, y, bar},
                                   {"right of the items", lastItem.right - window.left + 20, y, bar},
                                   {"near the bar's right end", window.Width() - 30, y, bar}});
}

INSTANTIATE_TEST_SUITE_P(Owners, MenuBarTest,
                         ::testing::Values(BarCase{"F10", VK_F10, false}, BarCase{"Alt", VK_MENU, false},
                                           BarCase{"FrameF10", VK_F10, true}, BarCase{"FrameAlt", VK_MENU, true}),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

} // namespace
