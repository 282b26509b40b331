// menu_test.h -- what the menu engine's GUI tests share: a view of the engine's static state,
// the pinned palette as the menus derive it, menus built item by item, a test image list and
// ink measurements.
#pragma once

#include "gui_test.h"

#include <loomkit/menus.h>

#include <framework/dc.h>
#include <loomkit/xpui.h>

#include <string>

namespace menu_test {

// The engine's state, reached as a host that derives from CMenuXP would.
struct MenuXPState : CMenuXP {
    using CMenuXP::ms_hHook;
    using CMenuXP::ms_hSentMessageHook;
    using CMenuXP::ms_Images;
    using CMenuXP::ms_nDrawCount;
    using CMenuXP::ms_nHookRefs;
    using CMenuXP::ms_rcMRUMenuBarItem;
    using CMenuXP::ms_sCaptions;
    using CMenuXP::ms_sSubMenuCaptions;
    using CMenuXP::ms_SubMenuImages;
    using CMenuXP::ms_WndMenus;
};

// The menu palette under the pinned colours (HIGHLIGHT 0,120,215 and BTNFACE 240,240,240).
constexpr COLORREF kBand = RGB(243, 243, 243);              // face +20
constexpr COLORREF kBackground = RGB(251, 251, 251);        // face +75
constexpr COLORREF kDisabledHighlight = RGB(250, 250, 250); // face +73
constexpr COLORREF kSeparator = RGB(196, 196, 196);         // face -18, also disabled text
constexpr COLORREF kSilhouette = RGB(175, 175, 175);        // face -27
constexpr COLORREF kSelected = RGB(190, 212, 229);          // highlight +70 -57
constexpr COLORREF kCheckSelected = RGB(144, 185, 217);     // highlight +50 -50
constexpr COLORREF kRaisedShadow = RGB(156, 184, 205);      // highlight +50 -66
constexpr COLORREF kImage = RGB(200, 40, 40);               // the test image's opaque square

// A colour with every channel scaled to a percentage, truncated: the popup shadow.
COLORREF Shaded(COLORREF colour, int percent);

// 16 x 16 images: each an opaque kImage square over pixels 2..13, transparent around it.
HIMAGELIST MakeTestImageList(int count = 1);

// An item of a popup menu under construction.
struct Item {
    UINT id;
    const wchar_t* caption; // null for a separator
    UINT type = 0;          // extra MFT_ flags (MFT_RADIOCHECK)
    UINT state = 0;         // MFS_ flags
    HMENU subMenu = nullptr;
};

// A popup menu (or a menu bar) holding the items in order; destroyed with the object.
class Menu {
public:
    Menu(std::initializer_list<Item> items, bool bar = false);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    operator HMENU() const { return m_menu; }
    HMENU Detach(); // for a menu a window or another menu takes over

private:
    HMENU m_menu;
};

ULONG_PTR ItemData(HMENU menu, int position);
UINT ItemType(HMENU menu, int position);

// The bounding box of the pixels of a colour inside an area; empty when there are none.
CRect InkBounds(const snapshot::Image& image, const RECT& area, COLORREF ink);

// A text drawn at (0, 0) in DEFAULT_GUI_FONT, normal or bold: its ink bounds and its extent.
struct TextInk {
    CRect ink;
    CSize extent;
};
TextInk MeasureInk(const wchar_t* text, bool bold);

// Sets the keyboard-cues setting for the life of the object (global to the wineserver).
class KeyboardCues {
public:
    explicit KeyboardCues(bool shown);
    ~KeyboardCues();

private:
    BOOL m_previous = TRUE;
};

} // namespace menu_test
