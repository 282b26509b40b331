// palette.cpp -- the XP look's shades: a system colour with its luminance and saturation moved.
#include "xpui/palette.h"

#include "loomkit/xpui.h"

#include <cstddef>

namespace xpui {

namespace {

struct ShadeRule {
    int systemColour;
    int luminancePercent;
    int saturationPercent;
};

// In the order of Shade.
constexpr ShadeRule kRules[] = {
    {COLOR_BTNFACE, 75, 0},     // MenuBackground
    {COLOR_BTNFACE, 20, 0},     // MenuIconBand
    {COLOR_BTNFACE, 20, 0},     // OpenedBarItem
    {COLOR_BTNFACE, 20, 0},     // MenuSeam
    {COLOR_BTNFACE, 73, 0},     // DisabledHighlight
    {COLOR_BTNFACE, -18, 0},    // MenuSeparator
    {COLOR_BTNFACE, -18, 0},    // DisabledText
    {COLOR_BTNFACE, -27, 0},    // MenuSilhouette
    {COLOR_HIGHLIGHT, 70, -57}, // SelectedItem
    {COLOR_HIGHLIGHT, 70, -57}, // CheckBox
    {COLOR_HIGHLIGHT, 50, -50}, // SelectedCheckBox
    {COLOR_HIGHLIGHT, 50, -66}, // RaisedIconShadow
    {COLOR_HIGHLIGHT, 50, -50}, // PressedFill
    {COLOR_HIGHLIGHT, 70, -57}, // HotFill
    {COLOR_HIGHLIGHT, 80, -66}, // LightFill
    {COLOR_HIGHLIGHT, 70, -66}, // ArrowPartFill
    {COLOR_HIGHLIGHT, 50, -66}, // IconShadow
    {COLOR_BTNFACE, 15, 0},     // ButtonFace
    {COLOR_BTNFACE, 20, 0},     // BarBackground
    {COLOR_BTNFACE, -15, 0},    // BarSeparator
    {COLOR_BTNFACE, -20, 0},    // OpenSilhouette
    {COLOR_BTNFACE, -27, 0},    // Silhouette
    {COLOR_HIGHLIGHT, 70, -57}, // ArrowButtonHot
    {COLOR_HIGHLIGHT, 50, -50}, // ArrowButtonPressed
};
static_assert(sizeof kRules / sizeof kRules[0] == static_cast<size_t>(Shade::ArrowButtonPressed) + 1,
              "a rule per shade");

} // namespace

COLORREF ShadeColour(Shade shade)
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

} // namespace xpui
