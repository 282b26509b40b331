// mdi_bars_test.cpp -- bars on an MDI frame: the client laid out between them, the active
// child's handler reached from a toolbar button, and the child's prompts in the frame's bar.
#include "bars_fixture.h"

#include <framework/mdi.h>
#include <framework/reslang.h>

#include <string>

namespace {

using namespace bars_test;

// Written by the handlers of both the frame and the child, in the order they run. It outlives a
// test, so a test that reads it clears it first.
std::vector<std::string> g_handled;

// Handles Cut and Save, while the child handles Cut alone and neither handles Open. These three
// cases let the tests tell apart a command taken by the child, one passed on to the frame and one
// nobody takes.
class BarsMDIFrame : public CMDIFrameWnd {
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // Returning -1 makes the creation of the window fail, so a frame missing one of its bars never
    // reaches a test. The base class goes first because the bars are created as children of this
    // window.
    int OnCreate(CREATESTRUCTW* create) override
    {
        // The separator comes first and makes pane 0, where the prompts appear; the caps indicator
        // is pane 1.
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
        if (CMDIFrameWnd::OnCreate(create) == -1)
            return -1;
        // The chain stops at the first failure, and its order matters: each bar must have its
        // window before its buttons or indicators are loaded.
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER,
                                   CRect(6, 3, 6, 3)) ||
            !m_wndToolBar.LoadToolBar(IDR_TESTFRAME) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(indicators, 2))
            return -1;
        // The bar and the frame must both allow docking before the bar is docked; the frame's call
        // makes the dock bars that DockControlBar needs. No side is named, and the bar ends up at
        // the top, in line with its CBRS_TOP style.
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        return 0;
    }
    void OnCut() { g_handled.push_back("frame cut"); }
    void OnSave() { g_handled.push_back("frame save"); }
};

const AFX_CMDMAP_ENTRY BarsMDIFrame::commandEntries[] = {
    {ID_TEST_CUT, &BarsMDIFrame::OnCut},
    {ID_TEST_SAVE, &BarsMDIFrame::OnSave},
};
// The first member links to the base class's map, so a command without an entry here can still be
// found there.
const AFX_CMDMAP BarsMDIFrame::commandMap{&CMDIFrameWnd::commandMap, BarsMDIFrame::commandEntries};

class BarsChild : public CMDIChildWnd {
public:
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnCut() { g_handled.push_back("child cut"); }
};

// Save is left out on purpose for the routing test: with a child active it has to get past this
// map to the frame.
const AFX_CMDMAP_ENTRY BarsChild::commandEntries[] = {
    {ID_TEST_CUT, &BarsChild::OnCut},
};
const AFX_CMDMAP BarsChild::commandMap{&CMDIChildWnd::commandMap, BarsChild::commandEntries};

class OpenMDIFrame {
public:
    // A constructor cannot return a failure, so a frame that did not load leaves m_frame null, and
    // each test asserts get() before using the frame.
    OpenMDIFrame() : m_frame(new BarsMDIFrame)
    {
        MoveMouseAway();
        if (!m_frame->LoadFrame(IDR_TESTFRAME))
            m_frame = nullptr; // deleted itself
        else
            ShowAtTestPlace(m_frame, 600, 400);
    }
    // Only the window is destroyed, with no delete, because the frame object goes with its window.
    // Pumping afterwards handles the messages still queued, so they do not run into the next test.
    ~OpenMDIFrame()
    {
        if (m_frame && ::IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        gui_test::PumpMessages();
    }
    OpenMDIFrame(const OpenMDIFrame&) = delete;
    OpenMDIFrame& operator=(const OpenMDIFrame&) = delete;
    BarsMDIFrame* operator->() const { return m_frame; }
    BarsMDIFrame* get() const { return m_frame; }

    // Returns null when the window could not be created, which callers assert. They do not delete
    // the child either: it lives as long as its window.
    BarsChild* AddChild(const wchar_t* title)
    {
        auto* child = new BarsChild;
        return child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                             m_frame)
                   ? child
                   : nullptr;
    }

private:
    BarsMDIFrame* m_frame;
};

TEST(MDIBars, TheClientLiesBetweenTheToolbarAndTheStatusBar)
{
    OpenMDIFrame frame;
    ASSERT_NE(nullptr, frame.get());
    CRect client;
    frame->GetClientRect(&client);
    const CRect status = RectInParent(frame->m_wndStatusBar);
    const CRect top = RectInParent(*frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    // 30 is one row of 22-pixel buttons, the borders of 3 above and below, and the 2-pixel line
    // under the bar.
    EXPECT_EQ(CRect(0, 0, client.right, 30), top);
    EXPECT_EQ(CRect(0, 30, client.right, status.top), RectInParent(*CWnd::FromHandle(frame->m_hWndMDIClient)));
    frame->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    // Read again because the resize changed the right edge; the top stays at 30, since the toolbar
    // still takes one row.
    frame->GetClientRect(&client);
    EXPECT_EQ(CRect(0, 30, client.right, RectInParent(frame->m_wndStatusBar).top),
              RectInParent(*CWnd::FromHandle(frame->m_hWndMDIClient)));
}

TEST(MDIBars, AToolbarButtonReachesTheActiveChildFirst)
{
    OpenMDIFrame frame;
    ASSERT_NE(nullptr, frame.get());
    CToolBar& bar = frame->m_wndToolBar;
    // The button's command, as the control sends it to the frame.
    const WPARAM cut = MAKEWPARAM(ID_TEST_CUT, BN_CLICKED), save = MAKEWPARAM(ID_TEST_SAVE, BN_CLICKED);
    // A command from a control carries the control's window handle in lParam; a menu command would
    // have 0 there.
    const LPARAM from = reinterpret_cast<LPARAM>(bar.GetSafeHwnd());
    g_handled.clear();
    frame->SendMessage(WM_COMMAND, cut, from);
    // Added between two identical Cut messages: the first finds no child and runs the frame's
    // handler, the second runs the new child's. Save then passes the child, giving "frame cut",
    // "child cut", "frame save".
    ASSERT_NE(nullptr, frame.AddChild(L"one"));
    frame->SendMessage(WM_COMMAND, cut, from);
    frame->SendMessage(WM_COMMAND, save, from);
    EXPECT_EQ((std::vector<std::string>{"frame cut", "child cut", "frame save"}), g_handled);
    // Updates go the same way: a button without a handler anywhere is disabled, one with a
    // handler in the child or the frame is not.
    RunIdle(frame.get());
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_CUT)) & TBBS_DISABLED);
    EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_SAVE)) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_OPEN)) & TBBS_DISABLED);
}

