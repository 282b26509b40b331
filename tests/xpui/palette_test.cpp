// palette_test.cpp -- the one shade table: what a menu and a toolbar shown side by side share.
#include "xpui/palette.h"

#include <gtest/gtest.h>

namespace {

using xpui::Shade;

// Each row pairs a menu shade with a control shade that must resolve to the same colour, so
// changing just one of the two fails here. Only the two ShadeColour results are compared, with no
// fixed value, so both may move together. SelectedItem and SelectedCheckBox each appear twice,
// tying one menu shade to two control shades.
TEST(Palette, MenusAndToolbarsShareTheirShades)
{
    struct Case {
        const char* label;
        Shade menu;
        Shade control;
    } cases[] = {
        {"hot: selected item, hot toolbar button", Shade::SelectedItem, Shade::HotFill},
        {"hot: selected item, hot arrow button", Shade::SelectedItem, Shade::ArrowButtonHot},
        {"pressed: selected check box, pressed button", Shade::SelectedCheckBox, Shade::PressedFill},
        {"pressed: selected check box, pressed arrow button", Shade::SelectedCheckBox, Shade::ArrowButtonPressed},
        {"raised image shadow", Shade::RaisedIconShadow, Shade::IconShadow},
        {"disabled silhouette", Shade::MenuSilhouette, Shade::Silhouette},
        {"icon band beside the bar background", Shade::MenuIconBand, Shade::BarBackground},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xpui::ShadeColour(c.menu), xpui::ShadeColour(c.control)) << c.label;
}

} // namespace
