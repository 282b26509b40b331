// palette.cpp -- the controls' shades: a system colour with its luminance and saturation moved.
#include "controls/palette.h"

#include "loomkit/xpui.h"

namespace controls::detail {

namespace {

struct ShadeRule {
    int systemColour;
    int luminancePercent;
    int saturationPercent;
};

// In the order of Shade.
constexpr ShadeRule kRules[] = {
    {COLOR_HIGHLIGHT, 50, -50}, // PressedFill
    {COLOR_HIGHLIGHT, 70, -57}, // HotFill
    {COLOR_HIGHLIGHT, 80, -66}, // LightFill
    {COLOR_HIGHLIGHT, 70, -66}, // ArrowPartFill
    {COLOR_HIGHLIGHT, 50, -66}, // IconShadow
    {COLOR_BTNFACE, 15, 0},     // ButtonFace
    {COLOR_BTNFACE, 20, 0},     // BarBackground
    {COLOR_BTNFACE, -15, 0},    // Separator
    {COLOR_BTNFACE, -20, 0},    // OpenSilhouette
    {COLOR_BTNFACE, -27, 0},    // Silhouette
};
static_assert(sizeof kRules / sizeof kRules[0] == static_cast<size_t>(Shade::Silhouette) + 1, "a rule per shade");

} // namespace

COLORREF XPColour(Shade shade)
{
    const ShadeRule& rule = kRules[static_cast<size_t>(shade)];
    return AdjustHLS(::GetSysColor(rule.systemColour), rule.luminancePercent, rule.saturationPercent);
}

} // namespace controls::detail
