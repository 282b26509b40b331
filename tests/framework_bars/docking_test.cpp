// docking_test.cpp -- bars floated and docked back, by calls and by the mouse (SendInput).
#include "bars_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using namespace bars_test;

CDockBar* DockBarOf(TestFrame* frame, UINT id) { return dynamic_cast<CDockBar*>(frame->GetControlBar(id)); }

CWnd* FloatingFrameOf(CControlBar& bar) { return bar.IsFloating() ? bar.GetParentFrame() : nullptr; }

// Mouse input in screen pixels, as the hardware would send it.
class Mouse {
public:
    Mouse& MoveTo(CPoint point)
    {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        m_inputs.push_back(input);
        return *this;
    }
    Mouse& Button(DWORD flag)
    {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flag;
        m_inputs.push_back(input);
        return *this;
    }
    Mouse& Press() { return Button(MOUSEEVENTF_LEFTDOWN); }
    Mouse& Release() { return Button(MOUSEEVENTF_LEFTUP); }
    // Sends everything at once: the drag loop that the press starts reads the rest.
    void Send(HWND foreground)
    {
        ::SetForegroundWindow(foreground);
        ASSERT_EQ(m_inputs.size(), ::SendInput(static_cast<UINT>(m_inputs.size()), m_inputs.data(), sizeof(INPUT)));
        m_inputs.clear();
    }

private:
    std::vector<INPUT> m_inputs;
};

// A drag from `from` to `to` in a few steps, the way a hand moves.
void Drag(HWND foreground, CPoint from, CPoint to)
{
    Mouse mouse;
    mouse.MoveTo(from).Press();
    for (int step = 1; step <= 4; ++step)
        mouse.MoveTo(CPoint(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4));
    mouse.Release().Send(foreground);
}

CRect ClientOnScreen(CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    wnd.ClientToScreen(&client);
    return client;
}

// The middle of a bar's gripper, on the screen.
CPoint GripperOf(CControlBar& bar)
{
    CRect window;
    bar.GetWindowRect(&window);
    const bool horz = (bar.GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
    return horz ? CPoint(window.left + 6 + 3, window.CenterPoint().y) : CPoint(window.CenterPoint().x, window.top + 6 + 3);
}

TEST(Docking, EnableDockingSaysWhenADockBarCouldNotBeMade)
{
    CFrameWnd windowless; // no window yet: a dock bar cannot be its child
    EXPECT_FALSE(windowless.EnableDocking(CBRS_ALIGN_ANY));
    OpenFrame frame;
    EXPECT_TRUE(frame->EnableDocking(CBRS_ALIGN_ANY)) << "the sides it has already";
    EXPECT_NE(nullptr, frame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT));
}

TEST(Docking, FloatControlBarPutsTheBarInASmallFrameOfItsOwn)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    frame->FloatControlBar(&bar, CPoint(420, 260));
    ASSERT_TRUE(bar.IsFloating());
    CWnd* floating = FloatingFrameOf(bar);
    ASSERT_NE(nullptr, floating);
    EXPECT_NE(nullptr, dynamic_cast<CMiniDockFrameWnd*>(floating));
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetWindow(floating->GetSafeHwnd(), GW_OWNER));
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_TRUE(floating->GetExStyle() & WS_EX_TOOLWINDOW);
    CString caption;
    floating->GetWindowText(caption);
    EXPECT_STREQ(L"Standard", caption);
    CRect window;
    floating->GetWindowRect(&window);
    EXPECT_EQ(CPoint(420, 260), window.TopLeft());
    // The frame fits the bar, which floats without its gripper: borders 6 + 6 and 3 + 3 + 2.
    CRect client;
    floating->GetClientRect(&client);
    EXPECT_EQ(CSize(77 + 12, 22 + 8), client.Size());
    EXPECT_EQ(CSize(77 + 12, 22 + 8), RectInParent(bar).Size());
    EXPECT_EQ(frame.get(), bar.GetDockingFrame());
    // The top dock bar has one row left.
    EXPECT_EQ(30, RectInParent(*DockBarOf(frame.get(), AFX_IDW_DOCKBAR_TOP)).Height());
    Snapshot(floating, "floating");

    // Docking it again closes the small frame.
    HWND floatingWindow = floating->GetSafeHwnd();
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(DockBarOf(frame.get(), AFX_IDW_DOCKBAR_BOTTOM), bar.m_pDockBar);
    gui_test::PumpMessages();
    EXPECT_FALSE(::IsWindow(floatingWindow));
}

