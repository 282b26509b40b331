// install.cpp -- switching windows and menus to the XP look: the window mark, preparing a menu's
// items for owner drawing with their captions, images and sizes, and the menu bar.
#include "loomkit/menus.h"

#include "menus/framework_route.h"
#include "menus/item_data.h"
#include "menus/menu_item.h"
#include "menus/window_props.h"

#include "loomkit/xpui.h"

#include <framework/app.h>
#include <framework/controlbar.h>
#include <framework/dc.h>
#include <framework/frame.h>
#include <framework/mdi.h>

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

// Whether the menu is the system menu of the active child of an MDI frame: the one the system
// shows in the frame's menu bar while the child is maximised.
bool IsActiveMDIChildSystemMenu(CWnd* wnd, HMENU menu)
{
    const auto* frame = dynamic_cast<const CMDIFrameWnd*>(wnd);
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    return child && ::GetSystemMenu(child->GetSafeHwnd(), FALSE) == menu;
}

// The control bars whose toolbars supply a menu's images: the window's own when it is a frame
// with bars, else those of its frame (past an MDI child frame, the main frame); null without one.
const CPtrList* ImageBars(CWnd* wnd)
{
    auto* frame = dynamic_cast<CFrameWnd*>(wnd);
    if (frame && !frame->m_listControlBars.IsEmpty())
        return &frame->m_listControlBars;
    frame = wnd->GetParentFrame();
    if (dynamic_cast<CMDIChildWnd*>(frame))
        frame = frame->GetParentFrame();
    return frame ? &frame->m_listControlBars : nullptr;
}

// The image of the first toolbar button among the bars with the command identifier.
bool FindToolbarImage(const CPtrList& bars, UINT id, CImgDesc& image)
{
    for (POSITION position = bars.GetHeadPosition(); position;) {
        HWND bar = static_cast<const CControlBar*>(bars.GetNext(position))->GetSafeHwnd();
        wchar_t className[32] = L"";
        if (!::GetClassNameW(bar, className, 32) || lstrcmpiW(className, TOOLBARCLASSNAMEW) != 0)
            continue;
        TBBUTTONINFOW button = {};
        static_assert(sizeof button == 48, "the 64-bit structure the toolbar expects");
        button.cbSize = sizeof button;
        button.dwMask = TBIF_IMAGE | TBIF_COMMAND;
        if (::SendMessageW(bar, TB_GETBUTTONINFOW, id, reinterpret_cast<LPARAM>(&button)) == -1 ||
            static_cast<UINT>(button.idCommand) != id || button.iImage == -1)
            continue;
        image = CImgDesc(reinterpret_cast<HIMAGELIST>(::SendMessageW(bar, TB_GETIMAGELIST, 0, 0)), button.iImage);
        return true;
    }
    return false;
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
    menus::CountHostCall();
    PruneSubMenus();
    const int count = ::GetMenuItemCount(menu);

    const CPtrList* bars = nullptr;
    if (wnd && !menuBar) {
        if (IsActiveMDIChildSystemMenu(wnd, menu)) {
            // The system draws that menu; no seam for it either.
            ms_rcMRUMenuBarItem.SetRectEmpty();
            return;
        }
        bars = ImageBars(wnd);
    }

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
        const bool ownerDrawn = (facts.type & MFT_OWNERDRAW) != 0;
        // In a menu bar the system shows a maximised MDI child's icon as a bitmap item. An item
        // already owner-drawn is taken again when it still has a text (the host may have changed
        // it, as a language switch does); one without keeps what was recorded for it.
        const bool take = ownerDrawn ? facts.text[0] != L'\0' : !(menuBar && (facts.type & MFT_BITMAP));
        if (take) {
            if (menuBar) {
                CRect measured(0, 0, 1000, 0);
                dc.DrawText(facts.text, -1, &measured, DT_SINGLELINE | DT_CALCRECT);
                WriteItem(menu, i, MIIM_FTYPE | MIIM_DATA, facts.type | MFT_OWNERDRAW,
                          menus::BarItemData(measured.Width()));
            } else if (!ownerDrawn) {
                WriteItem(menu, i, MIIM_FTYPE, facts.type | MFT_OWNERDRAW, 0);
            }
            if (!(facts.type & MFT_SEPARATOR)) {
                CImgDesc image;
                const bool hasImage = bars && FindToolbarImage(*bars, facts.id, image);
                if (facts.subMenu) {
                    ms_sSubMenuCaptions.SetAt(facts.subMenu, facts.text);
                    if (hasImage)
                        ms_SubMenuImages.SetAt(facts.subMenu, image);
                } else {
                    ms_sCaptions.SetAt(static_cast<int>(facts.id), facts.text);
                    if (hasImage)
                        ms_Images.SetAt(static_cast<int>(facts.id), image);
                }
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
    const HWND window = wnd->GetSafeHwnd();
    if (HMENU menu = ::GetMenu(window)) {
        SetXPLookNFeel(wnd, menu, true, true);
        ::DrawMenuBar(window); // a bar the system laid out as text takes its items' measure now
    }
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
