// item_data.h -- the data word every prepared owner-drawn menu item carries, and the sizes it
// answers to WM_MEASUREITEM; plain arithmetic, no Win32.
//
// Bits 0-7: the item's height in pixels, 0 for a menu-bar item. Bits 8-15: the width of the
// menu's widest shortcut text, clamped to 255 (a wider one is cut at the popup's edge rather
// than wrapping to a narrow column). Bits 16-31: the width of the menu's widest
// display caption, or of a menu-bar item's own caption. A separator's word is its height alone.
#pragma once

#include <cstdint>

namespace menus {

// The popup layout around the texts: a 30-pixel lead (icon band and gap) and a 12-pixel right
// margin after the shortcut.
constexpr int kCaptionLead = 30;
constexpr int kRightMargin = 12;
// Room a menu-bar item keeps on its right for the shadow of its opened state.
constexpr int kBarItemShadow = 4;
// The widest shortcut column the data word holds.
constexpr int kWidestShortcut = 0xFF;

constexpr uint32_t PopupItemData(int height, int shortcutWidth, int captionWidth)
{
    return (static_cast<uint32_t>(height) & 0xFF) | ((static_cast<uint32_t>(shortcutWidth < kWidestShortcut ? shortcutWidth : kWidestShortcut) & 0xFF) << 8) |
           ((static_cast<uint32_t>(captionWidth) & 0xFFFF) << 16);
}

constexpr uint32_t BarItemData(int captionWidth) { return (static_cast<uint32_t>(captionWidth) & 0xFFFF) << 16; }

constexpr bool IsBarItemData(uint64_t data) { return (data & 0xFF) == 0; }

// Item and separator heights for a font of the given text height.
constexpr int PopupItemHeight(int textHeight) { return (textHeight + 2 > 16 ? textHeight + 2 : 16) + 4; }
constexpr int SeparatorHeight(int textHeight) { return textHeight / 2 + 2; }

struct ItemSize {
    int width;
    int height;
};

constexpr ItemSize MeasuredSize(uint64_t data)
{
    const int height = static_cast<int>(data & 0xFF);
    const int shortcut = static_cast<int>((data >> 8) & 0xFF);
    const int caption = static_cast<int>((data >> 16) & 0xFFFF);
    if (height == 0)
        return {caption + kBarItemShadow, 0};
    return {shortcut + kCaptionLead + kRightMargin + caption, height};
}

} // namespace menus
