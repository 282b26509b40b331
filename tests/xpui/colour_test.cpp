// colour_test.cpp -- the HLS colour arithmetic: the palette of both system colour schemes, pure
// red, greys and the lossy round trip.
#include <loomkit/xpui.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the colour conversions against tables of exact results. AdjustHLS is tested on whole
// colours, RGBToHLS on the separate bytes of its packed result, HLSToRGB on packed values and
// HueToChannel on single channels. Expected values reflect fractions being cut off, not rounded,
// which is why some round trips lose one step. Colours are compared through Text so that a failure
// prints readable channels rather than one number.
std::string Text(COLORREF c)
{
    return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

// Base colours of the table below: selection highlight and button face, for the current and the
// classic scheme.
constexpr COLORREF kHighlight = RGB(0, 120, 215), kFace = RGB(240, 240, 240);
constexpr COLORREF kClassicHighlight = RGB(10, 36, 106), kClassicFace = RGB(212, 208, 200);

TEST(AdjustHLS, GivesThePaletteOfBothSchemes)
{
    struct Case {
        const char* label;
        COLORREF base;
        // Percentages. A positive luminance moves that share of the way to white: face 240 with 15
        // gives 240 + 15 * 15 / 100 = 242. A negative one scales down: 240 with -15 gives 204.
        int luminance, saturation;
        COLORREF expected;
    } cases[] = {
        {"highlight 0/0 (lossy)", kHighlight, 0, 0, RGB(0, 120, 214)},
        {"pressed fill", kHighlight, 50, -50, RGB(144, 185, 217)},
        {"selected item", kHighlight, 70, -57, RGB(190, 212, 229)},
        {"hot push button", kHighlight, 80, -66, RGB(214, 226, 235)},
        {"icon shadow", kHighlight, 50, -66, RGB(156, 184, 205)},
        {"resting push button", kFace, 15, 0, RGB(242, 242, 242)},
        {"icon band", kFace, 20, 0, RGB(243, 243, 243)},
        {"disabled highlight", kFace, 73, 0, RGB(250, 250, 250)},
        {"menu background", kFace, 75, 0, RGB(251, 251, 251)},
        {"toolbar separator", kFace, -15, 0, RGB(204, 204, 204)},
        {"menu separator", kFace, -18, 0, RGB(196, 196, 196)},
        {"silhouette", kFace, -27, 0, RGB(175, 175, 175)},
        {"classic pressed fill", kClassicHighlight, 50, -50, RGB(115, 138, 196)},
        {"classic selected item", kClassicHighlight, 70, -57, RGB(173, 185, 216)},
        {"classic hot push button", kClassicHighlight, 80, -66, RGB(203, 210, 226)},
        {"classic icon band", kClassicFace, 20, 0, RGB(219, 216, 210)},
        {"classic menu background", kClassicFace, 75, 0, RGB(243, 242, 240)},
        {"classic menu separator", kClassicFace, -18, 0, RGB(178, 171, 157)},
        {"grey unchanged", RGB(128, 128, 128), 0, 0, RGB(128, 128, 128)},
        {"grey lighter", RGB(128, 128, 128), 20, 0, RGB(153, 153, 153)},
        {"pure red round trip", RGB(255, 0, 0), 0, 0, RGB(254, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.expected), Text(AdjustHLS(c.base, c.luminance, c.saturation))) << c.label;
}

TEST(RGBToHLS, PacksHueLuminanceAndSaturation)
{
    struct Case {
        const char* label;
        COLORREF colour;
        // Each component is scaled to 0..255, so 120 degrees of hue become 85 and 240 become 170.
        // Red is stored as a full turn, 255, which keeps it apart from the 0 of a grey.
        int hue, luminance, saturation;
    } cases[] = {
        {"pure red keeps 360 degrees", RGB(255, 0, 0), 255, 127, 255},
        {"pure green", RGB(0, 255, 0), 85, 127, 255},
        {"pure blue", RGB(0, 0, 255), 170, 127, 255},
        {"grey has no hue or saturation", RGB(128, 128, 128), 0, 128, 0},
        {"white", RGB(255, 255, 255), 0, 255, 0},
        {"black", RGB(0, 0, 0), 0, 0, 0},
    };
    for (const Case& c : cases) {
        DWORD hls = RGBToHLS(c.colour);
        // Hue sits in the lowest byte, then luminance, then saturation; the top byte must stay
        // clear.
        EXPECT_EQ(c.hue, static_cast<int>(hls & 0xFF)) << c.label;
        EXPECT_EQ(c.luminance, static_cast<int>((hls >> 8) & 0xFF)) << c.label;
        EXPECT_EQ(c.saturation, static_cast<int>((hls >> 16) & 0xFF)) << c.label;
        EXPECT_EQ(0u, hls >> 24) << c.label;
    }
}

TEST(HLSToRGB, TurnsAPackedValueBack)
{
    // Red's luminance of 127.5 is stored as 127, and twice 127 gives the 254 that comes back.
    EXPECT_EQ(Text(RGB(254, 0, 0)), Text(HLSToRGB(RGBToHLS(RGB(255, 0, 0)))));
    EXPECT_EQ(Text(RGB(77, 77, 77)), Text(HLSToRGB(77 << 8))); // no saturation: a grey
}

TEST(HueToChannel, FollowsTheFourSectorsAndWrapsOneTurn)
{
    struct Case {
        float h;
        // With m1 = 0.2 and m2 = 0.8 the ends are 51 and 204. At 30 degrees the channel is 0.2 +
        // 0.6 * 30 / 60 = 0.5, and 127.5 is cut to 127. From 180 to 240 degrees it falls again, so
        // 210 gives the same.
        int expected;
    } cases[] = {
        {0.0f, 51},     // m1
        {30.0f, 127},   // rising: half-way between m1 and m2
        {120.0f, 204},  // m2
        {210.0f, 127},  // falling
        {300.0f, 51},   // m1
        {390.0f, 127},  // above 360: 30
        {-330.0f, 127}, // below 0: 30
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, HueToChannel(0.2f, 0.8f, c.h)) << "h = " << c.h;
}

} // namespace
