// bars_fixture.cpp -- the test frame and its helpers.
#include "bars_fixture.h"

namespace bars_test {

namespace {
// Builds the frame that the bar tests drive and the helpers they drive it with. Open creates the
// frame from its resources, OnCreate fills it with bars and a pane while the window is being made,
// and ShowAtTestPlace paints it at a fixed place. The other helpers handle waiting messages, run
// idle updates or capture the window, so that a test can look at a settled state.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY;
} // namespace

// Save and Open appear twice, once with a command handler and once with an update handler; only
// the type of the handler tells the entries apart.
const AFX_CMDMAP_ENTRY TestFrame::commandEntries[] = {
    {ID_TEST_OPEN, &TestFrame::OnOpen},         {ID_TEST_SAVE, &TestFrame::OnSave},
    {ID_TEST_CUT, &TestFrame::OnCut},           {ID_TEST_PASTE, &TestFrame::OnPaste},
    {ID_TEST_SAVE, &TestFrame::OnUpdateSave},   {ID_TEST_OPEN, &TestFrame::OnUpdateOpen},
};
// The link to the base map lets commands without an entry here go on to CFrameWnd's own handlers.
const AFX_CMDMAP TestFrame::commandMap{&CFrameWnd::commandMap, TestFrame::commandEntries};

TestFrame* TestFrame::Open(int width, int height)
{
    MoveMouseAway();
    auto* frame = new TestFrame;
    if (!frame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW))
        return nullptr; // deleted itself
    ShowAtTestPlace(frame, width, height);
    return frame;
}

void MoveMouseAway() { ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1); }

void ShowAtTestPlace(CFrameWnd* frame, int width, int height)
{
    frame->SetWindowPos(nullptr, gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    gui_test::PumpMessages();
}

TestFrame::~TestFrame()
{
    // The flag belongs to the test and must outlive the frame; it is how a test learns that the
    // frame deleted itself.
    if (deleted)
        *deleted = true;
}

int TestFrame::OnCreate(CREATESTRUCTW* create)
{
    if (CFrameWnd::OnCreate(create) == -1)
        return -1;
    const CRect borders(6, 3, 6, 3);
    // The order matters: a bar must exist before its buttons or indicators can be loaded, and the
    // first failure stops the chain and makes the window's creation fail.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, borders) ||
        !m_wndToolBar.LoadToolBar(IDR_TESTFRAME) ||
        !m_wndSecondBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, borders, kSecondBarId) ||
        !m_wndSecondBar.LoadToolBar(IDR_SECONDBAR) || !m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 4) ||
        !m_wndPane.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST))
        return -1;
    m_wndToolBar.SetWindowText(L"Standard");
    m_wndSecondBar.SetWindowText(L"Second");
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndSecondBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame must accept docking before the bars are docked. With no place given, each bar
    // takes a row of its own: the first row 0, the second row 1.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndSecondBar);
    return 0;
}

OpenFrame::~OpenFrame()
{
    // The handle is read through m_frame, so the object must still exist; a test whose frame has
    // already deleted itself calls Forget first.
    if (m_frame && ::IsWindow(m_frame->GetSafeHwnd()))
        m_frame->DestroyWindow();
    gui_test::PumpMessages();
}

CRect RectInParent(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    ::MapWindowPoints(nullptr, ::GetParent(wnd.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Snapshot(CWnd* window, const char* state)
{
    window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    gui_test::SaveSnapshot(snapshot::Image::OfWindow(window->GetSafeHwnd()), state);
}

int StalePixels(CWnd* window, const char* state)
{
    // The waiting paint messages are handled first, so that the first capture shows finished
    // painting; only then is everything repainted for comparison.
    gui_test::PumpMessages();
    snapshot::Image painted = snapshot::Image::OfWindow(window->GetSafeHwnd());
    gui_test::SaveSnapshot(painted, state);
    window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    snapshot::Image repainted = snapshot::Image::OfWindow(window->GetSafeHwnd());
    // Pictures of different sizes can't be compared pixel by pixel; -1 keeps that case apart from
    // a count, where 0 means nothing stale.
    if (repainted.Width() != painted.Width() || repainted.Height() != painted.Height())
        return -1;
    int stale = 0;
    for (int y = 0; y < painted.Height(); ++y)
        for (int x = 0; x < painted.Width(); ++x)
            stale += painted.Pixel(x, y) != repainted.Pixel(x, y);
    return stale;
}

void RunIdle(CFrameWnd* frame)
{
    // A temporary thread object with the frame as its main window is enough for OnIdle to find the
    // bars to update, without a running message loop.
    CWinThread thread;
    thread.m_pMainWnd = frame;
    thread.OnIdle(0);
}

void PumpFramework()
{
    MSG msg;
    // The peek leaves the message in the queue for AfxPumpMessage to take, and keeps that call
    // from waiting on an empty queue.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
        if (!AfxPumpMessage())
            break;
}

} // namespace bars_test
