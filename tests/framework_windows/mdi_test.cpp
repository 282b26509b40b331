// mdi_test.cpp -- an MDI frame from resources with two children: the maximised child's system
// menu and icon in the frame's menu bar, the children listed in the Window menu, MDIGetActive,
// commands and updates reaching the active child first, then the frame, then the application,
// the Window commands, the MDI keys and children destroyed through the client.
#include "test_resources.h"
#include "test_windows.h"

#include <framework/app.h>
#include <framework/cmdui.h>
#include <framework/fwres.h>
#include <framework/mdi.h>
#include <framework/menu.h>

namespace {

// The handlers of the application, the frame and the children all append here, so the order of
// entries is the route a command took, including an object that declined it.
std::vector<std::string> g_handled; // which object ran a command, in order

// The application object of this test program: a static object of the executable, so it is the
// program's (AfxGetApp) from its construction, as a host's is.
class TestApp : public CWinApp {
public:
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    // Being virtual, this gives the framework the map of the most derived class, whose link leads
    // on to the base class's map.
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnShared() { g_handled.push_back("app shared"); }
    void OnAppOnly() { g_handled.push_back("app only"); }
};

const AFX_CMDMAP_ENTRY TestApp::commandEntries[] = {
    {ID_EDIT_SHARED, &TestApp::OnShared},
    {ID_EDIT_APP_ONLY, &TestApp::OnAppOnly},
};
// The first member links to the base class's map, so commands without an entry here can still be
// looked up there.
const AFX_CMDMAP TestApp::commandMap{&CWinApp::commandMap, TestApp::commandEntries};

TestApp g_app;

class TestMDIFrame : public CMDIFrameWnd {
public:
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnShared() { g_handled.push_back("frame shared"); }
    void OnFrameOnly() { g_handled.push_back("frame only"); }
    void OnChildOnly() { g_handled.push_back("frame child only"); }
    // A handler of this form answers whether it took the command: TRUE ends the route here, while
    // the child's FALSE lets it come this far.
    BOOL OnDeclined(UINT) { g_handled.push_back("frame declined"); return TRUE; }
};

// The frame has an entry for ID_EDIT_CHILD_ONLY as well. The route test expects "beta child only"
// alone, so this handler must stay silent when the active child takes the command.
const AFX_CMDMAP_ENTRY TestMDIFrame::commandEntries[] = {
    {ID_EDIT_SHARED, &TestMDIFrame::OnShared},
    {ID_EDIT_FRAME_ONLY, &TestMDIFrame::OnFrameOnly},
    {ID_EDIT_CHILD_ONLY, &TestMDIFrame::OnChildOnly},
    {ID_EDIT_DECLINED, &TestMDIFrame::OnDeclined},
};
const AFX_CMDMAP TestMDIFrame::commandMap{&CMDIFrameWnd::commandMap, TestMDIFrame::commandEntries};

class TestChild : public CMDIChildWnd {
public:
    // Both pointers are kept as they are: the name must outlive the object, as a literal does, and
    // so must the counter, which is written while the window is being destroyed.
    explicit TestChild(const char* name, int* destroyed = nullptr) : m_name(name), m_destroyed(destroyed) {}
    BOOL frameOnlyEnabled = TRUE;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void PostNcDestroy() override
    {
        // Counted before the base class is called, because that call deletes the object and its
        // members are gone afterwards.
        if (m_destroyed)
            ++*m_destroyed;
        CMDIChildWnd::PostNcDestroy();
    }
    void OnShared() { g_handled.push_back(std::string(m_name) + " shared"); }
    void OnChildOnly() { g_handled.push_back(std::string(m_name) + " child only"); }
    BOOL OnDeclined(UINT)
    {
        // Recorded although the command is refused, so the test can see that the child was asked
        // first.
        g_handled.push_back(std::string(m_name) + " declined");
        return FALSE;
    }
    void OnUpdateFrameOnly(CCmdUI* cmdUI) { cmdUI->Enable(frameOnlyEnabled); }

private:
    const char* m_name;
    int* m_destroyed;
};

// Command and update handlers share one table. For ID_EDIT_FRAME_ONLY the child has just an update
// handler: it decides whether the command is enabled, while the frame runs it.
const AFX_CMDMAP_ENTRY TestChild::commandEntries[] = {
    {ID_EDIT_SHARED, &TestChild::OnShared},
    {ID_EDIT_CHILD_ONLY, &TestChild::OnChildOnly},
    {ID_EDIT_DECLINED, &TestChild::OnDeclined},
    {ID_EDIT_FRAME_ONLY, &TestChild::OnUpdateFrameOnly},
};
const AFX_CMDMAP TestChild::commandMap{&CMDIChildWnd::commandMap, TestChild::commandEntries};

// A 16x16 icon of one colour.
HICON SolidIcon(COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    // Made to match the screen and not the memory DC, which starts out with a monochrome bitmap
    // and would give a monochrome image.
    HBITMAP image = CreateCompatibleBitmap(screen, 16, 16);
    // Created without data, so its bits are undefined until they are cleared below.
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(dc, image);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, 16, 16};
    FillRect(dc, &all, brush);
    // A DC holds one bitmap at a time, so this also releases the finished colour image.
    SelectObject(dc, mask);
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS); // opaque everywhere
    // Puts the first bitmap back, so that the mask is free to be used for the icon and deleted.
    SelectObject(dc, previous);
    DeleteObject(brush);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    ICONINFO info = {TRUE, 0, 0, mask, image};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect makes its own copies, so both bitmaps can go; the icon belongs to the
    // caller, who destroys it.
    DeleteObject(image);
    DeleteObject(mask);
    return icon;
}