// Each time, both bars are painted where they are now and nothing is left where they were.
TEST(Docking, ABarDroppedBesideAnotherSharesItsRowAndKeepsItsPlace)
{
    OpenFrame frame;
    RecordingToolBar& first = frame->m_wndToolBar;
    RecordingToolBar& second = frame->m_wndSecondBar;
    CDockBar* top = DockBarOf(frame.get(), AFX_IDW_DOCKBAR_TOP);
    // Onto the first bar's row, 20 pixels after its end.
    CRect place;
    first.GetWindowRect(&place);
    place.OffsetRect(place.Width() + 20, 0);
    frame->DockControlBar(&second, top, &place);
    EXPECT_EQ(CRect(96 + 20, 0, 96 + 20 + 73, 30), RectInParent(second));
    EXPECT_EQ(30, RectInParent(*top).Height());
    EXPECT_EQ(0, StalePixels(frame.get(), "side by side")) << "pixels left unpainted";
    // Dropped over the first bar's place, it goes first and pushes the other along the row.
    first.GetWindowRect(&place);
    place.OffsetRect(-4, 2);
    frame->DockControlBar(&second, top, &place);
    EXPECT_EQ(CRect(0, 0, 73, 30), RectInParent(second));
    EXPECT_EQ(CRect(73, 0, 73 + 96, 30), RectInParent(first));
    EXPECT_EQ(0, StalePixels(frame.get(), "pushed along")) << "the pushed bar is painted where it is now";
    // Below the row: a row of its own, where along it it was dropped.
    first.GetWindowRect(&place);
    place.OffsetRect(0, 30);
    frame->DockControlBar(&second, top, &place);
    EXPECT_EQ(CRect(73, 30, 73 + 73, 60), RectInParent(second));
    EXPECT_EQ(60, RectInParent(*top).Height());
}

// Dropped so low at the left that it would run past the frame's bottom, a bar is pulled back up
// until it ends within its dock bar; dropped higher, it keeps its place.
TEST(Docking, ABarDroppedNearARowsEndIsPulledBackToFit)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    CDockBar* left = DockBarOf(frame.get(), AFX_IDW_DOCKBAR_LEFT);
    struct Case {
        const char* label;
        int fromBottom; // where the bar's top is dropped: this far above the dock bar's bottom
        bool keepsPlace;
    } cases[] = {{"high enough to fit", 400, true}, {"too low to fit", 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        frame->DockControlBar(&bar, left, nullptr);
        CRect room;
        left->GetWindowRect(&room);
        const int height = RectInParent(bar).Height();
        ASSERT_GT(room.Height(), height + 20) << "the dock bar has room for the bar";
        const int dropTop = std::max<int>(room.top + 10, room.bottom - c.fromBottom);
        const CRect drop(room.left, dropTop, room.left + 20, dropTop + 20);
        frame->DockControlBar(&bar, left, &drop);
        const CRect at = RectInParent(bar);
        EXPECT_LE(at.bottom, room.Height()) << "the bar ends within its dock bar";
        if (c.keepsPlace)
            EXPECT_EQ(dropTop - room.top, at.top);
        else
            EXPECT_EQ(room.Height() - height, at.top) << "pulled back just enough";
    }
}

TEST(Docking, ToggleDockingTakesTheBarBackWhereItWas)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndSecondBar;
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT);
    const CRect docked = RectInParent(bar);
    bar.m_pDockContext->ToggleDocking();
    ASSERT_TRUE(bar.IsFloating());
    CRect floatingRect;
    FloatingFrameOf(bar)->GetWindowRect(&floatingRect);
    FloatingFrameOf(bar)->SetWindowPos(nullptr, 500, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    bar.m_pDockContext->ToggleDocking();
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(DockBarOf(frame.get(), AFX_IDW_DOCKBAR_RIGHT), bar.m_pDockBar);
    EXPECT_EQ(docked, RectInParent(bar));

    // And floats again where its frame stood last.
    bar.m_pDockContext->ToggleDocking();
    ASSERT_TRUE(bar.IsFloating());
    CRect again;
    FloatingFrameOf(bar)->GetWindowRect(&again);
    EXPECT_EQ(CPoint(500, 300), again.TopLeft());
}

