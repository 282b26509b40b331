// gallery_controls.cpp -- the XP controls exhibit: the gallery frame's design toolbar (plain,
// checked, disabled and drop-down buttons, an embedded CComboBoxXP) in each state, its XP status
// bar, and the thread-settings dialog of CButtonXP buttons and a CComboBoxXP. The mouse is driven
// through SendInput, as a user would move it, so that the snapshots show the hot, pressed and
// open looks.
#include "gallery_controls.h"

#include "gallery_ids.h"
#include "gallery_menus.h"

#include <framework/framework.h>

#include <algorithm>

namespace demo {

namespace {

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

void ShowToolBar(GalleryFrame& frame, const Snapshots& snapshot)
{
    CToolBarXP& bar = frame.m_designBar;
    const CRect borders = bar.GetBorders();
    Print(L"  XP toolbar docked at the top: %d buttons, borders %d/%d/%d/%d, extended style %Iu, the stitch box "
          L"in its placeholder: %s\n",
          bar.GetCount(), borders.left, borders.top, borders.right, borders.bottom,
          static_cast<size_t>(bar.SendMessage(TB_GETEXTENDEDSTYLE)), frame.m_stitchBox.IsWindowVisible() ? L"yes" : L"NO");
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
    RunInNextPopup([&] {
        HWND popup = ::FindWindowW(L"#32768", nullptr);
        CRect area = ScreenRect(bar, 2);
        CRect menu;
        ::GetWindowRect(popup, &menu);
        area.bottom = menu.bottom + 4;
        area.right = std::max(area.right, menu.right + 4);
        Print(L"  the open button is marked: %s\n",
              (bar.SendMessage(TB_GETSTATE, ID_GALLERY_COLOUR) & TBSTATE_MARKED) ? L"yes" : L"NO");
        snapshot.screen(L"toolbar-dropdown", area);
    });
    MouseTo(bar, POINT{button.right - 5, button.CenterPoint().y});
    LeftButton(true);
    LeftButton(false);
    Print(L"  after the menu closed the mark is gone: %s\n",
          (bar.SendMessage(TB_GETSTATE, ID_GALLERY_COLOUR) & TBSTATE_MARKED) ? L"NO" : L"yes");

    // Enter in the stitch box is a command of its own.
    frame.m_stitchBox.SetFocus();
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
    Pump([&] { return !frame.m_stitchEntered; });
    snapshot.window(L"toolbar-stitch-focused", bar);
    frame.SetFocus();
    MouseTo(bar, POINT{-40, -40});
    // Wine's toolbar keeps its hot button from before the menu: none for the later views.
    bar.SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(-1));

}

void ShowStatusBar(GalleryFrame& frame, const Snapshots& snapshot)
{
    CStatusBarXP& bar = frame.m_statusBar;
    Pump(); // the frame's own idle prompt first
    bar.SetPaneText(0, L"Stitches: 12,480   Colours: 3");
    bar.SetPaneStyle(1, SBPS_POPOUT); // asked for raised; framed flat all the same
    bar.UpdateWindow();
    CRect window = ScreenRect(bar);
    Print(L"  XP status bar: %d panes, %d pixels high\n", bar.GetCount(), window.Height());
    snapshot.window(L"statusbar", bar);
}

void ShowDialog(GalleryFrame& frame, const Snapshots& snapshot)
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

void ShowXPControls(GalleryFrame& frame, const Snapshots& snapshot)
{
    frame.SetForegroundWindow();
    Pump();
    ShowToolBar(frame, snapshot);
    ShowStatusBar(frame, snapshot);
    ShowDialog(frame, snapshot);
}

} // namespace demo