TEST(MDIBars, AChildsPromptsShowInTheFramesStatusBar)
{
    OpenMDIFrame frame;
    ASSERT_NE(nullptr, frame.get());
    BarsChild* child = frame.AddChild(L"one");
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(&frame->m_wndStatusBar, child->GetMessageBar());
    child->SetMessageText(ID_TEST_OPEN);
    // The string for this identifier is "Opens a file\nOpen"; only the part before the line break
    // is the prompt.
    EXPECT_STREQ(L"Opens a file", frame->m_wndStatusBar.GetPaneText(0));
    // The Window menu's list of children has one prompt for all of them.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(AFX_IDM_FIRST_MDICHILD, MF_STRING),
                       reinterpret_cast<LPARAM>(::GetMenu(frame->GetSafeHwnd())));
    EXPECT_STREQ(L"Brings this window to the front", frame->m_wndStatusBar.GetPaneText(0));
}

} // namespace

namespace {

// Docking a toolbar elsewhere leaves nothing stale: what the message loop paints of the frame
// (the strip the bar left, the client, the child's caption and frame) is what a full repaint
// paints.
TEST(MDIBars, DockingTheToolbarElsewhereRepaintsWhatItUncovers)
{
    OpenMDIFrame frame;
    ASSERT_NE(nullptr, frame.get());
    BarsChild* child = frame.AddChild(L"one");
    ASSERT_NE(nullptr, child);
    child->SetWindowPos(nullptr, 20, 10, 300, 200, SWP_NOZORDER);
    // Paints what creating and moving the child left pending, so the comparisons below concern the
    // docking alone.
    gui_test::PumpMessages();
    // The bar starts at the top, so going left first makes both steps real moves.
    for (UINT side : {AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_TOP}) {
        SCOPED_TRACE(side == AFX_IDW_DOCKBAR_LEFT ? "docked at the left" : "back at the top");
        frame->DockControlBar(&frame->m_wndToolBar, side);
        EXPECT_EQ(0, StalePixels(frame.get(), side == AFX_IDW_DOCKBAR_LEFT ? "left" : "top"));
    }
}

} // namespace

namespace {

// The identifiers of a popup's items.
std::vector<UINT> ItemIds(HMENU popup)
{
    std::vector<UINT> ids;
    // A failed count is -1, which skips the loop and returns an empty list. A separator is listed
    // with identifier 0, an item that opens a submenu with UINT(-1).
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
        ids.push_back(::GetMenuItemID(popup, i));
    return ids;
}

TEST(MDIBars, ALanguageSwitchMovesTheListOfChildrenToTheNewMenuBar)
{
    OpenMDIFrame frame;
    ASSERT_NE(nullptr, frame.get());
    ASSERT_NE(nullptr, frame.AddChild(L"one"));
    ASSERT_NE(nullptr, frame.AddChild(L"two"));
    AfxSetResourceLanguage(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH));
    // Fetched after the switch, which replaces the menu bar; a handle taken earlier would name a
    // destroyed menu.
    HMENU bar = ::GetMenu(frame->GetSafeHwnd());
    wchar_t first[32] = {};
    ::GetMenuStringW(bar, 0, first, 32, MF_BYPOSITION);
    HMENU windowMenu = frame->GetWindowMenuPopup(bar);
    const std::vector<UINT> ids = ItemIds(windowMenu);
    // Everything that depends on French has been gathered by now. The language is reset before the
    // first assertion, since a failing ASSERT leaves the test at once and would skip a later
    // reset.
    AfxSetResourceLanguage(0);
    EXPECT_STREQ(L"&Fichier", first);
    // The client lists its children after the popup's own items and a separator.
    ASSERT_GE(ids.size(), 3u);
    // The two children take consecutive identifiers at the very end of the popup. The size check
    // above also keeps this unsigned subtraction from wrapping.
    EXPECT_EQ(AFX_IDM_FIRST_MDICHILD, ids[ids.size() - 2]);
    EXPECT_EQ(AFX_IDM_FIRST_MDICHILD + 1, ids.back());
    int children = 0;
    // Walks the client's direct child windows, to show that the switch moved only the list and
    // neither lost nor added a child.
    for (HWND child = ::GetWindow(frame->m_hWndMDIClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(2, children);
}

} // namespace
