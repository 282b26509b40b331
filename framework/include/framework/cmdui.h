// cmdui.h -- the state of one user-interface item while its update handler runs.
// Classes in this file: CCmdUI.
//
// An update handler is told through CCmdUI to enable, check or rename whatever shows its
// command. This base class's form is a menu item (m_pMenu and m_nIndex) or a window (m_pOther,
// a button, say); bars derive their own forms for their buttons and panes. An override of Enable
// sets m_bEnableChanged, as the base does, so that DoUpdate knows the handler answered.
#pragma once

#include "framework/cmdtarget.h"

class CMenu;
class CWnd;

class FW_API CCmdUI {
public:
    CCmdUI() noexcept = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 unchecked, 1 checked, 2 indeterminate (buttons)
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const wchar_t* lpszText);

    // Called by an update handler that wants the next command target asked as well.
    void ContinueRouting() noexcept { m_bContinueRouting = TRUE; }

    // Asks the target's update handler for m_nID. Without one, the item is enabled when the
    // target has a command handler and disabled otherwise, if bDisableIfNoHndler; identifiers
    // of system commands (0xF000 and up) are left alone. TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;            // the item's position in its menu or bar
    CMenu* m_pMenu = nullptr;     // the menu holding the item, or null
    CMenu* m_pSubMenu = nullptr;  // the item's own popup, when the item opens one
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;     // the window showing the item, when it is not a menu item
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;         // the number of items in m_pMenu
};

namespace fw {
// Runs the update handlers of every item of a popup that is about to open (WM_INITMENUPOPUP),
// with the target as the first to ask. An item opening a further popup is updated by the
// identifier of that popup's first item and never disabled for want of a handler; other items
// without a command handler are disabled when autoMenuEnable is TRUE. Items a handler inserts
// or removes while the update runs are allowed for.
FW_API void UpdatePopupMenu(CMenu* popup, CCmdTarget* target, BOOL autoMenuEnable);
} // namespace fw
