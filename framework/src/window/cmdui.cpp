// cmdui.cpp -- CCmdUI's menu-item and window forms, and the update of a popup's items.
#include "framework/cmdui.h"

#include "system_commands.h"

#include "framework/menu.h"
#include "framework/wnd.h"

namespace {

bool IsButton(CWnd* wnd) { return (wnd->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) != 0; }

} // namespace

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        // A popup's own item follows its first command; it is never disabled through it.
        if (!m_pSubMenu)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
    } else if (m_pOther) {
        // A control losing its enabled state while it has the focus hands the focus on first,
        // or the keyboard would be left on a dead control.
        if (!bOn && ::GetFocus() == m_pOther->GetSafeHwnd()) {
            HWND parent = ::GetParent(m_pOther->GetSafeHwnd());
            if (parent)
                ::SendMessageW(parent, WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther && IsButton(m_pOther)) {
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (!m_pMenu) {
        SetCheck(bOn ? 1 : 0);
        return;
    }
    if (m_pSubMenu)
        return;
    // A radio item is drawn with a bullet instead of a check mark.
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    if (!m_pMenu->GetMenuItemInfo(m_nIndex, &info, TRUE))
        return;
    info.fType |= MFT_RADIOCHECK;
    info.fState = bOn ? (info.fState | MFS_CHECKED) : (info.fState & ~MFS_CHECKED);
    m_pMenu->SetMenuItemInfo(m_nIndex, &info, TRUE);
}

void CCmdUI::SetText(const wchar_t* lpszText)
{
    if (!lpszText)
        return;
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        // Only the text changes: the item keeps its identifier, state and type bits.
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<wchar_t*>(lpszText);
        m_pMenu->SetMenuItemInfo(m_nIndex, &info, TRUE);
    } else if (m_pOther) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || m_nID >= fw::detail::kFirstSystemCommand || !pTarget)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (!handled && bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}

namespace fw {

void UpdatePopupMenu(CMenu* popup, CCmdTarget* target, BOOL autoMenuEnable)
{
    if (!popup || !target)
        return;
    CCmdUI state;
    state.m_pMenu = popup;
    int count = popup->GetMenuItemCount();
    // Signed: when a handler removes its own item, the walk steps back before the first one.
    for (int index = 0; index < count; ++index) {
        state.m_nIndex = static_cast<UINT>(index);
        state.m_nIndexMax = static_cast<UINT>(count);
        state.m_nID = popup->GetMenuItemID(index);
        if (state.m_nID == 0)
            continue; // a separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            state.m_pSubMenu = popup->GetSubMenu(index);
            if (!state.m_pSubMenu)
                continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
                continue;
            state.DoUpdate(target, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(target, autoMenuEnable);
        }
        // A handler may have removed items: step back by as many, then past the item just
        // updated should it still be there; items added are reached through the new count.
        int now = popup->GetMenuItemCount();
        if (now < count) {
            index -= count - now;
            if (index < -1)
                index = -1;
            while (index + 1 < now && popup->GetMenuItemID(index + 1) == state.m_nID)
                ++index;
        }
        count = now;
    }
}

} // namespace fw
