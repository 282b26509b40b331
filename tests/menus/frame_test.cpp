// frame_test.cpp -- menus of a framework frame: images from its toolbars (also when asked through
// a child window), a popup prepared before the toolbar exists, the frame's menu bar, and the
// system menu of an MDI frame's active child.
#include "menu_test.h"

#include "menus/item_data.h"

#include <framework/framework.h>

namespace {

using namespace menu_test;

constexpr UINT kCut = 601, kCopy = 602, kPaste = 603, kNoButton = 604;

// A frame that forwards its menu messages to CMenuXP, as the suite's frames do.
class MenuFrame : public CFrameWnd {
public:
    // A new frame at a fixed place, shown; it deletes itself when its window goes.
    static MenuFrame* Open(DWORD style = WS_POPUP | WS_VISIBLE)
    {
        auto* frame = new MenuFrame;
        if (!frame->Create(nullptr, L"menu frame", style, CRect(100, 80, 500, 380))) // deletes itself
            return nullptr;
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        return frame;
    }

    // A toolbar with Cut, a separator, Copy and Paste, showing the test images 0, 1 and 2.
    bool AddToolBar(HIMAGELIST images)
    {
        const UINT buttons[] = {kCut, ID_SEPARATOR, kCopy, kPaste};
        if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.SetButtons(buttons, 4))
            return false;
        m_wndToolBar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
        RecalcLayout();
        return true;
    }

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar; // a control bar that is not a toolbar

protected:
    void OnMeasureItem(int, MEASUREITEMSTRUCT* measure) override { CMenuXP::OnMeasureItem(measure); }
    void OnDrawItem(int, DRAWITEMSTRUCT* draw) override { CMenuXP::OnDrawItem(draw, m_hWnd); }
};

// Destroys the frame (which deletes itself) at the end of a test.
struct OpenFrame {
    explicit OpenFrame(DWORD style = WS_POPUP | WS_VISIBLE) : frame(MenuFrame::Open(style)) {}
    ~OpenFrame()
    {
        if (frame)
            frame->DestroyWindow();
        gui_test::PumpMessages();
    }
    MenuFrame* frame;
};

CImgDesc RecordedImage(UINT id)
{
    CImgDesc image;
    MenuXPState::ms_Images.Lookup(static_cast<int>(id), image);
    return image;
}

void ForgetImages()
{
    for (UINT id : {kCut, kCopy, kPaste, kNoButton})
        MenuXPState::ms_Images.RemoveKey(static_cast<int>(id));
}

class FrameMenus : public ::testing::Test {
protected:
    void SetUp() override { ForgetImages(); }
    void TearDown() override
    {
        ForgetImages();
        ImageList_Destroy(m_images);
    }

    HIMAGELIST m_images = MakeTestImageList(3); // one for each button
};

TEST_F(FrameMenus, ImagesComeFromTheFramesToolbarButtons)
{
    OpenFrame open;
    ASSERT_TRUE(open.frame);
    ASSERT_TRUE(open.frame->m_wndStatusBar.Create(open.frame)); // before the toolbar in the list
    ASSERT_TRUE(open.frame->AddToolBar(m_images));
    Menu menu({{kCut, L"Cu&t\tCtrl+X"}, {kCopy, L"&Copy"}, {0, nullptr}, {kNoButton, L"&Find"}});
    CMenuXP::SetXPLookNFeel(open.frame, menu, true, false);

    EXPECT_EQ(m_images, RecordedImage(kCut).m_hImgList);
    EXPECT_EQ(0, RecordedImage(kCut).m_nIndex);
    EXPECT_EQ(m_images, RecordedImage(kCopy).m_hImgList);
    EXPECT_EQ(1, RecordedImage(kCopy).m_nIndex) << "the separator takes no image";
    EXPECT_FALSE(RecordedImage(kNoButton).HasImage()) << "no button, no image";

    // Drawn with the toolbar's image, as a resting item shows it.
    snapshot::Image image(170, 40);
    CDCHandle(image.DC()).FillSolidRect(0, 0, 170, 40, RGB(1, 2, 3));
    const CRect rect(3, 10, 163, 30);
    DRAWITEMSTRUCT draw = {
        ODT_MENU, 0, kCut, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(HMENU(menu)), image.DC(), rect, ItemData(menu, 0)};
    EXPECT_TRUE(CMenuXP::OnDrawItem(&draw, open.frame->GetSafeHwnd()));
    gui_test::SaveSnapshot(image, "cut");
    gui_test::ExpectPixels(image, {{"the button's image at L + 3, T + 3", 8, 15, kImage}, {"band", 7, 14, kBand}});
}