// A frame with children Alpha and Beta, Beta active; destroyed with the fixture.
class MDIFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_handled.clear();
        // On the heap and without a matching delete, because the frame deletes itself when its
        // window goes.
        frame = new TestMDIFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MDIFRAME, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN));
        frame->MoveWindow(gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, 640, 420);
        frame->ShowWindow(SW_SHOW);
        // Has to come before beta is created: that call names no parent and relies on the main
        // window, whereas alpha is given the frame outright.
        g_app.m_pMainWnd = frame;
        alpha = new TestChild("alpha", &destroyed);
        ASSERT_TRUE(alpha->Create(nullptr, L"Alpha", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CRect(0, 0, 300, 200), frame));
        beta = new TestChild("beta", &destroyed);
        ASSERT_TRUE(beta->Create(nullptr, L"Beta")); // the main window's, where the system places it
    }
    void TearDown() override
    {
        g_app.m_pMainWnd = nullptr; // so that its going posts no WM_QUIT into the next test
        frame->DestroyWindow();     // and the frame object with it
        // Clears out what the destruction left in the queue before the next test starts.
        gui_test::PumpMessages();
    }
    // Sent, not posted, so the handlers have run by the time this returns and g_handled can be
    // checked at once.
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id); }

    TestMDIFrame* frame = nullptr;
    TestChild* alpha = nullptr;
    TestChild* beta = nullptr;
    int destroyed = 0;
};

TEST_F(MDIFixture, TheMaximisedChildsSystemMenuAndIconAreInTheMenuBar)
{
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(nullptr, bar);
    // Taken before maximising, as the figure the later counts are measured against.
    const int plainCount = bar->GetMenuItemCount();
    EXPECT_EQ(4, plainCount);
    // Starts as TRUE so that the check below proves the call wrote FALSE.
    BOOL maximized = TRUE;
    EXPECT_EQ(beta, frame->MDIGetActive(&maximized)) << "the child made last is active";
    EXPECT_FALSE(maximized);

    HICON icon = SolidIcon(RGB(220, 30, 40));
    // FALSE sets the small icon. It is in place before the child is maximised, so the menu bar can
    // be built with it.
    beta->SetIcon(icon, FALSE);
    beta->MDIMaximize();
    EXPECT_EQ(beta, frame->MDIGetActive(&maximized));
    EXPECT_TRUE(maximized);
    // One item in front and three behind: 4 become 8.
    ASSERT_EQ(plainCount + 4, bar->GetMenuItemCount())
        << "the child's system menu in front, its minimise, restore and close buttons behind";

    MENUITEMINFOW item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_SUBMENU | MIIM_BITMAP | MIIM_DATA | MIIM_STRING;
    // TRUE makes 0 a position and not a command identifier.
    ASSERT_TRUE(bar->GetMenuItemInfo(0, &item, TRUE));
    ASSERT_NE(nullptr, item.hSubMenu) << "position 0 opens the child's system menu";
    // GetMenuState answers -1 for an item that is not there, so finding SC_CLOSE shows that this
    // is a system menu.
    EXPECT_NE(UINT(-1), GetMenuState(item.hSubMenu, SC_CLOSE, MF_BYCOMMAND));
    // The item shows the child's icon as a bitmap.
    HBITMAP shown = item.hbmpItem ? item.hbmpItem : reinterpret_cast<HBITMAP>(item.dwTypeData);
    ASSERT_NE(nullptr, shown);
    BITMAP info = {};
    // GetObject fails for the small predefined values that hbmpItem may also hold, so success
    // means there are pixels to read.
    ASSERT_NE(0, GetObjectW(shown, sizeof info, &info)) << "a real bitmap, not a system placeholder";
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, shown);
    // The middle lies well away from any border; in a 16x16 bitmap it is the pixel at (8, 8).
    COLORREF centre = GetPixel(dc, info.bmWidth / 2, info.bmHeight / 2);
    // The bitmap belongs to the menu, so it is released from the DC and not deleted.
    SelectObject(dc, previous);
    DeleteDC(dc);
    EXPECT_EQ(gui_test::ColourText(RGB(220, 30, 40)), gui_test::ColourText(centre)) << "drawn from the child's icon";
    snapshot::Image capture = snapshot::Image::OfWindow(frame->GetSafeHwnd());
    gui_test::SaveSnapshot(capture, "maximised");

    beta->MDIRestore();
    EXPECT_EQ(plainCount, bar->GetMenuItemCount()) << "restored: the bar is as it was";
    // The test made the icon, so it destroys it, but only once the menu bar has stopped showing
    // it.
    DestroyIcon(icon);
}

