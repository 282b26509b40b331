// install.cpp -- switching windows and menus to the XP look: the window mark, preparing a menu's
// items for owner drawing with their captions, images and sizes, and the menu bar.
#include "loomkit/menus.h"

#include "menus/item_data.h"
#include "menus/menu_item.h"
#include "menus/window_props.h"

#include "loomkit/xpui.h"

#include <framework/app.h>
#include <framework/dc.h>

#include <algorithm>

namespace {

constexpr int kTextBuffer = 256;

// What step one of preparing needs to know of an item.
struct ItemFacts {
    UINT id;
    HMENU subMenu;
    UINT type;
    wchar_t text[kTextBuffer];
};

bool ReadItem(HMENU menu, int position, ItemFacts& facts)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
    info.dwTypeData = facts.text;
    info.cch = kTextBuffer; // at most 255 characters and the terminating null
    facts.text[0] = L'\0';
    if (!::GetMenuItemInfoW(menu, position, TRUE, &info))
        return false;
    facts.id = info.wID;
    facts.subMenu = info.hSubMenu;
    facts.type = info.fType;
    return true;
}

bool ReadType(HMENU menu, int position, UINT& type)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    if (!::GetMenuItemInfoW(menu, position, TRUE, &info))
        return false;
    type = info.fType;
    return true;
}

void WriteItem(HMENU menu, int position, UINT mask, UINT type, ULONG_PTR data)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = mask;
    info.fType = type;
    info.dwItemData = data;
    ::SetMenuItemInfoW(menu, position, TRUE, &info);
}

// Walking a map allows removing the entry just returned.
template <class VALUE> void PruneDestroyedMenus(CMap<HMENU, HMENU, VALUE, const VALUE&>& map)
{
    POSITION position = map.GetStartPosition();
    while (position) {
        HMENU subMenu;
        VALUE value;
        map.GetNextAssoc(position, subMenu, value);
        if (!::IsMenu(subMenu))
            map.RemoveKey(subMenu);
    }
}

} // namespace

void CMenuXP::SetXPLookNFeel(CWnd* wnd, bool xpLook)
{
    if (!wnd || !wnd->GetSafeHwnd())
        return;
    if (xpLook)
        ::SetPropW(wnd->GetSafeHwnd(), menus::kMarkProperty, reinterpret_cast<HANDLE>(1));
    else
        ::RemovePropW(wnd->GetSafeHwnd(), menus::kMarkProperty);
}

bool CMenuXP::GetXPLookNFeel(const CWnd* wnd)
{
    return wnd && wnd->GetSafeHwnd() && ::GetPropW(wnd->GetSafeHwnd(), menus::kMarkProperty);
}

void CMenuXP::PruneSubMenus()
{
    PruneDestroyedMenus(ms_sSubMenuCaptions);
    PruneDestroyedMenus(ms_SubMenuImages);
}

void CMenuXP::SetXPLookNFeel(CWnd* wnd, HMENU menu, bool xpLook, bool menuBar)
{
    if (!xpLook)
        return;
    PruneSubMenus();
    const int count = ::GetMenuItemCount(menu);

    // The application's main window, or the screen while there is none.
    CClientDC dc(AfxGetMainWnd());
    CFontDC font(dc, DEFAULT_GUI_FONT);
    TEXTMETRICW metrics = {};
    dc.GetTextMetrics(&metrics);
    const int itemHeight = menus::PopupItemHeight(metrics.tmHeight);
    const int separatorHeight = menus::SeparatorHeight(metrics.tmHeight);
    int widestCaption = 0, widestShortcut = 0;

    for (int i = 0; i < count; ++i) {
        ItemFacts facts;
        if (!ReadItem(menu, i, facts))
            continue;
        // In a menu bar the system shows a maximised MDI child's icon as a bitmap item.
        if (!(facts.type & MFT_OWNERDRAW) && !(menuBar && (facts.type & MFT_BITMAP))) {
            if (menuBar) {
                CRect measured(0, 0, 1000, 0);
                dc.DrawText(facts.text, -1, &measured, DT_SINGLELINE | DT_CALCRECT);
                WriteItem(menu, i, MIIM_FTYPE | MIIM_DATA, facts.type | MFT_OWNERDRAW,
                          menus::BarItemData(measured.Width()));
            } else {
                WriteItem(menu, i, MIIM_FTYPE, facts.type | MFT_OWNERDRAW, 0);
            }
            if (!(facts.type & MFT_SEPARATOR)) {
                if (facts.subMenu)
                    ms_sSubMenuCaptions.SetAt(facts.subMenu, facts.text);
                else
                    ms_sCaptions.SetAt(static_cast<int>(facts.id), facts.text);
            }
        }
        if (!menuBar) {
            CMenuItem item(menu, i, true);
            widestCaption = std::max(widestCaption, item.GetCaptionWidth(&dc));
            widestShortcut = std::max(widestShortcut, item.GetShortcutWidth(&dc));
        }
    }
    if (menuBar)
        return;
    // Every item of a popup gets the same size, from its widest caption and shortcut.
    for (int i = 0; i < count; ++i) {
        UINT type = 0;
        if (!ReadType(menu, i, type))
            continue;
        WriteItem(menu, i, MIIM_DATA, 0,
                  (type & MFT_SEPARATOR) ? separatorHeight
                                         : menus::PopupItemData(itemHeight, widestShortcut, widestCaption));
    }
}

void CMenuXP::UpdateMenuBar(CWnd* wnd)
{
    if (!GetXPLookNFeel(wnd))
        return;
    if (HMENU menu = ::GetMenu(wnd->GetSafeHwnd()))
        SetXPLookNFeel(wnd, menu, true, true);
}

bool CMenuXP::IsOwnerDrawn(HMENU menu)
{
    UINT type = 0;
    return ReadType(menu, 0, type) && (type & MFT_OWNERDRAW);
}

void CMenuXP::SetMRUMenuBarItem(RECT& rect) { ms_rcMRUMenuBarItem = rect; }

void CMenuXP::SetMenuItemImage(UINT id, HIMAGELIST imageList, int index)
{
    ms_Images.SetAt(static_cast<int>(id), CImgDesc(imageList, index));
}
