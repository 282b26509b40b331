// menu.h -- menus.
// Classes in this file: CMenu.
//
// A CMenu owns the menu it holds: it is destroyed with the object, unless it was detached first
// (as after SetMenu, which hands a bar to its window). FromHandle answers the object attached to
// a menu, or a temporary one that only borrows the handle and never destroys it. A temporary
// object is valid until the current message returns (see CWnd::FromHandle): keep the HMENU, not
// the pointer.
#pragma once

#include "framework/cstring.h"

class CWnd;

class FW_API CMenu {
public:
    CMenu() noexcept = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    static CMenu* FromHandle(HMENU menu);
    static CMenu* FromHandlePermanent(HMENU menu);
    BOOL Attach(HMENU menu); // fails when this object already holds a menu
    HMENU Detach();

    HMENU GetSafeHmenu() const noexcept { return m_hMenu; }
    operator HMENU() const noexcept { return m_hMenu; }

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(const wchar_t* resourceName); // from the current resource module
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();

    CMenu* GetSubMenu(int position) const; // temporary unless attached
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;  // 0 for a separator, (UINT)-1 for a popup
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    BOOL GetMenuItemInfo(UINT item, MENUITEMINFOW* info, BOOL byPosition = FALSE) const;
    BOOL SetMenuItemInfo(UINT item, MENUITEMINFOW* info, BOOL byPosition = FALSE);
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE) const;
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE);

    // idNewItem is a command identifier, or the HMENU of a popup with MF_POPUP.
    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, const wchar_t* newItem = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, const wchar_t* newItem = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, const wchar_t* newItem = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);  // a popup removed this way is not destroyed
    BOOL DeleteMenu(UINT position, UINT flags);  // a popup deleted this way is destroyed
    UINT EnableMenuItem(UINT item, UINT enable); // the previous state, or (UINT)-1
    UINT CheckMenuItem(UINT item, UINT check);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    BOOL SetMenuItemBitmaps(UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked);

    // With TPM_RETURNCMD the chosen command (0 for none), otherwise non-zero on success.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* ignored = nullptr);
    BOOL TrackPopupMenuEx(UINT flags, int x, int y, CWnd* owner, TPMPARAMS* params);

    HMENU m_hMenu = nullptr;
};
