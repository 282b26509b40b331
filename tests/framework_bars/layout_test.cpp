// layout_test.cpp -- where a frame puts its bars and pane, and the LM_ flags each layout asks with.
#include "bars_fixture.h"

#include <string>

namespace {

using namespace bars_test;

// A toolbar docked at the top: 22-pixel buttons between borders of 3 (top, bottom), 6 (left,
// right), the 7-pixel gripper band and CBRS_TOP's 2-pixel border line underneath.
constexpr int kBarHeight = 22 + 3 + 3 + 2;
// Adds up to 96: buttons, separator and button (23 + 23 + 8 + 23), then the left border, the
// gripper band and the right border (6 + 7 + 6). A change to the toolbar's buttons has to be
// carried over here by hand.
constexpr int kFirstBarWidth = 23 + 23 + 8 + 23 + 6 + 7 + 6; // Open, Save, separator, Cut
// Adds up to 73, by the same sum with one button fewer.
constexpr int kSecondBarWidth = 23 + 8 + 23 + 6 + 7 + 6;     // Paste, separator, No handler

// One row of a comparison. The rows are filled by position, so the measured rectangle comes before
// the wanted one; swapping them would leave the check working but turn its message round.
struct Expected {
    const char* what;
    CRect actual;
    CRect expected;
};

// Uses EXPECT rather than ASSERT, so one wrong rectangle does not hide the others: a shifted bar
// usually moves its neighbours too, and the whole set shows which one moved first.
void ExpectRects(std::initializer_list<Expected> rows)
{
    for (const Expected& row : rows) {
        EXPECT_EQ(row.expected, row.actual)
            << row.what << ": expected (" << row.expected.left << "," << row.expected.top << ")-("
            << row.expected.right << "," << row.expected.bottom << "), got (" << row.actual.left << ","
            << row.actual.top << ")-(" << row.actual.right << "," << row.actual.bottom << ")";
    }
}

// Holds only while both toolbars are visible and docked at the top, one to a row: the first spans
// y 0 to 30, the second 30 to 60, and the pane starts at 60. Widths and the bottom edge come from
// the current client area, so it can be called again after a resize.
void ExpectFrameLayout(TestFrame* frame)
{
    CRect client;
    frame->GetClientRect(&client);
    CControlBar* top = frame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
    // The status bar's height is measured instead of assumed. The check that it is above zero
    // matters, because the rows below are computed from it and would also agree with a collapsed
    // bar.
    const CRect status = RectInParent(frame->m_wndStatusBar);
    EXPECT_GT(status.Height(), 0);
    ExpectRects({
        {"top dock bar", RectInParent(*top), CRect(0, 0, client.right, 2 * kBarHeight)},
        {"first toolbar", RectInParent(frame->m_wndToolBar), CRect(0, 0, kFirstBarWidth, kBarHeight)},
        {"second toolbar", RectInParent(frame->m_wndSecondBar), CRect(0, kBarHeight, kSecondBarWidth, 2 * kBarHeight)},
        {"status bar", status, CRect(0, client.bottom - status.Height(), client.right, client.bottom)},
        {"pane", RectInParent(frame->m_wndPane), CRect(0, 2 * kBarHeight, client.right, status.top)},
    });
}

TEST(FrameLayout, BarsSurroundThePaneAfterCreation)
{
    OpenFrame frame;
    ExpectFrameLayout(frame.get());
    Snapshot(frame.get(), "created");
}

TEST(FrameLayout, BarsFollowTheFrameWhenItIsResized)
{
    OpenFrame frame;
    // 720 by 480 is the outer size; the position arguments are ignored because of SWP_NOMOVE. The
    // expected rectangles are then taken from the new, smaller client area.
    frame->SetWindowPos(nullptr, 0, 0, 720, 480, SWP_NOMOVE | SWP_NOZORDER);
    ExpectFrameLayout(frame.get());
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_EQ(client.right, RectInParent(frame->m_wndStatusBar).right);
    Snapshot(frame.get(), "resized");
}

// A child in the bars' range whose place can never be deferred (the desktop window's cannot), as
// when the system runs short: each layout's deferral fails and loses what it had gathered.
class FailingDeferralWnd : public CWnd {
public:
    int failures = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        if (message != WM_SIZEPARENT || !layout->hDWP)
            return CWnd::WindowProc(message, wParam, lParam);
        ++failures;
        AfxRepositionWindow(layout, ::GetDesktopWindow(), &layout->rect);
        return 0;
    }
};

