// xp_frame.cpp -- the XP test frame and its bars.
#include "xp_frame.h"

#include "real_input.h"

#include <loomkit/menus.h>

namespace controls_test {

namespace {
// Builds a frame with a toolbar, a combo box inside it, a status bar and a pane, and records the
// commands that reach it. Open stores the options, then Create runs OnCreate, which builds the
// children and docks the bar if asked. Two callbacks let a test act while the frame is inside a
// drop-down command or a menu's modal loop. OpenXPFrame destroys the frame at scope end.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER;
} // namespace

const AFX_CMDMAP_ENTRY XPFrame::commandEntries[] = {
    {ID_XP_NEW, &XPFrame::OnNew},
    {ID_XP_COLOUR, &XPFrame::OnColour},
    {CToolBarXP::DropDownCommand(ID_XP_COLOUR), &XPFrame::OnColourDropDown},
};
const AFX_CMDMAP XPFrame::commandMap{&CFrameWnd::commandMap, XPFrame::commandEntries};

XPFrame* XPFrame::Open(Placement placement, DWORD barStyle)
{
    auto* frame = new XPFrame;
    // Both options must be set before Create, because OnCreate reads them while Create is still
    // running.
    frame->m_placement = placement;
    frame->m_barStyle = barStyle;
    if (!frame->Create(nullptr, L"XP controls"))
        return nullptr; // deleted itself
    frame->SetWindowPos(nullptr, gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, 520, 300,
                        SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    frame->UpdateWindow();
    PumpFramework();
    return frame;
}

int XPFrame::OnCreate(CREATESTRUCTW* create)
{
    if (CFrameWnd::OnCreate(create) == -1)
        return -1;
    // The order matters: the combo box needs the bar as its parent, and index -1 puts its
    // placeholder after the buttons already loaded. The first failure stops the chain, and -1
    // makes Create fail.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle | m_barStyle) || !m_wndToolBar.LoadToolBar(IDR_XPBAR) ||
        !m_wndCombo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, CRect(0, 0, 120, 22), &m_wndToolBar,
                           IDC_XP_COMBO) ||
        !m_wndToolBar.InsertControl(-1, &m_wndCombo) || !m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 3) ||
        !m_wndPane.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST))
        return -1;
    for (const wchar_t* text : {L"Satin", L"Fill", L"Running", L"Cross", L"Chain", L"Bean", L"Zigzag", L"Motif"})
        m_wndCombo.AddString(text);
    m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_XP_BOLD), TBBS_CHECKBOX | TBBS_CHECKED);
    m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_XP_PRINT), TBBS_BUTTON | TBBS_DISABLED);
    m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_XP_COLOUR), TBBS_DROPDOWN);
    m_wndToolBar.SetWindowText(L"XP");
    if (m_placement == Docked) {
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
    }
    return 0;
}

void XPFrame::OnColourDropDown()
{
    // Noted before the callback, which may stay in TrackPopupMenu until the popup closes.
    commands.push_back(CToolBarXP::DropDownCommand(ID_XP_COLOUR));
    if (onColourDropDown)
        onColourDropDown();
}

void XPFrame::OnEnterIdle(UINT why, CWnd* who)
{
    CFrameWnd::OnEnterIdle(why, who);
    if (why == MSGF_MENU && onMenuIdle) {
        // Emptied before it runs, since a callback that pumps messages with the menu still up can
        // bring another WM_ENTERIDLE here.
        auto run = std::move(onMenuIdle); // once per menu
        onMenuIdle = nullptr;
        run();
    }
}

void XPFrame::OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure)
{
    if (measure->CtlType == ODT_MENU)
        CMenuXP::OnMeasureItem(measure);
    else
        CFrameWnd::OnMeasureItem(idCtl, measure);
}

void XPFrame::OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw)
{
    // The menu engine is asked first; an item it does not take goes to the base class.
    if (!CMenuXP::OnDrawItem(draw, m_hWnd))
        CFrameWnd::OnDrawItem(idCtl, draw);
}

OpenXPFrame::~OpenXPFrame()
{
    // The pointer is null when Open failed.
    if (m_frame && ::IsWindow(m_frame->GetSafeHwnd()))
        m_frame->DestroyWindow();
    PumpFramework();
}

CRect RectInParent(HWND hwnd)
{
    // A RECT is mapped as two points: with the parent's client origin at screen (100, 50), a left
    // top of (110, 55) becomes (10, 5).
    CRect rect;
    ::GetWindowRect(hwnd, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace controls_test
