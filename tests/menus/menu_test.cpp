// menu_test.cpp -- the menu tests' shared helpers.
#include "menu_test.h"

#include <loomkit/xpui.h>

namespace menu_test {

// Builds the menus, images and measurements that the menu tests compare against. Menu turns a list
// of items into a real menu and owns it until Detach; ItemData and ItemType read items back by
// position through ItemInfo. MeasureInk draws text into an image and leaves it to InkBounds to
// find the drawn pixels. Colour arithmetic truncates: 78 percent of (90, 120, 160) is (70, 93,
// 124).
COLORREF Shaded(COLORREF colour, int percent)
{
    return RGB(GetRValue(colour) * percent / 100, GetGValue(colour) * percent / 100, GetBValue(colour) * percent / 100);
}

HIMAGELIST MakeTestImageList(int count)
{
    constexpr COLORREF kMask = RGB(255, 0, 255);
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, count, 1);
    snapshot::Image square(16, 16);
    CDCHandle dc(square.DC());
    // The mask colour fills the square first and stays as a border two pixels wide, which
    // ImageList_AddMasked turns transparent.
    dc.FillSolidRect(0, 0, 16, 16, kMask);
    dc.FillSolidRect(2, 2, 12, 12, kImage);
    // A bitmap selected in no context, as ImageList_AddMasked wants it.
    HBITMAP bitmap = CreateCompatibleBitmap(square.DC(), 16, 16);
    HDC copy = CreateCompatibleDC(square.DC());
    HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, 16, 16, square.DC(), 0, 0, SRCCOPY);
    SelectObject(copy, previous);
    DeleteDC(copy);
    for (int i = 0; i < count; ++i)
        ImageList_AddMasked(list, bitmap, kMask);
    DeleteObject(bitmap);
    return list;
}

namespace {
MENUITEMINFOW ItemInfo(HMENU menu, int position, UINT mask)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = mask;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info;
}
} // namespace

Menu::Menu(std::initializer_list<Item> items, bool bar) : m_menu(bar ? CreateMenu() : CreatePopupMenu())
{
    for (const Item& item : items) {
        if (!item.caption) {
            AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // A submenu's handle takes the place of the id, so item.id is ignored for such an item.
        // The submenu then belongs to this menu, and DestroyMenu destroys both.
        UINT_PTR id = item.subMenu ? reinterpret_cast<UINT_PTR>(item.subMenu) : item.id;
        AppendMenuW(m_menu, MF_STRING | (item.subMenu ? MF_POPUP : 0), id, item.caption);
        // Type and state are read back before the extra flags are added, so what AppendMenuW set
        // is kept.
        MENUITEMINFOW info = ItemInfo(m_menu, GetMenuItemCount(m_menu) - 1, MIIM_STATE | MIIM_FTYPE);
        info.fType |= item.type;
        info.fState |= item.state;
        SetMenuItemInfoW(m_menu, GetMenuItemCount(m_menu) - 1, TRUE, &info);
    }
}

Menu::~Menu()
{
    if (m_menu)
        DestroyMenu(m_menu);
}

// Clearing m_menu makes the destructor leave the menu to its new owner.
HMENU Menu::Detach()
{
    HMENU menu = m_menu;
    m_menu = nullptr;
    return menu;
}

ULONG_PTR ItemData(HMENU menu, int position) { return ItemInfo(menu, position, MIIM_DATA).dwItemData; }

UINT ItemType(HMENU menu, int position) { return ItemInfo(menu, position, MIIM_FTYPE).fType; }

// Only exact matches count, so blended edge pixels are left out. Right and bottom are exclusive:
// ink at (5, 3) and (9, 7) gives (5, 3, 10, 8). The first match replaces the empty rectangle,
// which would otherwise pull the box to (0, 0).
CRect InkBounds(const snapshot::Image& image, const RECT& area, COLORREF ink)
{
    CRect bounds;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (image.Pixel(x, y) != ink)
                continue;
            if (bounds.IsRectEmpty())
                bounds = CRect(x, y, x + 1, y + 1);
            bounds = CRect(std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                           std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1));
        }
    return bounds;
}

// Ink is limited to the 400 x 40 image, while the extent covers the whole text.
TextInk MeasureInk(const wchar_t* text, bool bold)
{
    snapshot::Image image(400, 40);
    CDCHandle dc(image.DC());
    dc.FillSolidRect(0, 0, 400, 40, RGB(255, 255, 255));
    CFontDC font(dc, DEFAULT_GUI_FONT, RGB(0, 0, 0));
    CBoldDC weight(dc, bold);
    dc.SetBkMode(TRANSPARENT);
    TextInk measured;
    measured.extent = dc.GetTextExtent(text, lstrlenW(text));
    dc.TextOut(0, 0, text, lstrlenW(text));
    measured.ink = InkBounds(image, CRect(0, 0, 400, 40), RGB(0, 0, 0));
    return measured;
}

KeyboardCues::KeyboardCues(bool shown)
{
    // The old value must be read before the new one is set, as the destructor puts it back.
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &m_previous, 0);
    SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(shown)), 0);
}

KeyboardCues::~KeyboardCues()
{
    SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(m_previous)), 0);
}

} // namespace menu_test