TEST(FrameLayout, AFailedDeferralStillLaysTheFrameOut)
{
    OpenFrame frame;
    FailingDeferralWnd failing;
    ASSERT_TRUE(failing.Create(nullptr, L"", 0, CRect(), frame.get(), AFX_IDW_CONTROLBAR_FIRST + 40));
    ::SetWindowPos(failing.GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); // asked first
    frame->SetWindowPos(nullptr, 0, 0, 720, 480, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GT(failing.failures, 0);
    ExpectFrameLayout(frame.get());
    failing.DestroyWindow();
}

TEST(FrameLayout, AToolbarDockedLeftGetsAVerticalLayoutWithOneButtonARow)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    // Drops the requests recorded while the frame was being created, so that what follows comes
    // from this docking alone.
    bar.modes.clear();
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    // Has to be an ASSERT: calling back() on an empty vector is undefined.
    ASSERT_FALSE(bar.modes.empty());
    EXPECT_EQ(static_cast<DWORD>(LM_VERTDOCK | LM_COMMIT), bar.modes.back());
    EXPECT_EQ(CBRS_ALIGN_LEFT, bar.GetBarStyle() & CBRS_ALIGN_ANY);

    // Open ends its row; Save does not: the separator after it ends the row with a line.
    struct Row {
        int index;
        // Whether the row ends after this button, that is, whether TBBS_WRAPPED is set on it.
        bool wraps;
    } rows[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const Row& row : rows)
        EXPECT_EQ(row.wraps, (bar.GetButtonStyle(row.index) & TBBS_WRAPPED) != 0) << "button " << row.index;

    CRect open, save, cut;
    bar.GetItemRect(0, &open);
    bar.GetItemRect(1, &save);
    bar.GetItemRect(3, &cut);
    EXPECT_EQ(open.left, save.left);
    EXPECT_EQ(open.bottom, save.top);
    EXPECT_EQ(save.left, cut.left);
    EXPECT_EQ(save.bottom + 8 * 2 / 3, cut.top); // the separator's line between them

    // Turned a quarter: top border 3 on the left, left border and gripper (6 + 7) on top.
    const CRect window = RectInParent(bar);
    EXPECT_EQ(23 + 3 + 3, window.Width());
    // Comes to 92: three buttons (66), the separator's line (5), then 6 + 7 + 6 + 2.
    EXPECT_EQ(3 * 22 + 8 * 2 / 3 + 6 + 7 + 6 + 2, window.Height());
    CControlBar* left = frame->GetControlBar(AFX_IDW_DOCKBAR_LEFT);
    const CRect leftRect = RectInParent(*left);
    // Only the second toolbar is left at the top, so the top dock bar shrinks from 60 to 30
    // pixels. The left dock bar begins below it and ends at the status bar.
    EXPECT_EQ(CRect(0, kBarHeight, window.Width(), RectInParent(frame->m_wndStatusBar).top), leftRect);
    EXPECT_EQ(leftRect.right, RectInParent(frame->m_wndPane).left);
    Snapshot(frame.get(), "docked_left");

    // Back at the top, one row again.
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(static_cast<DWORD>(LM_HORZ | LM_HORZDOCK | LM_COMMIT), bar.modes.back());
    // The vertical layout left wrap flags on the buttons. The horizontal one has to clear them, or
    // the bar would still break into rows.
    for (int i = 0; i < bar.GetCount(); ++i)
        EXPECT_EQ(0u, bar.GetButtonStyle(i) & TBBS_WRAPPED) << "button " << i;
    EXPECT_EQ(kFirstBarWidth, RectInParent(bar).Width());
}