TEST_F(FrameMenus, AChildWindowFindsItsFramesToolbar)
{
    OpenFrame open;
    ASSERT_TRUE(open.frame && open.frame->AddToolBar(m_images));
    CWnd pane;
    ASSERT_TRUE(
        pane.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 40, 100, 100), open.frame, AFX_IDW_PANE_FIRST));
    Menu menu({{kPaste, L"&Paste"}});
    CMenuXP::SetXPLookNFeel(&pane, menu, true, false);
    EXPECT_EQ(2, RecordedImage(kPaste).m_nIndex);

    // A window without a frame finds no toolbar.
    gui_test::HostWindow host(40, 40);
    Menu other({{kCopy, L"&Copy"}});
    CMenuXP::SetXPLookNFeel(host.Wnd(), other, true, false);
    EXPECT_FALSE(RecordedImage(kCopy).HasImage());
}

TEST_F(FrameMenus, APopupPreparedAgainTakesTheImagesOfAToolbarAddedSince)
{
    OpenFrame open;
    ASSERT_TRUE(open.frame);
    Menu menu({{kCut, L"Cu&t"}});
    CMenuXP::SetXPLookNFeel(open.frame, menu, true, false);
    EXPECT_FALSE(RecordedImage(kCut).HasImage());

    ASSERT_TRUE(open.frame->AddToolBar(m_images));
    AppendMenuW(menu, MF_STRING, kCopy, L"&Copy");
    CMenuXP::SetXPLookNFeel(open.frame, menu, true, false);
    EXPECT_EQ(0, RecordedImage(kCut).m_nIndex) << "an item already owner-drawn is looked up again";
    EXPECT_EQ(1, RecordedImage(kCopy).m_nIndex) << "an item new to the menu too";
}

