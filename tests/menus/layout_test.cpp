// layout_test.cpp -- the platform-free parts of the menu engine: where the popup shadow falls and
// how dark it gets, the item data word and its measured sizes, and the parts of a caption.
#include "menus/item_data.h"
#include "menus/item_text.h"
#include "menus/shadow_geometry.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Depths = std::map<std::pair<int, int>, int>;

// Collects the shaded pixels of one popup as (x, y) to depth, so a pixel missing from the map is
// one the shadow leaves alone. emplace refuses a key that is already there, so a pixel visited
// twice fails the test that called this and keeps its first depth.
Depths PopupShadow(int width, int height)
{
    Depths depths;
    menus::ForEachPopupShadowPixel(width, height, [&](int x, int y, int depth) {
        EXPECT_TRUE(depths.emplace(std::make_pair(x, y), depth).second) << "shaded twice: " << x << ", " << y;
    });
    return depths;
}

// At 20 by 30 the band covers columns 16 to 19 and rows 26 to 29. Depth grows inward, from 0 at
// the window's edge to 3 beside the popup's body, and fades in at each start: along row 26 it is 0
// at x = 4, 1 at x = 5, 2 at x = 6 and 3 by x = 10.
TEST(ShadowGeometry, DepthsOfA20By30Popup)
{
    const Depths depths = PopupShadow(20, 30);
    struct Case {
        const char* label;
        int x, y;
        int depth; // -1: left as it is
    } cases[] = {
        {"bottom-left corner", 3, 29, -1},
        {"bottom start, outer rows untouched", 4, 29, -1},
        {"bottom start, softened", 4, 28, -1},
        {"bottom start, third row", 4, 27, 0},
        {"bottom start, inner row", 4, 26, 0},
        {"second column, second row", 5, 28, 0},
        {"second column, inner row", 5, 26, 1},
        {"third column, outer row", 6, 29, 0},
        {"third column, third row", 6, 27, 2},
        {"third column, inner row", 6, 26, 2},
        {"bottom middle, outer row", 10, 29, 0},
        {"bottom middle, second row", 10, 28, 1},
        {"bottom middle, inner row", 10, 26, 3},
        {"above the bottom band", 10, 25, -1},
        {"bottom end, last full column", 16, 26, 3},
        {"bottom end, rounded", 17, 29, 0},
        {"bottom end, rounded inner", 17, 27, 2},
        {"bottom end, last pixel", 18, 28, 1},
        {"bottom-right corner", 19, 29, -1},
        {"right-top corner", 19, 3, -1},
        {"right start, outer column untouched", 19, 5, -1},
        {"right start, outer column", 19, 6, 0},
        {"right start, inner column", 16, 4, 0},
        {"right start, inner column second row", 16, 5, 1},
        {"right start, third column third row", 17, 6, 2},
        {"right middle, outer column", 19, 15, 0},
        {"right middle, second column", 18, 15, 1},
        {"right middle, third column", 17, 15, 2},
        {"right middle, inner column", 16, 15, 3},
        {"left of the right band", 15, 15, -1},
        {"right end, inner column", 16, 25, 3},
        {"right end, third column", 17, 26, 2},
        {"right end, outer column", 19, 27, 0},
        {"right end, outer column past the end", 19, 28, -1},
    };
    for (const Case& c : cases) {
        // find keeps an unshaded pixel apart from one shaded at depth 0, the lightest shade; the
        // missing ones become the table's -1.
        auto found = depths.find({c.x, c.y});
        EXPECT_EQ(c.depth, found == depths.end() ? -1 : found->second) << c.label << " at " << c.x << ", " << c.y;
    }
}

