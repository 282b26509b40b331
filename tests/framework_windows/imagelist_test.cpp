// imagelist_test.cpp -- CImageList over a comctl32 image list: images in, drawn out, icons
// extracted, and who destroys the list.
#include "test_windows.h"

#include <framework/dc.h>
#include <framework/gdiobj.h>
#include <framework/imagelist.h>

namespace {

// A strip of `count` 16x16 images on a magenta mask colour, image i filled with colours[i] except
// its top left pixel, which shows the mask.
void PaintStrip(CBitmap& strip, const COLORREF* colours, int count)
{
    CClientDC screen(nullptr);
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // give a strip without colours.
    ASSERT_TRUE(strip.CreateCompatibleBitmap(&screen, 16 * count, 16));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    // Declared after dc, so its destructor runs first, while dc still exists.
    fw::SelectGuard select(dc, strip);
    for (int i = 0; i < count; ++i) {
        dc.FillSolidRect(16 * i, 0, 16, 16, colours[i]);
        // Image 1 starts at x = 16, so its mask pixel is at (16, 0).
        dc.SetPixel(16 * i, 0, RGB(255, 0, 255));
    }
}

TEST(CImageList, AddsMaskedImagesAndDrawsThemTransparent)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 4));
    // The refused call must leave the first list in place, since everything below uses it.
    EXPECT_FALSE(images.Create(16, 16, ILC_COLOR24, 1, 1)) << "one list per object";
    const COLORREF colours[] = {RGB(10, 120, 200), RGB(220, 40, 30)};
    CBitmap strip;
    PaintStrip(strip, colours, 2);
    // The result is the index of the first image added; the strip is 32 pixels wide and so yields
    // two.
    EXPECT_EQ(0, images.Add(&strip, RGB(255, 0, 255)));
    EXPECT_EQ(2, images.GetImageCount());
    int cx = 0, cy = 0;
    EXPECT_TRUE(images.GetIconSize(&cx, &cy));
    EXPECT_EQ(16, cx);
    EXPECT_EQ(16, cy);
    IMAGEINFO info = {};
    EXPECT_TRUE(images.GetImageInfo(1, &info));
    EXPECT_EQ(16, info.rcImage.right - info.rcImage.left);
    EXPECT_FALSE(images.GetImageInfo(2, &info));

    gui_test::HostWindow host(60, 30, RGB(255, 255, 255));
    {
        CClientDC dc(host.Wnd());
        // The image's corner lands on (20, 5), which is therefore the masked pixel, and (28, 12)
        // is 8 across and 7 down inside it.
        EXPECT_TRUE(images.Draw(&dc, 1, CPoint(20, 5), ILD_TRANSPARENT));
    }
    snapshot::Image capture = snapshot::Image::OfClient(host.Hwnd());
    gui_test::SaveSnapshot(capture, "drawn");
    gui_test::ExpectPixels(capture, {{"inside the image", 28, 12, RGB(220, 40, 30)},
                                     {"the masked pixel", 20, 5, RGB(255, 255, 255)}});

    HICON icon = images.ExtractIcon(0);
    ASSERT_NE(nullptr, icon);
    // The icon is copied in as a third image at index 2, and the caller still has to destroy its
    // own.
    EXPECT_EQ(2, images.Add(icon));
    DestroyIcon(icon);
    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(2, images.GetImageCount());
}

TEST(CImageList, OwnsItsListAndBorrowsOthers)
{
    HIMAGELIST handed = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
    CImageList* borrowed = CImageList::FromHandle(handed);
    ASSERT_NE(nullptr, borrowed);
    EXPECT_EQ(handed, borrowed->GetSafeHandle());
    // The borrowed object is only a temporary wrapper, so no permanent one is found.
    EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(handed));
    {
        CImageList owner;
        ASSERT_TRUE(owner.Attach(handed));
        EXPECT_EQ(&owner, CImageList::FromHandle(handed));
        // Without detaching, owner would destroy the list at the end of this scope and the call
        // below would fail.
        EXPECT_EQ(handed, owner.Detach());
    }
    EXPECT_TRUE(ImageList_Destroy(handed)) << "a detached list outlives its object";

    CImageList owner;
    ASSERT_TRUE(owner.Create(8, 8, ILC_COLOR24, 1, 1));
    EXPECT_TRUE(owner.DeleteImageList());
    EXPECT_EQ(nullptr, owner.GetSafeHandle());
    EXPECT_FALSE(owner.DeleteImageList()) << "nothing left to destroy";
    CImageList missing;
    EXPECT_FALSE(missing.Create(54321u, 16, 1, CLR_NONE)) << "no such bitmap resource";
    EXPECT_EQ(nullptr, missing.GetSafeHandle());
}

} // namespace