TEST(Docking, ClosingTheSmallFrameHidesTheBarAndShowingItBringsItBack)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    frame->FloatControlBar(&bar, CPoint(420, 260));
    CWnd* floating = FloatingFrameOf(bar);
    floating->SendMessage(WM_CLOSE);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_FALSE(floating->IsWindowVisible());
    EXPECT_TRUE(bar.IsFloating());
    frame->ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_TRUE(floating->IsWindowVisible());
}

TEST(Docking, DraggingTheGripperDocksTheBarAtAnotherEdgeOrFloatsIt)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    const CRect client = ClientOnScreen(*frame.get());

    // To the left edge: the bar turns vertical.
    bar.modes.clear();
    Drag(frame->GetSafeHwnd(), GripperOf(bar), CPoint(client.left + 2, client.top + 150));
    ASSERT_TRUE(gui_test::PumpMessagesUntil([&] { return bar.m_pDockBar == DockBarOf(frame.get(), AFX_IDW_DOCKBAR_LEFT); }));
    EXPECT_EQ(CBRS_ALIGN_LEFT, bar.GetBarStyle() & CBRS_ALIGN_ANY);
    // The drag measured the bar for each place it could go, committing nothing; the drop
    // committed the vertical layout.
    ASSERT_GE(bar.modes.size(), 4u);
    EXPECT_EQ(static_cast<DWORD>(LM_HORZ | LM_HORZDOCK), bar.modes[0]);
    EXPECT_EQ(static_cast<DWORD>(LM_VERTDOCK), bar.modes[1]);
    EXPECT_EQ(static_cast<DWORD>(LM_HORZ | LM_MRUWIDTH), bar.modes[2]);
    EXPECT_EQ(static_cast<DWORD>(LM_VERTDOCK | LM_COMMIT), bar.modes.back());
    Snapshot(frame.get(), "dragged_left");

    // Into the middle of the client area: it floats there.
    const CPoint middle = client.CenterPoint();
    Drag(frame->GetSafeHwnd(), GripperOf(bar), middle);
    ASSERT_TRUE(gui_test::PumpMessagesUntil([&] { return bar.IsFloating() != FALSE; }));
    CWnd* floating = FloatingFrameOf(bar);
    CRect window;
    floating->GetWindowRect(&window);
    EXPECT_TRUE(window.PtInRect(middle));
    EXPECT_TRUE(floating->IsWindowVisible());

    // A double click on its caption docks it back at the left.
    const CPoint caption(window.left + 12, window.top + ::GetSystemMetrics(SM_CYFIXEDFRAME) +
                                               ::GetSystemMetrics(SM_CYSMCAPTION) / 2);
    Mouse mouse;
    mouse.MoveTo(caption).Press().Release().Press().Release().Send(floating->GetSafeHwnd());
    ASSERT_TRUE(gui_test::PumpMessagesUntil([&] { return bar.m_pDockBar == DockBarOf(frame.get(), AFX_IDW_DOCKBAR_LEFT); }));
    EXPECT_FALSE(bar.IsFloating());
}