// The body checks the position and depth of each pixel; the check for double shading is the one
// inside PopupShadow. Sizes start at 8, where the 4 pixels left free at the start and the 4 of the
// band just fit.
TEST(ShadowGeometry, StaysInTheFourPixelBandAndShadesNothingTwice)
{
    for (int width = 8; width < 40; width += 3) {
        for (int height = 8; height < 40; height += 5) {
            for (const auto& [at, depth] : PopupShadow(width, height)) {
                const auto [x, y] = at;
                EXPECT_TRUE(x >= width - 4 || y >= height - 4) << width << "x" << height << " at " << x << ", " << y;
                // The lower bound of 4 keeps the shadow off the popup's first four columns and
                // rows, also where the band runs through them.
                EXPECT_TRUE(x >= 4 && x < width && y >= 4 && y < height) << width << "x" << height;
                EXPECT_TRUE(depth >= 0 && depth <= 3);
            }
        }
    }
}

TEST(ShadowGeometry, RightEdgeFollowsItsTopAndSpan)
{
    Depths depths;
    // The right edge, 60, is exclusive, so the columns are 56 to 59. Assigning through [] would
    // hide a repeated pixel, which this test does not look for.
    menus::ForEachRightShadowPixel(60, 10, 18, [&](int x, int y, int depth) { depths[{x, y}] = depth; });
    // at throws for a pixel that was not shaded, which fails the test too; absent pixels are
    // therefore checked with count. Row 14 is the top, 10, plus 4, like pixel (16, 4) of the 20 by
    // 30 popup.
    EXPECT_EQ(0, depths.at({56, 14})) << "inner column, first row";
    EXPECT_EQ(3, depths.at({56, 20}));
    EXPECT_EQ(0, depths.at({59, 20}));
    EXPECT_EQ(0u, depths.count({56, 13})) << "starts 4 rows below the top";
    EXPECT_EQ(0u, depths.count({55, 20})) << "four columns only";
}

