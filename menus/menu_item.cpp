// menu_item.cpp -- CMenuItem: the item's Win32 description and its recorded caption and image.
#include "menus/menu_item.h"

#include "menus/item_text.h"

#include "loomkit/xpui.h"

CMenuItem::CMenuItem(HMENU menu, UINT item, bool byPosition) : m_itemInfo{}
{
    m_itemInfo.cbSize = sizeof m_itemInfo;
    m_itemInfo.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA; // 0x37
    if (!::GetMenuItemInfoW(menu, item, byPosition, &m_itemInfo) || IsSeparator())
        return;
    // Submenus are keyed by their handle: their items have no command identifier of their own.
    if (m_itemInfo.hSubMenu) {
        CMenuXP::ms_sSubMenuCaptions.Lookup(m_itemInfo.hSubMenu, m_sCaption);
        CMenuXP::ms_SubMenuImages.Lookup(m_itemInfo.hSubMenu, m_ImgDesc);
    } else {
        const int id = static_cast<int>(m_itemInfo.wID);
        CMenuXP::ms_sCaptions.Lookup(id, m_sCaption);
        CMenuXP::ms_Images.Lookup(id, m_ImgDesc);
    }
}

CString CMenuItem::GetDisplayCaption() const { return menus::DisplayCaption(m_sCaption); }

CString CMenuItem::GetShortcutText() const { return menus::ShortcutText(m_sCaption); }

int CMenuItem::GetCaptionWidth(CDC* dc) const
{
    return TextWidth(dc, menus::WithoutFirstAmpersand(GetDisplayCaption()));
}

int CMenuItem::GetShortcutWidth(CDC* dc) const { return TextWidth(dc, GetShortcutText()); }

int CMenuItem::TextWidth(CDC* dc, const CString& text) const
{
    if (IsSeparator() || text.IsEmpty())
        return 0;
    CBoldDC bold(*dc, IsDefault());
    return dc->GetTextExtent(text).cx;
}