TEST(Docking, DraggingAFloatingBarsCaptionToAnEdgeDocksIt)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndSecondBar;
    frame->FloatControlBar(&bar, CPoint(300, 250));
    CWnd* floating = FloatingFrameOf(bar);
    ASSERT_NE(nullptr, floating);
    HWND floatingWindow = floating->GetSafeHwnd();
    CRect window;
    floating->GetWindowRect(&window);
    const CPoint caption(window.left + 12, window.top + ::GetSystemMetrics(SM_CYFIXEDFRAME) +
                                               ::GetSystemMetrics(SM_CYSMCAPTION) / 2);
    ASSERT_EQ(HTCAPTION, floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)));
    // Over the bottom edge of the client area, above the status bar.
    const CRect client = ClientOnScreen(*frame.get());
    CRect status;
    frame->m_wndStatusBar.GetWindowRect(&status);
    Drag(floatingWindow, caption, CPoint(client.left + 200, status.top - 4));
    ASSERT_TRUE(gui_test::PumpMessagesUntil([&] { return bar.m_pDockBar == DockBarOf(frame.get(), AFX_IDW_DOCKBAR_BOTTOM); }));
    EXPECT_EQ(CBRS_ALIGN_BOTTOM, bar.GetBarStyle() & CBRS_ALIGN_ANY);
    CRect docked;
    bar.GetWindowRect(&docked);
    EXPECT_EQ(status.top, docked.bottom);
    EXPECT_TRUE(gui_test::PumpMessagesUntil([&] { return !::IsWindow(floatingWindow); })); // the small frame went
}

TEST(Docking, TheBorderOfADynamicBarsFrameSnapsToTheRowsItIsDraggedTo)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndToolBar;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    frame->FloatControlBar(&bar, CPoint(420, 260));
    CWnd* floating = FloatingFrameOf(bar);
    ASSERT_TRUE(floating->GetStyle() & WS_THICKFRAME);
    CRect window;
    floating->GetWindowRect(&window);
    CRect client;
    floating->GetClientRect(&client);
    const CSize chrome(window.Width() - client.Width(), window.Height() - client.Height());
    const int borders = 6 + 6, borderHeight = 3 + 3 + 2;

    // Narrower than the row, a little wider than two buttons: Open and Save stay together.
    CRect sizing(window.left, window.top, window.left + chrome.cx + 46 + borders + 5, window.bottom);
    floating->SendMessage(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&sizing));
    EXPECT_EQ(CRect(window.left, window.top, window.left + chrome.cx + 46 + borders,
                    window.top + chrome.cy + 2 * 22 + 8 * 2 / 3 + borderHeight),
              sizing);
    EXPECT_TRUE(bar.GetButtonStyle(2) & TBBS_WRAPPED);
    EXPECT_EQ(46 + borders, bar.m_nMRUWidth);
    floating->MoveWindow(sizing);
    EXPECT_EQ(CSize(46 + borders, 2 * 22 + 8 * 2 / 3 + borderHeight), RectInParent(bar).Size());

    // Dragged by its bottom edge with the mouse, down to room for four rows: one button a row.
    floating->GetWindowRect(&window);
    const CPoint edge(window.CenterPoint().x, window.bottom - 2);
    ASSERT_EQ(HTBOTTOM, floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)));
    Drag(floating->GetSafeHwnd(), edge, CPoint(edge.x, edge.y + 3 * 22 + 8 * 2 / 3 + 10 - (22 + 8 * 2 / 3)));
    ASSERT_TRUE(gui_test::PumpMessagesUntil([&] { return (bar.GetButtonStyle(0) & TBBS_WRAPPED) != 0; }));
    EXPECT_EQ(23 + borders, RectInParent(bar).Width());
    floating->GetClientRect(&client);
    EXPECT_EQ(RectInParent(bar).Size(), client.Size());
    Snapshot(floating, "sized");
}

TEST(Docking, CtrlKeepsADraggedBarFloatingOverAnEdge)
{
    OpenFrame frame;
    RecordingToolBar& bar = frame->m_wndSecondBar;
    const CRect client = ClientOnScreen(*frame.get());
    INPUT ctrl[2] = {};
    ctrl[0].type = ctrl[1].type = INPUT_KEYBOARD;
    ctrl[0].ki.wVk = ctrl[1].ki.wVk = VK_CONTROL;
    ctrl[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SetForegroundWindow(frame->GetSafeHwnd());
    ::SendInput(1, &ctrl[0], sizeof(INPUT));
    gui_test::PumpMessages();
    Drag(frame->GetSafeHwnd(), GripperOf(bar), CPoint(client.left + 2, client.top + 150));
    const bool floated = gui_test::PumpMessagesUntil([&] { return bar.IsFloating() != FALSE; });
    ::SendInput(1, &ctrl[1], sizeof(INPUT));
    gui_test::PumpMessages();
    EXPECT_TRUE(floated);
}

} // namespace