// Results are cut, not rounded: 78 % of 255 is 198.9 and gives 198. The colour with three
// different channels shows that each is scaled by itself, with red in the low byte.
TEST(ShadowGeometry, ScalesEveryChannelByTheDepthsPercentage)
{
    struct Case {
        uint32_t colour;
        int depth;
        uint32_t expected;
    } cases[] = {
        {0xF0F0F0, 0, 0xDFDFDF}, // 93 %: 223
        {0xF0F0F0, 1, 0xD3D3D3}, // 88 %: 211
        {0xF0F0F0, 2, 0xC7C7C7}, // 83 %: 199
        {0xF0F0F0, 3, 0xBBBBBB}, // 78 %: 187
        {0x0764FF, 3, 0x054EC6}, // red 255 -> 198, green 100 -> 78, blue 7 -> 5
        {0x000000, 0, 0x000000}, {0xFFFFFF, 0, 0xEDEDED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, menus::ShadeColour(c.colour, c.depth)) << std::hex << c.colour << " depth " << c.depth;
}

// A popup item's word holds the height in its low byte, the shortcut width in the next and the
// caption width in the high word: 20, 40 and 100 give 0x14, 0x28 and 0x64. The measured width adds
// 42 to the two text widths, here 182. A bar item fills only the high word and measures its
// caption plus 4, with height 0.
TEST(ItemDataWord, PacksAndMeasures)
{
    struct Case {
        const char* label;
        uint32_t data;
        uint32_t expectedData;
        int width, height;
    } cases[] = {
        {"popup item", menus::PopupItemData(20, 40, 100), 0x00642814, 40 + 42 + 100, 20},
        {"shortcut of 255", menus::PopupItemData(20, 255, 100), 0x0064FF14, 255 + 42 + 100, 20},
        {"shortcut of 256 is clamped, not wrapped to 0", menus::PopupItemData(20, 256, 100), 0x0064FF14,
         255 + 42 + 100, 20},
        {"shortcut of 300 is clamped", menus::PopupItemData(20, 300, 100), 0x0064FF14, 255 + 42 + 100, 20},
        {"separator", 8, 8, 42, 8},
        {"menu-bar item", menus::BarItemData(37), 0x00250000, 41, 0},
        {"menu-bar caption keeps 16 bits", menus::BarItemData(0x12345), 0x23450000, 0x2345 + 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expectedData, c.data) << c.label;
        const menus::ItemSize size = menus::MeasuredSize(c.data);
        EXPECT_EQ(c.width, size.width) << c.label;
        EXPECT_EQ(c.height, size.height) << c.label;
    }
    // A separator's word is just its height, so its high word is 0, while a bar item's low word is
    // 0.
    EXPECT_TRUE(menus::IsBarItemData(menus::BarItemData(37)));
    EXPECT_FALSE(menus::IsBarItemData(8));
}

// Font heights 8 and 13 both give a 20-pixel item, as the minimum requires. The 20 and 8 found for
// height 13 are the heights packed in the item data test.
TEST(ItemDataWord, HeightsFollowTheFont)
{
    EXPECT_EQ(20, menus::PopupItemHeight(13)) << "DEFAULT_GUI_FONT";
    EXPECT_EQ(8, menus::SeparatorHeight(13));
    EXPECT_EQ(20, menus::PopupItemHeight(8)) << "at least 16 + 4";
    EXPECT_EQ(26, menus::PopupItemHeight(20));
    EXPECT_EQ(12, menus::SeparatorHeight(20));
}

// Only the first tab splits, so later tabs stay in the shortcut. The display text keeps its
// ampersands for drawing, while the measured text drops the first one: "A&&B" is measured as
// "A&B".
TEST(ItemText, SplitsAtTheFirstTab)
{
    struct Case {
        const wchar_t* caption;
        const wchar_t* display;
        const wchar_t* shortcut;
        const wchar_t* measured;
    } cases[] = {
        {L"Open", L"Open", L"", L"Open"},
        {L"&Open\tCtrl+O", L"&Open", L"Ctrl+O", L"Open"},
        {L"\tCtrl+X", L"", L"Ctrl+X", L""},
        {L"A\tB\tC", L"A", L"B\tC", L"A"},
        {L"A&&B", L"A&&B", L"", L"A&B"},
        {L"Save &As...", L"Save &As...", L"", L"Save As..."},
        {L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        // The measured text is made from this display part, not from the whole caption, so the
        // shortcut never counts towards the caption's width.
        const CString display = menus::DisplayCaption(c.caption);
        EXPECT_STREQ(c.display, display) << c.caption;
        EXPECT_STREQ(c.shortcut, menus::ShortcutText(c.caption)) << c.caption;
        EXPECT_STREQ(c.measured, menus::WithoutFirstAmpersand(display)) << c.caption;
    }
}

// Pairs are consumed from the left: in "R&&&D" the first two ampersands are a literal one and the
// third marks D. An ampersand at the end marks nothing, and in "a&b&c" only b counts. Letter case
// is ignored.
TEST(ItemText, FindsMnemonicsButNotLiteralAmpersands)
{
    // The mnemonic is the character after the first '&' that is not part of "&&", as the menu
    // underlines it.
    struct Case {
        const wchar_t* caption;
        // Wider than a 16-bit wchar_t, so that the table can hold a code such as 0x10041.
        unsigned typed;
        bool matches;
    } cases[] = {
        {L"Save &As", L'a', true}, {L"Save &As", L'A', true}, {L"Save &As", L's', false}, {L"A&&B", L'b', false},
        {L"A&&B", L'&', false},    {L"&&", L'&', false},      {L"&&&", L'&', false},      {L"R&&&D", L'd', true},
        {L"R&&&D", L'&', false},   {L"&&x", L'x', false},     {L"&File", L'f', true},     {L"a&b&c", L'b', true},
        {L"a&b&c", L'c', false},   {L"File&", L'&', false},   {L"", L'a', false},         {L"&1 Recent", L'1', true},
        {L"&Apple", 0x10041, false}, // cut to 16 bits it would be 'A'
        {L"&Apple", 0x41, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.matches, menus::HasMnemonic(c.caption, c.typed)) << c.caption << " / " << std::hex << c.typed;
}

} // namespace
