// toolbar_dropdown.cpp -- CToolBarXP's drop-down buttons: the negated command a drop-down
// sends, and the popup that hangs from its button with the open marker on it.
#include "loomkit/controls.h"

#include "controls/toolbar_paint.h"
#include "loomkit/menus.h"

#include <framework/dockbar.h>
#include <framework/frame.h>

// The open marker as the button style of GetButtonStyle/SetButtonStyle (state in the high word).
constexpr UINT kOpenStyle = static_cast<UINT>(controls::detail::kOpenState) << 16;

const AFX_CMDMAP_ENTRY CToolBarXP::commandEntries[] = {
    fw::OnNotifyReflect(TBN_DROPDOWN, &CToolBarXP::OnButtonDropDown),
};
const AFX_CMDMAP CToolBarXP::commandMap{&CToolBar::commandMap, CToolBarXP::commandEntries};

void CToolBarXP::OnButtonDropDown(NMHDR* notify, LRESULT* result)
{
    // A dock bar passes the commands it does not handle on to its frame; a bar in none sends
    // them to its frame itself.
    CWnd* target = m_pDockBar ? static_cast<CWnd*>(m_pDockBar) : CommandTarget();
    const UINT command = DropDownCommand(static_cast<UINT>(reinterpret_cast<NMTOOLBARW*>(notify)->iItem));
    const bool handled = target && target->SendMessage(WM_COMMAND, command, 0);
    *result = handled ? TBDDRET_DEFAULT : TBDDRET_TREATPRESSED;
}

CWnd* CToolBarXP::CommandTarget() const
{
    if (CWnd* frame = GetDockingFrame())
        return frame;
    if (CWnd* frame = GetParentFrame())
        return frame;
    return GetOwner();
}

void CToolBarXP::TrackPopupMenu(UINT commandId, HMENU menu)
{
    const int index = CommandToIndex(commandId);
    CWnd* owner = CommandTarget();
    if (index < 0 || !menu || !owner)
        return;
    CRect button;
    GetItemRect(index, &button);
    ClientToScreen(&button);
    TPMPARAMS params = {sizeof params, button};
    CRect seam = button;
    seam.OffsetRect(4, 0);
    CMenuXP::SetMRUMenuBarItem(seam);

    SetButtonStyle(index, GetButtonStyle(index) | kOpenStyle);
    UpdateWindow();
    // A tip over the button would stand above the popup: one shown is put away, and a move
    // relayed outside every tool cancels one the last move over the button has scheduled (the
    // menu loop then holds the mouse, so the toolbar relays nothing that could bring it back).
    if (HWND tip = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, TB_GETTOOLTIPS, 0, 0))) {
        ::SendMessageW(tip, TTM_POP, 0, 0);
        MSG away = {m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1)};
        ::SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&away));
    }
    ::TrackPopupMenuEx(menu, 0, button.left, button.bottom, owner->GetSafeHwnd(), &params);
    SetButtonStyle(index, GetButtonStyle(index) & ~kOpenStyle);
}
