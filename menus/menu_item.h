// menu_item.h -- CMenuItem: one menu item as the engine measures, draws and searches it, with
// the caption and image recorded for it when its menu was prepared.
#pragma once

#include "loomkit/menus.h"

#include <framework/dc.h>

class CMenuItem {
public:
    // The item at a position, or the item with a command identifier (which the system also
    // finds in submenus).
    CMenuItem(HMENU menu, UINT item, bool byPosition);

    bool IsSeparator() const noexcept { return (m_itemInfo.fType & MFT_SEPARATOR) != 0; }
    bool IsRadio() const noexcept { return (m_itemInfo.fType & MFT_RADIOCHECK) != 0; }
    bool IsChecked() const noexcept { return (m_itemInfo.fState & MFS_CHECKED) != 0; }
    bool IsDefault() const noexcept { return (m_itemInfo.fState & MFS_DEFAULT) != 0; }
    // Greyed: MF_GRAYED alone, the common spelling, as well as MFS_DISABLED (both bits). An item
    // only MF_DISABLED looks enabled, as the system draws it.
    bool IsDisabled() const noexcept { return (m_itemInfo.fState & MF_GRAYED) != 0; }
    bool HasImage() const noexcept { return m_ImgDesc.HasImage(); }

    CString GetDisplayCaption() const;
    CString GetShortcutText() const;
    // Pixel widths in the context's font, made bold for a default item; 0 for separators and
    // empty texts.
    int GetCaptionWidth(CDC* dc) const;
    int GetShortcutWidth(CDC* dc) const;

    MENUITEMINFOW m_itemInfo; // state, identifier, submenu, type and data
    CString m_sCaption;       // the full recorded caption: mnemonic marker, tab and shortcut
    CImgDesc m_ImgDesc;

private:
    int TextWidth(CDC* dc, const CString& text) const;
};
