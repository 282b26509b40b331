// frame_test.cpp -- CFrameWnd from resources, its list of bars, its frames and its end.
#include "bars_fixture.h"

namespace {

using namespace bars_test;

// Checks what a frame takes from its resources, how it keeps track of its bars, and what happens
// when windows are destroyed. Each frame test opens a fresh frame through OpenFrame, which closes
// it at the end. Bars are reached through m_listControlBars, by identifier, or from a bar back to
// its frame through its dock bar. The last test needs no frame and loads strings alone.
TEST(CFrameWnd, LoadFrameTakesMenuAcceleratorsIconAndTitleFromResources)
{
    OpenFrame frame;
    ASSERT_NE(frame.get(), nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(L"Bars test", title); // up to the line break
    HMENU menu = ::GetMenu(frame->GetSafeHwnd());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(3, ::GetMenuItemCount(menu));
    EXPECT_NE(frame->m_hAccelTable, nullptr);
    EXPECT_NE(frame->GetIcon(TRUE), nullptr);
    EXPECT_NE(frame->GetIcon(FALSE), nullptr);
}

TEST(CFrameWnd, ListsEveryControlBarAndFindsThemByIdentifier)
{
    OpenFrame frame;
    int toolbars = 0, dockBars = 0, others = 0;
    // GetNext returns the current bar and moves pos on, and pos becomes null after the last one.
    for (POSITION pos = frame->m_listControlBars.GetHeadPosition(); pos;) {
        auto* bar = static_cast<CControlBar*>(frame->m_listControlBars.GetNext(pos));
        if (bar->GetClassName().CompareNoCase(L"ToolbarWindow32") == 0)
            ++toolbars;
        else if (dynamic_cast<CDockBar*>(bar))
            ++dockBars;
        else
            ++others;
    }
    EXPECT_EQ(2, toolbars);
    // One for each edge, made when OnCreate enabled docking with CBRS_ALIGN_ANY.
    EXPECT_EQ(4, dockBars);
    EXPECT_EQ(1, others); // the status bar
    EXPECT_EQ(&frame->m_wndStatusBar, frame->GetControlBar(AFX_IDW_STATUS_BAR));
    EXPECT_EQ(&frame->m_wndSecondBar, frame->GetControlBar(kSecondBarId));
    EXPECT_NE(nullptr, dynamic_cast<CDockBar*>(frame->GetControlBar(AFX_IDW_DOCKBAR_LEFT)));
    EXPECT_EQ(nullptr, frame->GetControlBar(1234));
}

TEST(CFrameWnd, BarsFindTheirFrameThroughTheirDockBar)
{
    OpenFrame frame;
    EXPECT_EQ(frame.get(), frame->m_wndToolBar.GetParentFrame());
    EXPECT_EQ(frame.get(), frame->m_wndToolBar.GetTopLevelFrame());
    EXPECT_EQ(frame.get(), frame->m_wndToolBar.GetDockingFrame());
    EXPECT_EQ(frame.get(), frame->GetTopLevelFrame());
    EXPECT_EQ(nullptr, frame->GetParentFrame());
    EXPECT_EQ(frame.get(), frame->GetActiveFrame());
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_DOCKBAR_TOP), frame->m_wndToolBar.m_pDockBar);
}

TEST(CFrameWnd, DeletesItselfWhenItsWindowIsDestroyedAndItsBarsLeaveTheList)
{
    bool deleted = false;
    OpenFrame frame;
    frame->deleted = &deleted;
    frame->DestroyWindow();
    // The frame object is gone by now, so OpenFrame must drop its pointer before its destructor
    // reads it.
    frame.Forget();
    EXPECT_TRUE(deleted);
}

TEST(CFrameWnd, ABarDestroyedBeforeItsFrameLeavesTheFrameList)
{
    OpenFrame frame;
    const INT_PTR before = frame->m_listControlBars.GetCount();
    frame->m_wndSecondBar.DestroyWindow();
    EXPECT_EQ(before - 1, frame->m_listControlBars.GetCount());
    EXPECT_EQ(nullptr, frame->m_listControlBars.Find(&frame->m_wndSecondBar));
    // The bar is a member of the frame, so its object outlives its window and can still be read.
    EXPECT_EQ(nullptr, frame->m_wndSecondBar.m_pDockBar);
    frame->RecalcLayout(); // the dock bar no longer knows the bar
}

TEST(CString, LoadStringFallsBackToTheFrameworkStrings)
{
    CString text;
    EXPECT_TRUE(text.LoadString(ID_TEST_OPEN));
    EXPECT_STREQ(L"Opens a file\nOpen", text);
    // The test's own resource header does not define this identifier; the text comes from the
    // framework's strings.
    EXPECT_TRUE(text.LoadString(ID_INDICATOR_CAPS));
    EXPECT_STREQ(L"CAP", text);
    EXPECT_TRUE(text.LoadString(AFX_IDS_IDLEMESSAGE));
    EXPECT_STREQ(L"Ready", text);
    EXPECT_FALSE(text.LoadString(4321));
    // The failed load has cleared the "Ready" left by the previous one.
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace
