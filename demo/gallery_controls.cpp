// gallery_controls.cpp -- the gallery's XP controls: a frame with a docked CToolBarXP (plain,
// checked, disabled and drop-down buttons, an embedded CComboBoxXP) and a CStatusBarXP, and a
// dialog of CButtonXP buttons and a CComboBoxXP. The mouse is driven through SendInput, as a
// user would move it, so that the snapshots show the hot, pressed and open looks.
#include "gallery_controls.h"

#include "gallery_commands.h"

#include <loomkit/controls.h>
#include <loomkit/menus.h>

#include <framework/framework.h>

#include <algorithm>

namespace demo {

namespace {

// A drop-down button's command: its identifier negated in 16 bits.
constexpr UINT DropDownCommand(UINT id) { return static_cast<WORD>(-static_cast<int>(id)); }

// Handles the waiting messages as the message loop does, and goes on (two seconds at most)
// while `waiting` says so.
void Pump(const std::function<bool()>& waiting = [] { return false; })
{
    for (int i = 0; i < 200; ++i) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && AfxPumpMessage()) {
        }
        if (!waiting())
            return;
        ::Sleep(10);
    }
}

// The mouse and keys, through the input queue; each step waits until it has been handled.
void SendMouse(DWORD flags, POINT screen = {})
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
        input.mi.dx = (screen.x * 65536 + width - 1) / width;
        input.mi.dy = (screen.y * 65536 + height - 1) / height;
    }
    ::SendInput(1, &input, sizeof input);
}

void MouseTo(CWnd& window, POINT client)
{
    window.ClientToScreen(&client);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, client);
    Pump([&] {
        POINT now;
        ::GetCursorPos(&now);
        return now.x != client.x || now.y != client.y;
    });
}

void LeftButton(bool down)
{
    SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    Pump([down] { return (::GetKeyState(VK_LBUTTON) < 0) != down; });
}

CRect ScreenRect(const CWnd& window, int margin = 0)
{
    CRect rect;
    window.GetWindowRect(&rect);
    rect.InflateRect(margin, margin);
    return rect;
}

// The frame of the XP bars, a host as an application would write it: its commands in a table,
// its menus' owner-drawn items handed to CMenuXP, the drop-down answered with TrackPopupMenu.
class ControlsFrame : public CFrameWnd {
public:
    CToolBarXP m_wndToolBar;
    CComboBoxXP m_wndStitch;
    CStatusBarXP m_wndStatusBar;
    CWnd m_wndPane;
    HMENU m_hColours = nullptr;
    std::function<void()> m_onMenuIdle; // once, while the next menu is up

    ~ControlsFrame() override
    {
        if (m_hColours)
            ::DestroyMenu(m_hColours);
    }

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }

    int OnCreate(CREATESTRUCTW* create) override
    {
        static const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
        if (CFrameWnd::OnCreate(create) == -1 ||
            !m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER) ||
            !m_wndToolBar.LoadToolBar(IDR_GALLERY_TOOLBAR) ||
            !m_wndStitch.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, CRect(0, 0, 110, 22), &m_wndToolBar,
                                IDC_GALLERY_STITCH) ||
            !m_wndToolBar.InsertControl(-1, &m_wndStitch) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(kIndicators, 3) ||
            !m_wndPane.CreateEx(WS_EX_CLIENTEDGE, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), this,
                                AFX_IDW_PANE_FIRST))
            return -1;
        for (const wchar_t* stitch : {L"Satin", L"Fill", L"Running", L"Cross", L"Chain", L"Bean", L"Zigzag", L"Motif"})
            m_wndStitch.AddString(stitch);
        m_wndStitch.SetCurSel(0);
        m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_GALLERY_COLOUR), TBBS_DROPDOWN);
        m_wndToolBar.SetWindowText(L"Design");
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        m_hColours = ::CreatePopupMenu();
        ::AppendMenuW(m_hColours, MF_STRING, ID_GALLERY_RED, L"&Red thread");
        ::AppendMenuW(m_hColours, MF_STRING, ID_GALLERY_GREEN, L"&Green thread");
        ::AppendMenuW(m_hColours, MF_STRING, ID_GALLERY_BLUE, L"&Blue thread");
        return 0;
    }

    void OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure) override
    {
        if (measure->CtlType == ODT_MENU)
            CMenuXP::OnMeasureItem(measure);
        else
            CFrameWnd::OnMeasureItem(idCtl, measure);
    }
    void OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw) override
    {
        if (!CMenuXP::OnDrawItem(draw, m_hWnd))
            CFrameWnd::OnDrawItem(idCtl, draw);
    }
    void OnEnterIdle(UINT why, CWnd* who) override
    {
        CFrameWnd::OnEnterIdle(why, who);
        if (why == MSGF_MENU && m_onMenuIdle) {
            auto run = std::move(m_onMenuIdle);
            m_onMenuIdle = nullptr;
            run();
        }
    }

    void OnCommandShown(UINT id) { Print(L"  command %u reached the frame\n", id); }
    void OnColour() { Print(L"  Colour's main part: command %u reached the frame\n", ID_GALLERY_COLOUR); }
    void OnBold() { m_bBold = !m_bBold; }
    void OnUpdateBold(CCmdUI* cmdUI) { cmdUI->SetCheck(m_bBold); }
    void OnUpdatePrint(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }
    // The Colour button's arrow: its menu hangs from the button.
    void OnColourDropDown()
    {
        Print(L"  Colour's drop-down command (%u) reached the frame: its menu opens under the button\n",
              DropDownCommand(ID_GALLERY_COLOUR));
        m_wndToolBar.TrackPopupMenu(ID_GALLERY_COLOUR, m_hColours);
    }
    void OnStitch()
    {
        Print(L"  Enter in the stitch box: command %u reached the frame\n", IDC_GALLERY_STITCH);
        m_bStitchEntered = true;
    }

public:
    bool m_bStitchEntered = false;

protected:

    BOOL m_bBold = TRUE;
};

const AFX_CMDMAP_ENTRY ControlsFrame::commandEntries[] = {
    {ID_GALLERY_NEW, ID_GALLERY_COPY, &ControlsFrame::OnCommandShown},
    {ID_GALLERY_RED, ID_GALLERY_BLUE, &ControlsFrame::OnCommandShown},
    {ID_GALLERY_COLOUR, &ControlsFrame::OnColour},
    {ID_GALLERY_BOLD, &ControlsFrame::OnBold},
    {ID_GALLERY_BOLD, &ControlsFrame::OnUpdateBold},
    {ID_GALLERY_PRINT, &ControlsFrame::OnUpdatePrint},
    {DropDownCommand(ID_GALLERY_COLOUR), &ControlsFrame::OnColourDropDown},
    {IDC_GALLERY_STITCH, &ControlsFrame::OnStitch},
};
const AFX_CMDMAP ControlsFrame::commandMap{&CFrameWnd::commandMap, ControlsFrame::commandEntries};

// The dialog: OK is the default button, Apply is disabled, the thread box has the focus.
class ThreadDialog : public CDialog {
public:
    ThreadDialog() : CDialog(IDD_GALLERY_DIALOG) {}

    CButtonXP m_wndOK, m_wndCancel, m_wndApply;
    CComboBoxXP m_wndThread;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_wndOK.SubclassDlgItem(IDOK, this);
        m_wndCancel.SubclassDlgItem(IDCANCEL, this);
        m_wndApply.SubclassDlgItem(IDC_GALLERY_DIALOG_APPLY, this);
        m_wndThread.SubclassDlgItem(IDC_GALLERY_DIALOG_THREAD, this);
        for (const wchar_t* thread : {L"Polyester 40", L"Rayon 40", L"Cotton 50", L"Metallic"})
            m_wndThread.AddString(thread);
        m_wndThread.SetCurSel(1);
        GotoDlgCtrl(&m_wndThread);
        return FALSE;
    }
};

