// image_cache_test.cpp -- menu images drawn from kept pictures give ImageList_Draw's pixels: over
// patterned backgrounds, for masked, unmasked and partly transparent lists, and again after the
// list's picture was replaced in place.
#include "menu_test.h"

#include "menus/image_cache.h"

#include <vector>

namespace {

constexpr int kSize = 16;

// A 16 x 16 picture: a gradient, with magenta (the mask colour) in one corner and, for 32-bit
// lists, an alpha that runs from opaque to half transparent.
HBITMAP Picture(int seed, bool withAlpha)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint32_t pixel = (((x * 16 + seed) & 0xFF) << 16) | (((y * 16) & 0xFF) << 8) | ((x * y + seed * 3) & 0xFF);
            if (x < 4 && y < 4)
                pixel = 0xFF00FF; // magenta: transparent in a masked list
            if (withAlpha)
                pixel |= static_cast<uint32_t>(255 - x * 8) << 24;
            pixels[y * kSize + x] = pixel;
        }
    return bitmap;
}

HIMAGELIST List(UINT flags, int seed)
{
    HIMAGELIST list = ImageList_Create(kSize, kSize, flags, 1, 1);
    HBITMAP picture = Picture(seed, (flags & ILC_COLOR32) != 0);
    if (flags & ILC_MASK)
        ImageList_AddMasked(list, picture, RGB(255, 0, 255));
    else
        ImageList_Add(list, picture, nullptr);
    DeleteObject(picture);
    return list;
}

snapshot::Image Background()
{
    snapshot::Image image(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            SetPixelV(image.DC(), x, y, RGB((x * 41 + y * 7) % 256, (x * 3 + y * 59) % 256, (x * y * 5) % 256));
    return image;
}

// Both ways over the same background: kept picture, and the list itself.
void ExpectSameAsTheList(HIMAGELIST list, const char* label)
{
    for (int round = 0; round < 2; ++round) { // made, then from the kept picture
        snapshot::Image kept = Background(), direct = Background();
        menus::DrawListImage(kept.DC(), list, 0, 7 + round, 5);
        ImageList_Draw(list, 0, direct.DC(), 7 + round, 5, ILD_TRANSPARENT);
        int wrong = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if (kept.Pixel(x, y) != direct.Pixel(x, y) && ++wrong <= 3)
                    ADD_FAILURE() << label << ", round " << round << ": pixel (" << x << ", " << y << ")";
        EXPECT_EQ(0, wrong) << label << ", round " << round;
    }
}

TEST(KeptMenuImages, DrawAsTheImageListDoes)
{
    const struct {
        const char* label;
        UINT flags;
    } lists[] = {
        {"24-bit with a mask", ILC_COLOR24 | ILC_MASK},
        {"24-bit without a mask", ILC_COLOR24},
        {"32-bit with alpha and a mask", ILC_COLOR32 | ILC_MASK},
        {"32-bit with alpha", ILC_COLOR32},
    };
    for (const auto& kind : lists) {
        HIMAGELIST list = List(kind.flags, 10);
        ExpectSameAsTheList(list, kind.label);
        ImageList_Destroy(list);
    }
    menus::ReleaseImageCache();
}

TEST(KeptMenuImages, APictureReplacedInPlaceIsTakenAgain)
{
    HIMAGELIST list = List(ILC_COLOR24 | ILC_MASK, 10);
    ExpectSameAsTheList(list, "first picture");
    HBITMAP other = Picture(200, false);
    HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, nullptr); // all opaque
    ASSERT_TRUE(ImageList_Replace(list, 0, other, mask));
    DeleteObject(other);
    DeleteObject(mask);
    ExpectSameAsTheList(list, "replaced picture");

    // A new list, possibly at the handle of the one destroyed.
    ImageList_Destroy(list);
    list = List(ILC_COLOR24 | ILC_MASK, 90);
    ExpectSameAsTheList(list, "a new list");
    ImageList_Destroy(list);
    menus::ReleaseImageCache();
}

} // namespace
