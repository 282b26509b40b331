// shadow_test.cpp -- the shadow as it is painted on contexts, against the shadow's geometry applied
// pixel by pixel: onto the source itself and from a source into another destination, for popups
// of several sizes and for the right edge of an opened menu-bar item.
#include "menu_test.h"

#include "menus/shadow.h"
#include "menus/shadow_geometry.h"

#include <functional>

namespace {

COLORREF PatternA(int x, int y) { return RGB((x * 37 + y * 11) % 256, (x * 5 + y * 29) % 256, (x * y + 77) % 256); }
COLORREF PatternB(int x, int y) { return RGB((x * 3) % 256, 200 - y % 100, (x + 2 * y) % 256); }

snapshot::Image Painted(int width, int height, COLORREF (*pattern)(int, int))
{
    snapshot::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixelV(image.DC(), x, y, pattern(x, y));
    return image;
}

using Walk = std::function<void(const std::function<void(int, int, int)>&)>;

// The destination as the geometry says it ends: each visited pixel the source's, shaded.
void ExpectShaded(const snapshot::Image& result, const snapshot::Image& source, const snapshot::Image& before,
                  const Walk& walk, const char* label)
{
    std::vector<COLORREF> expected(static_cast<size_t>(result.Width() * result.Height()));
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x)
            expected[y * result.Width() + x] = before.Pixel(x, y);
    walk([&](int x, int y, int depth) {
        if (x >= 0 && y >= 0 && x < result.Width() && y < result.Height())
            expected[y * result.Width() + x] = menus::ShadeColour(source.Pixel(x, y), depth);
    });
    int wrong = 0;
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x)
            if (result.Pixel(x, y) != expected[y * result.Width() + x] && ++wrong <= 3)
                ADD_FAILURE() << label << ": pixel (" << x << ", " << y << ")";
    EXPECT_EQ(0, wrong) << label;
}

TEST(PopupShadow, IsTheGeometryAppliedPixelByPixel)
{
    const struct {
        int width, height;
    } sizes[] = {{60, 40}, {9, 9}, {12, 300}, {300, 12}};
    for (const auto& size : sizes) {
        const Walk walk = [&](const std::function<void(int, int, int)>& visit) {
            menus::ForEachPopupShadowPixel(size.width, size.height, visit);
        };
        const std::string label = std::to_string(size.width) + "x" + std::to_string(size.height);

        // Onto itself, as on the popup's own window.
        snapshot::Image itself = Painted(size.width, size.height, PatternA);
        const snapshot::Image original = Painted(size.width, size.height, PatternA);
        menus::ShadePopupShadow(itself.DC(), itself.DC(), size.width, size.height);
        ExpectShaded(itself, original, original, walk, (label + " onto itself").c_str());

        // From a snapshot of what lies underneath into another context.
        const snapshot::Image under = Painted(size.width, size.height, PatternB);
        snapshot::Image dest = Painted(size.width, size.height, PatternA);
        menus::ShadePopupShadow(under.DC(), dest.DC(), size.width, size.height);
        ExpectShaded(dest, under, original, walk, (label + " from a snapshot").c_str());
    }
}

TEST(PopupShadow, RightEdgeOfAnOpenedBarItem)
{
    snapshot::Image image = Painted(80, 30, PatternA);
    const snapshot::Image original = Painted(80, 30, PatternA);
    menus::ShadeRightEdge(image.DC(), image.DC(), 65, 5, 18);
    ExpectShaded(image, original, original,
                 [](const std::function<void(int, int, int)>& visit) { menus::ForEachRightShadowPixel(65, 5, 18, visit); },
                 "bar item");
}

} // namespace