void ShowToolBar(ControlsFrame& frame, const Snapshots& snapshot)
{
    CToolBarXP& bar = frame.m_wndToolBar;
    const CRect borders = bar.GetBorders();
    Print(L"  XP toolbar docked at the top: %d buttons, borders %d/%d/%d/%d, extended style %Iu, the stitch box "
          L"in its placeholder: %s\n",
          bar.GetCount(), borders.left, borders.top, borders.right, borders.bottom,
          static_cast<size_t>(bar.SendMessage(TB_GETEXTENDEDSTYLE)), frame.m_wndStitch.IsWindowVisible() ? L"yes" : L"NO");
    snapshot.window(L"toolbar", bar);

    CRect button;
    bar.GetItemRect(bar.CommandToIndex(ID_GALLERY_NEW), &button);
    MouseTo(bar, button.CenterPoint());
    Pump([&] { return bar.SendMessage(TB_GETHOTITEM) != bar.CommandToIndex(ID_GALLERY_NEW); });
    snapshot.window(L"toolbar-hot", bar);

    bar.GetItemRect(bar.CommandToIndex(ID_GALLERY_SAVE), &button);
    MouseTo(bar, button.CenterPoint());
    LeftButton(true);
    snapshot.window(L"toolbar-pressed", bar);
    LeftButton(false);

    // The arrow part: the command goes to the frame, whose handler opens the menu.
    bar.GetItemRect(bar.CommandToIndex(ID_GALLERY_COLOUR), &button);
    frame.m_onMenuIdle = [&] {
        HWND popup = ::FindWindowW(L"#32768", nullptr);
        CRect area = ScreenRect(bar, 2);
        CRect menu;
        ::GetWindowRect(popup, &menu);
        area.bottom = menu.bottom + 4;
        area.right = std::max(area.right, menu.right + 4);
        Print(L"  the open button is marked: %s\n",
              (bar.SendMessage(TB_GETSTATE, ID_GALLERY_COLOUR) & TBSTATE_INDETERMINATE) ? L"yes" : L"NO");
        snapshot.screen(L"toolbar-dropdown", area);
        ::EndMenu();
    };
    MouseTo(bar, POINT{button.right - 5, button.CenterPoint().y});
    LeftButton(true);
    LeftButton(false);
    Print(L"  after the menu closed the mark is gone: %s\n",
          (bar.SendMessage(TB_GETSTATE, ID_GALLERY_COLOUR) & TBSTATE_INDETERMINATE) ? L"NO" : L"yes");

    // Enter in the stitch box is a command of its own.
    frame.m_wndStitch.SetFocus();
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
    Pump([&] { return !frame.m_bStitchEntered; });
    snapshot.window(L"toolbar-stitch-focused", bar);
    frame.SetFocus();
    MouseTo(frame.m_wndPane, POINT{200, 150});
    // Wine's toolbar keeps its hot button from before the menu: none for the docked views.
    bar.SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(-1));

    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    frame.RecalcLayout();
    Pump();
    Print(L"  docked at the left: the stitch box is hidden: %s\n", frame.m_wndStitch.IsWindowVisible() ? L"NO" : L"yes");
    snapshot.window(L"toolbar-vertical", frame);
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    frame.RecalcLayout();
    Pump();
    Print(L"  back at the top: the stitch box is shown again: %s\n",
          frame.m_wndStitch.IsWindowVisible() ? L"yes" : L"NO");
}

void ShowStatusBar(ControlsFrame& frame, const Snapshots& snapshot)
{
    CStatusBarXP& bar = frame.m_wndStatusBar;
    Pump(); // the frame's own idle prompt first
    bar.SetPaneText(0, L"Stitches: 12,480   Colours: 3");
    bar.SetPaneStyle(1, SBPS_POPOUT); // asked for raised; framed flat all the same
    bar.UpdateWindow();
    CRect window = ScreenRect(bar);
    Print(L"  XP status bar: %d panes, %d pixels high\n", bar.GetCount(), window.Height());
    snapshot.window(L"statusbar", bar);
}

void ShowDialog(ControlsFrame& frame, const Snapshots& snapshot)
{
    ThreadDialog dialog;
    if (!dialog.Create(IDD_GALLERY_DIALOG, &frame)) {
        Print(L"  cannot make the dialog\n");
        return;
    }
    const CRect place = ScreenRect(frame);
    dialog.SetWindowPos(nullptr, place.left + 40, place.bottom + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    dialog.SetForegroundWindow();
    dialog.UpdateWindow();
    Pump();
    Print(L"  dialog: OK is the default button (%s), Apply is disabled, the thread box has the focus\n",
          LOWORD(dialog.GetDefID()) == IDOK ? L"yes" : L"NO");
    snapshot.window(L"dialog", dialog);
    CRect cancel;
    dialog.m_wndCancel.GetClientRect(&cancel);
    MouseTo(dialog.m_wndCancel, cancel.CenterPoint());
    snapshot.window(L"dialog-hot", dialog);
    MouseTo(dialog, POINT{-40, -40});
    dialog.DestroyWindow();
}

} // namespace

void ShowXPControls(const Snapshots& snapshot)
{
    CMenuXP::InitializeHook();
    auto* frame = new ControlsFrame; // deletes itself with its window
    if (!frame->Create(nullptr, L"XP controls", WS_OVERLAPPEDWINDOW, CRect(775, 60, 1275, 360))) {
        Print(L"  cannot open the XP controls' frame\n");
        CMenuXP::UninitializeHook();
        return;
    }
    CMenuXP::SetXPLookNFeel(frame, true);
    CMenuXP::SetXPLookNFeel(frame, frame->m_hColours);
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    frame->UpdateWindow();
    // What the message loop does when idle: the bars ask the frame for their buttons' states.
    CWinThread idle;
    idle.m_pMainWnd = frame;
    idle.OnIdle(0);
    Pump();

    ShowToolBar(*frame, snapshot);
    ShowStatusBar(*frame, snapshot);
    ShowDialog(*frame, snapshot);
    frame->DestroyWindow();
    CMenuXP::UninitializeHook();
}

} // namespace demo
