// menu_palette.cpp -- the menus' shades: a system colour with its luminance and saturation moved.
#include "menus/menu_palette.h"

#include "loomkit/xpui.h"

#include <cstddef>

namespace menus {

namespace {

struct ShadeRule {
    int systemColour;
    int luminancePercent;
    int saturationPercent;
};

// In the order of MenuShade.
constexpr ShadeRule kRules[] = {
    {COLOR_BTNFACE, 75, 0},     // Background
    {COLOR_BTNFACE, 20, 0},     // IconBand
    {COLOR_BTNFACE, 20, 0},     // OpenedBarItem
    {COLOR_BTNFACE, 20, 0},     // Seam
    {COLOR_BTNFACE, 73, 0},     // DisabledHighlight
    {COLOR_BTNFACE, -18, 0},    // Separator
    {COLOR_BTNFACE, -18, 0},    // DisabledText
    {COLOR_BTNFACE, -27, 0},    // Silhouette
    {COLOR_HIGHLIGHT, 70, -57}, // SelectedItem
    {COLOR_HIGHLIGHT, 70, -57}, // CheckBox
    {COLOR_HIGHLIGHT, 50, -50}, // SelectedCheckBox
    {COLOR_HIGHLIGHT, 50, -66}, // RaisedIconShadow
};
static_assert(sizeof kRules / sizeof kRules[0] == static_cast<size_t>(MenuShade::RaisedIconShadow) + 1,
              "a rule per shade");

} // namespace

COLORREF MenuColour(MenuShade shade)
{
    const ShadeRule& rule = kRules[static_cast<size_t>(shade)];
    return AdjustHLS(::GetSysColor(rule.systemColour), rule.luminancePercent, rule.saturationPercent);
}

COLORREF MenuBarColour()
{
    BOOL flat = FALSE;
    ::SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0);
    return ::GetSysColor(flat ? COLOR_MENUBAR : COLOR_MENU);
}

} // namespace menus