TEST(FrameLayout, EachPlaceAsksTheBarForItsLayoutWithItsOwnFlags)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    const CPoint floatAt(400, 300);
    // The moves are lambdas without captures, since only those convert to a plain function
    // pointer; the frame, the bar and the floating position are therefore passed in.
    struct Case {
        const char* place;
        void (*move)(TestFrame*, RecordingToolBar&, CPoint);
        DWORD expected;
    } cases[] = {
        {"docked at the top", [](TestFrame* f, RecordingToolBar& b, CPoint) { f->DockControlBar(&b, AFX_IDW_DOCKBAR_TOP); },
         LM_HORZ | LM_HORZDOCK | LM_COMMIT},
        {"docked at the bottom",
         [](TestFrame* f, RecordingToolBar& b, CPoint) { f->DockControlBar(&b, AFX_IDW_DOCKBAR_BOTTOM); },
         LM_HORZ | LM_HORZDOCK | LM_COMMIT},
        {"docked at the right",
         [](TestFrame* f, RecordingToolBar& b, CPoint) { f->DockControlBar(&b, AFX_IDW_DOCKBAR_RIGHT); },
         LM_VERTDOCK | LM_COMMIT},
        {"floating, fixed size", [](TestFrame* f, RecordingToolBar& b, CPoint p) { f->FloatControlBar(&b, p); },
         LM_HORZ | LM_COMMIT},
        {"floating, dynamic size",
         [](TestFrame* f, RecordingToolBar& b, CPoint p) {
             // The style has to be set before floating, as it is what adds LM_MRUWIDTH to the
             // request. Nothing in the loop takes it off again, so the fixed-size case must stay
             // ahead of this one.
             b.SetBarStyle(b.GetBarStyle() | CBRS_SIZE_DYNAMIC);
             f->FloatControlBar(&b, p);
         },
         LM_HORZ | LM_MRUWIDTH | LM_COMMIT},
    };
    for (const Case& c : cases) {
        frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP); // each from the same place
        // Cleared after the return to the top, whose own requests would otherwise count. The first
        // case then docks the bar where it already is, and that too must ask for a layout.
        bar.modes.clear();
        c.move(frame.get(), bar, floatAt);
        ASSERT_FALSE(bar.modes.empty()) << c.place;
        EXPECT_EQ(c.expected, bar.modes.back()) << c.place;
    }
}

TEST(FrameLayout, AHiddenBarGivesItsRoomToThePane)
{
    OpenFrame frame;
    // The last argument is the delay: with FALSE the layout is done before the call returns, so
    // the dock bar is already down from two rows to one.
    frame->ShowControlBar(&frame->m_wndSecondBar, FALSE, FALSE);
    EXPECT_EQ(kBarHeight, RectInParent(*frame->GetControlBar(AFX_IDW_DOCKBAR_TOP)).Height());
    EXPECT_EQ(kBarHeight, RectInParent(frame->m_wndPane).top);
    // The View menu's command shows it again, and its update handler checks the item.
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    // The status bar was visible, so the command switches it off.
    EXPECT_FALSE(frame->m_wndStatusBar.IsVisible());
    frame->ShowControlBar(&frame->m_wndSecondBar, TRUE, TRUE); // at the next idle time
    // Still 30: the delayed request has changed nothing until idle processing runs, after which
    // the pane starts at 60.
    EXPECT_EQ(kBarHeight, RectInParent(frame->m_wndPane).top);
    RunIdle(frame.get());
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_EQ(2 * kBarHeight, RectInParent(frame->m_wndPane).top);
    // With the status bar hidden as well, the pane reaches down to the client area's bottom edge.
    EXPECT_EQ(client.bottom, RectInParent(frame->m_wndPane).bottom);
}

} // namespace