TEST_F(MDIFixture, TheWindowMenuListsTheChildren)
{
    HMENU windowMenu = frame->GetWindowMenuPopup(frame->GetMenu()->GetSafeHmenu());
    // Positions count from 0, so this is the third popup of the bar.
    ASSERT_EQ(frame->GetMenu()->GetSubMenu(2)->GetSafeHmenu(), windowMenu);
    CMenu* popup = CMenu::FromHandle(windowMenu);
    CString text;
    // The children have consecutive identifiers in the order they were made: alpha has the first,
    // beta the first plus 1, and each label begins with its number as the access key.
    ASSERT_GT(popup->GetMenuString(AFX_IDM_FIRST_MDICHILD, text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(L"&1 Alpha", text);
    ASSERT_GT(popup->GetMenuString(AFX_IDM_FIRST_MDICHILD + 1, text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(L"&2 Beta", text);
    EXPECT_EQ(UINT(MF_CHECKED), popup->GetMenuState(AFX_IDM_FIRST_MDICHILD + 1, MF_BYCOMMAND) & MF_CHECKED)
        << "the active child is checked";

    Command(AFX_IDM_FIRST_MDICHILD); // choosing it from the list activates it
    EXPECT_EQ(alpha, frame->MDIGetActive());
}

// The handled list names each object that ran or declined the command, in order, so a missing,
// extra or swapped step fails the comparison.
struct Route {
    const char* label;
    UINT id;
    std::vector<std::string> handled;
};

TEST_F(MDIFixture, CommandsReachTheActiveChildThenTheFrameThenTheApplication)
{
    const Route routes[] = {
        {"the child's handler wins", ID_EDIT_SHARED, {"beta shared"}},
        {"only the child has one", ID_EDIT_CHILD_ONLY, {"beta child only"}},
        {"only the frame has one", ID_EDIT_FRAME_ONLY, {"frame only"}},
        {"only the application has one", ID_EDIT_APP_ONLY, {"app only"}},
        {"the child declines, the frame takes it", ID_EDIT_DECLINED, {"beta declined", "frame declined"}},
    };
    for (const Route& route : routes) {
        // Each command is sent twice, and the list is emptied before each sending so that the two
        // routes are compared separately.
        g_handled.clear();
        Command(route.id);
        EXPECT_EQ(route.handled, g_handled) << route.label << ", from the frame's menu";
        g_handled.clear();
        beta->SendMessage(WM_COMMAND, route.id); // arriving at the child itself
        EXPECT_EQ(route.handled, g_handled) << route.label << ", at the child";
    }
    // Nothing but the active child changes here, so the different result for the same command
    // comes from the activation.
    alpha->MDIActivate();
    g_handled.clear();
    Command(ID_EDIT_SHARED);
    EXPECT_EQ(std::vector<std::string>{"alpha shared"}, g_handled) << "the child active now";
}

TEST_F(MDIFixture, UpdatesAskTheActiveChildFirst)
{
    beta->frameOnlyEnabled = FALSE;
    CMenu* edit = frame->GetMenu()->GetSubMenu(1);
    // Runs the update handlers over the items of the popup, without having to open it on the
    // screen.
    fw::UpdatePopupMenu(edit, frame, TRUE);
    EXPECT_EQ(UINT(MF_GRAYED), edit->GetMenuState(ID_EDIT_FRAME_ONLY, MF_BYCOMMAND) & MF_GRAYED)
        << "the child's update handler decides";
    Command(ID_EDIT_FRAME_ONLY);
    EXPECT_TRUE(g_handled.empty()) << "a command its update handler disables is not run";
    beta->frameOnlyEnabled = TRUE;
    // Changing the flag alone does not touch the menu; the item stays grey until the handlers are
    // asked again.
    fw::UpdatePopupMenu(edit, frame, TRUE);
    EXPECT_EQ(0u, edit->GetMenuState(ID_EDIT_FRAME_ONLY, MF_BYCOMMAND) & MF_GRAYED);
    // Neither the child nor the frame has an entry for this command, so it is enabled only if the
    // search goes on to the application.
    EXPECT_EQ(0u, edit->GetMenuState(ID_EDIT_APP_ONLY, MF_BYCOMMAND) & MF_GRAYED) << "the application's handler counts";
}

TEST_F(MDIFixture, TheWindowCommandsArrangeTheChildren)
{
    Command(ID_WINDOW_TILE_VERT);
    CRect a, b;
    alpha->GetWindowRect(&a);
    beta->GetWindowRect(&b);
    // Equal tops and heights with different left edges can only mean columns; nothing is said
    // about which child is on which side.
    EXPECT_EQ(a.top, b.top) << "side by side";
    EXPECT_NE(a.left, b.left);
    EXPECT_EQ(a.Height(), b.Height());
    Command(ID_WINDOW_CASCADE);
    alpha->GetWindowRect(&a);
    beta->GetWindowRect(&b);
    EXPECT_LT(a.top, b.top) << "cascaded, the active child last and lowest";
    EXPECT_LT(a.left, b.left);

    // Both objects delete themselves here, so alpha and beta must not be used after these two
    // calls; TearDown touches only the frame.
    alpha->DestroyWindow();
    beta->DestroyWindow();
    EXPECT_EQ(2, destroyed) << "destroyed through the client, each object deleted";
    EXPECT_EQ(nullptr, frame->MDIGetActive());
    CMenu* windowMenu = frame->GetMenu()->GetSubMenu(2);
    // The grey state comes from the update handlers, so they have to run again now that there are
    // no children.
    fw::UpdatePopupMenu(windowMenu, frame, TRUE);
    EXPECT_EQ(UINT(MF_GRAYED), windowMenu->GetMenuState(ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED)
        << "nothing to arrange";
    // The three items left are the menu's own, without the entries for Alpha and Beta.
    EXPECT_EQ(3, windowMenu->GetMenuItemCount()) << "the list of children is gone";
}

TEST_F(MDIFixture, CtrlF6GoesToTheNextChildThroughTheFramesPreTranslateMessage)
{
    ASSERT_EQ(beta, frame->MDIGetActive());
    // Built by hand and never queued, so only the tree walk below can act on it.
    MSG key = {beta->GetSafeHwnd(), WM_KEYDOWN, VK_F6, 1, 0, {0, 0}};
    // A key message does not say whether Ctrl is down; that is read from the keyboard state, which
    // has to show it during the walk.
    fw_test::HeldKey control(VK_CONTROL);
    // As the thread's loop does: the child, the client, then the frame.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(nullptr, &key));
    // With two children, the next one after beta is alpha.
    EXPECT_EQ(alpha, frame->MDIGetActive());
}

TEST(CMDIChildWnd, CreationWithoutAnMDIFrameFailsAndEndsInPostNcDestroy)
{
    int destroyed = 0;
    auto* orphan = new TestChild("orphan", &destroyed);
    // The parent is null and the fixture resets the main window after each of its tests, so there
    // is no MDI frame to fall back on.
    EXPECT_FALSE(orphan->Create(nullptr, L"Orphan", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr));
    // The object has gone through PostNcDestroy and deleted itself, so there is no delete here and
    // orphan must not be used again.
    EXPECT_EQ(1, destroyed);
}

} // namespace