TEST_F(FrameMenus, UpdateMenuBarPreparesAMarkedFramesMenu)
{
    OpenFrame open(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(open.frame);
    Menu edit({{kCut, L"Cu&t"}});
    Menu bar({{0, L"&Edit", 0, 0, edit.Detach()}}, true);
    ::SetMenu(*open.frame, bar.Detach()); // the window destroys it
    const HMENU menuBar = ::GetMenu(*open.frame);
    CMenuXP::UpdateMenuBar(open.frame);
    EXPECT_FALSE(CMenuXP::IsOwnerDrawn(menuBar)) << "an unmarked frame is left alone";
    CMenuXP::SetXPLookNFeel(open.frame, true);
    CMenuXP::UpdateMenuBar(open.frame);
    EXPECT_TRUE(CMenuXP::IsOwnerDrawn(menuBar));
    EXPECT_TRUE(menus::IsBarItemData(ItemData(menuBar, 0)));
    EXPECT_FALSE(CMenuXP::IsOwnerDrawn(GetSubMenu(menuBar, 0))) << "the bar's popups are prepared when shown";
}

// An MDI frame with the Cut, Copy and Paste toolbar and one maximised child; both delete
// themselves when their windows go.
class MDIFrame : public CMDIFrameWnd {
public:
    static MDIFrame* Open(HIMAGELIST images)
    {
        auto* frame = new MDIFrame;
        Menu window({{ID_WINDOW_CASCADE, L"&Cascade"}});
        Menu bar({{0, L"&Window", 0, 0, window.Detach()}}, true);
        frame->m_hMenuDefault = bar.Detach(); // the frame's menu bar from its creation
        if (!frame->Create(nullptr, L"menu MDI frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 80, 600, 480),
                           nullptr, nullptr))
            return nullptr;
        const UINT buttons[] = {kCut, ID_SEPARATOR, kCopy, kPaste};
        if (!frame->m_wndToolBar.CreateEx(frame) || !frame->m_wndToolBar.SetButtons(buttons, 4))
            return nullptr;
        frame->m_wndToolBar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
        frame->RecalcLayout();
        auto* child = new CMDIChildWnd;
        if (!child->Create(nullptr, L"design", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, CRect(),
                           frame))
            return nullptr;
        frame->m_child = child;
        return frame;
    }

    CToolBar m_wndToolBar;
    CMDIChildWnd* m_child = nullptr;
    HMENU m_hMenuDefault = nullptr;

protected:
    BOOL PreCreateWindow(CREATESTRUCTW& create) override
    {
        create.hMenu = m_hMenuDefault;
        return CMDIFrameWnd::PreCreateWindow(create);
    }
};

TEST_F(FrameMenus, TheActiveMDIChildsSystemMenuIsLeftToTheSystem)
{
    MDIFrame* frame = MDIFrame::Open(m_images);
    ASSERT_TRUE(frame);
    BOOL maximized = FALSE;
    ASSERT_EQ(frame->m_child, frame->MDIGetActive(&maximized));
    EXPECT_TRUE(maximized);
    const HMENU systemMenu = GetSystemMenu(*frame->m_child, FALSE);
    ASSERT_TRUE(systemMenu);

    CRect opened(10, 10, 60, 30);
    CMenuXP::SetMRUMenuBarItem(opened);
    CMenuXP::SetXPLookNFeel(frame, systemMenu, true, false);
    EXPECT_TRUE(MenuXPState::ms_rcMRUMenuBarItem.IsRectEmpty()) << "the seam rectangle is emptied";
    EXPECT_FALSE(CMenuXP::IsOwnerDrawn(systemMenu)) << "and the menu left unchanged";
    EXPECT_EQ(0u, ItemData(systemMenu, 0));

    // The frame's other popups are prepared, and so is a menu asked for by a view in the child:
    // its images come from the MDI frame's toolbar, past the child frame.
    Menu window({{kCopy, L"&Copy"}});
    CMenuXP::SetXPLookNFeel(frame, window, true, false);
    EXPECT_TRUE(CMenuXP::IsOwnerDrawn(window));
    CWnd view;
    ASSERT_TRUE(
        view.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame->m_child, AFX_IDW_PANE_FIRST));
    ForgetImages();
    Menu context({{kPaste, L"&Paste"}});
    CMenuXP::SetXPLookNFeel(&view, context, true, false);
    EXPECT_EQ(m_images, RecordedImage(kPaste).m_hImgList);
    EXPECT_EQ(2, RecordedImage(kPaste).m_nIndex);

    // The bar's own items: the child's icon (a bitmap item) stays the system's.
    const HMENU bar = ::GetMenu(*frame);
    CMenuXP::SetXPLookNFeel(frame, true);
    CMenuXP::UpdateMenuBar(frame);
    int bitmapItems = 0;
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        const UINT type = ItemType(bar, i);
        if (type & MFT_BITMAP) {
            ++bitmapItems;
            EXPECT_FALSE(type & MFT_OWNERDRAW) << i;
        } else {
            EXPECT_TRUE(type & MFT_OWNERDRAW) << i;
        }
    }
    EXPECT_GT(bitmapItems, 0) << "a maximised child puts its icon and buttons in the bar";
    view.DestroyWindow();
    frame->DestroyWindow();
    gui_test::PumpMessages();
}

} // namespace
