// route_test.cpp -- framework windows that forward no menu message: a context menu owned by a
// plain view comes up prepared, measured, drawn and answering its mnemonics in the XP look, and
// windows that forward the messages themselves get each one handled once.
#include "menu_owner.h"

#include <framework/framework.h>

namespace {

using namespace menu_test;

constexpr COLORREF kDkShadow = gui_test::k3DDkShadow;
constexpr UINT kOpen = 701, kSave = 702, kExit = 703;
constexpr int kExtraWidth = 50, kTallItem = 30;

// A view whose menu loop runs a test's steps; every other message is the framework's.
class LoopView : public CWnd {
public:
    MenuLoop m_loop{m_hWnd};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_loop.Handle(message, wParam) ? 0 : CWnd::WindowProc(message, wParam, lParam);
    }
};

// A view that forwards the messages itself, and then also passes them to the base class: the
// engine must not answer them a second time. Its own changes after the engine's answer show
// whether it did.
class ForwardingView : public LoopView {
protected:
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override
    {
        CWnd::OnInitMenuPopup(popup, index, sysMenu);
        CMenuXP::SetXPLookNFeel(this, popup->GetSafeHmenu(), true, false);
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        ::GetMenuItemInfoW(popup->GetSafeHmenu(), 0, TRUE, &info);
        info.dwItemData = (info.dwItemData & ~0xFFu) | kTallItem;
        ::SetMenuItemInfoW(popup->GetSafeHmenu(), 0, TRUE, &info);
    }
    void OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure) override
    {
        CMenuXP::OnMeasureItem(measure);
        measure->itemWidth += kExtraWidth;
        CWnd::OnMeasureItem(idCtl, measure);
    }
    void OnDrawItem(int, DRAWITEMSTRUCT* draw) override { CMenuXP::OnDrawItem(draw, m_hWnd); }
    LRESULT OnMenuChar(UINT ch, UINT flags, CMenu* menu) override
    {
        return CMenuXP::OnMenuChar(menu->GetSafeHmenu(), ch, flags);
    }
};

// A marked frame holding the view as its pane.
template <class View>
struct ViewInFrame {
    ViewInFrame()
    {
        frame = new CFrameWnd;
        if (!frame->Create(nullptr, L"route frame", WS_POPUP | WS_VISIBLE,
                           CRect(MenuOwner::kLeft, MenuOwner::kTop, MenuOwner::kLeft + MenuOwner::kWidth,
                                 MenuOwner::kTop + MenuOwner::kHeight))) {
            frame = nullptr; // deleted itself
            return;
        }
        view.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, MenuOwner::kWidth, MenuOwner::kHeight),
                      frame, AFX_IDW_PANE_FIRST);
        CMenuXP::SetXPLookNFeel(frame, true);
        frame->UpdateWindow();
        frame->SetForegroundWindow();
        gui_test::PumpMessages();
    }
    ~ViewInFrame()
    {
        if (frame)
            frame->DestroyWindow(); // deletes itself
        gui_test::PumpMessages();
    }

    View view;
    CFrameWnd* frame = nullptr;
};

class MenuRoute : public ::testing::Test {
protected:
    void SetUp() override { CMenuXP::InitializeHook(); }
    void TearDown() override { CMenuXP::UninitializeHook(); }

    // Opens the popup owned by the view; at idle, takes its place and pixels and types `key`.
    template <class View>
    int Open(View& view, HMENU menu, wchar_t key)
    {
        return view.m_loop.TrackPopup(menu, {200, 150},
                                      {[&] {
                                           m_popup = PopupWindowOf(menu);
                                           GetWindowRect(m_popup, &m_rect);
                                           m_image = snapshot::Image::OfWindow(m_popup);
                                           GetMenuItemRect(nullptr, menu, 0, &m_firstItem);
                                           if (key)
                                               PostMessageW(m_popup, WM_CHAR, key, 0);
                                       },
                                       [] {}});
    }

    Menu m_menu{{{kOpen, L"&Open\tCtrl+O"}, {kSave, L"Save &As..."}, {0, nullptr}, {kExit, L"E&xit"}}};
    HWND m_popup = nullptr;
    CRect m_rect, m_firstItem;
    snapshot::Image m_image;
};

TEST_F(MenuRoute, APlainViewsContextMenuIsDrawnInTheXPLookAndAnswersMnemonics)
{
    ViewInFrame<LoopView> open;
    ASSERT_TRUE(open.frame);
    ASSERT_FALSE(CMenuXP::IsOwnerDrawn(m_menu)) << "the host never prepared it";
    const int chosen = Open(open.view, m_menu, L'a');
    ASSERT_TRUE(m_popup);
    gui_test::SaveSnapshot(m_image, "plain-view-popup");
    EXPECT_TRUE(CMenuXP::IsOwnerDrawn(m_menu)) << "prepared from WM_INITMENUPOPUP";
    EXPECT_EQ(static_cast<int>(kSave), chosen) << "WM_MENUCHAR answered: a executes Save &As...";

    // Framed, on the pale background with the icon band, with the items' captions drawn.
    const int itemY = m_firstItem.top - m_rect.top + m_firstItem.Height() / 2;
    gui_test::ExpectPixels(m_image, {{"frame", 0, 0, kDkShadow},
                                     {"icon band", 10, itemY, kBand},
                                     {"background", 25, itemY, kBackground}});
    const CRect captionArea(28, m_firstItem.top - m_rect.top, 100, m_firstItem.bottom - m_rect.top);
    EXPECT_FALSE(InkBounds(m_image, captionArea, gui_test::kMenuText).IsRectEmpty()) << "the caption";
    EXPECT_EQ(20, m_firstItem.Height()) << "measured from the item data";
}

TEST_F(MenuRoute, AViewThatForwardsTheMessagesItselfGetsEachHandledOnce)
{
    // The plain view's popup first, for the width the engine alone measures.
    int plainWidth = 0;
    {
        ViewInFrame<LoopView> open;
        ASSERT_TRUE(open.frame);
        Open(open.view, m_menu, 0);
        ASSERT_TRUE(m_popup);
        plainWidth = m_firstItem.Width();
    }
    Menu other{{{kOpen, L"&Open\tCtrl+O"}, {kSave, L"Save &As..."}, {0, nullptr}, {kExit, L"E&xit"}}};
    ViewInFrame<ForwardingView> open;
    ASSERT_TRUE(open.frame);
    const int chosen = Open(open.view, other, L'x');
    ASSERT_TRUE(m_popup);
    gui_test::SaveSnapshot(m_image, "forwarding-view-popup");
    EXPECT_EQ(static_cast<int>(kExit), chosen) << "the view's own WM_MENUCHAR answer";
    EXPECT_EQ(plainWidth + kExtraWidth, m_firstItem.Width()) << "measured once: the view's change stays";
    EXPECT_EQ(kTallItem, m_firstItem.Height()) << "prepared once: the view's change after preparing stays";
    const int itemY = m_firstItem.top - m_rect.top + m_firstItem.Height() / 2;
    gui_test::ExpectPixels(m_image, {{"icon band", 10, itemY, kBand}, {"background", 25, itemY, kBackground}});
}

TEST_F(MenuRoute, WithoutTheHookFrameworkWindowsLeaveMenusToTheSystem)
{
    CMenuXP::UninitializeHook();
    ViewInFrame<LoopView> open;
    ASSERT_TRUE(open.frame);
    Open(open.view, m_menu, 0);
    CMenuXP::InitializeHook(); // balanced in TearDown
    ASSERT_TRUE(m_popup);
    EXPECT_FALSE(CMenuXP::IsOwnerDrawn(m_menu));
}

} // namespace
