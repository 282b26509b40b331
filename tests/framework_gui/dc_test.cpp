// dc_test.cpp -- owning and borrowing device contexts and GDI objects, the window forms of the
// context and the selection guard.
#include "gui_test.h"

#include <framework/dc.h>
#include <framework/gdiobj.h>

namespace {

using namespace gui_test;

TEST(CDC, DeletesTheContextItOwnsButNeverABorrowedOne)
{
    // Declared outside the block so that the raw handle can still be examined once the wrapper is
    // gone.
    HDC owned;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        owned = dc;
        EXPECT_EQ(OBJ_MEMDC, GetObjectType(owned));
    }
    // GetObjectType returns 0 for a handle that is no longer valid, which shows that the
    // destructor deleted it.
    EXPECT_EQ(0u, GetObjectType(owned));

    HDC borrowed = CreateCompatibleDC(nullptr);
    {
        CDCHandle dc(borrowed);
    }
    EXPECT_EQ(OBJ_MEMDC, GetObjectType(borrowed));
    CDC detached;
    // Attach hands ownership over and Detach takes it back, so the wrapper has nothing left to
    // delete and the test must call DeleteDC itself.
    detached.Attach(borrowed);
    EXPECT_EQ(borrowed, detached.Detach());
    EXPECT_EQ(OBJ_MEMDC, GetObjectType(borrowed));
    DeleteDC(borrowed);
}

TEST(CGdiObject, DeletesWhatItHoldsUnlessDetached)
{
    HGDIOBJ pen, kept;
    {
        CPen owned(PS_SOLID, 1, RGB(1, 2, 3));
        pen = owned;
        LOGPEN described = {};
        ASSERT_TRUE(owned.GetLogPen(&described));
        EXPECT_EQ(RGB(1, 2, 3), described.lopnColor);
        CBrush detached(RGB(4, 5, 6));
        // The detached brush survives its wrapper, unlike the pen, and is deleted by hand below.
        kept = detached.Detach();
        EXPECT_FALSE(detached.Attach(nullptr));
    }
    EXPECT_EQ(0u, GetObjectType(pen));
    EXPECT_EQ(DWORD(OBJ_BRUSH), GetObjectType(kept));
    DeleteObject(kept);
}

TEST(SelectGuard, PutsThePreviousObjectBack)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ original = dc.GetCurrentObject(OBJ_PEN);
    // Created outside the guard's block, so the pen is already deselected when its destructor
    // deletes it.
    CPen pen(PS_SOLID, 1, RGB(9, 9, 9));
    {
        fw::SelectGuard selected(dc, pen);
        EXPECT_EQ(pen.GetSafeHandle(), dc.GetCurrentObject(OBJ_PEN));
    }
    EXPECT_EQ(original, dc.GetCurrentObject(OBJ_PEN));
}

TEST(WindowContexts, ClientDrawsIntoTheClientAreaAndWindowIncludesTheFrame)
{
    HostWindow host(120, 90, RGB(255, 255, 255));
    CWnd* wnd = host.Wnd();
    {
        // The block releases the context before the pixels are captured.
        CClientDC client(wnd);
        ASSERT_NE(nullptr, client.GetSafeHdc());
        client.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 200));
    }
    // The 10 by 10 square covers 0 to 9, so (9,9) is its last pixel and (10,10) the first one
    // beyond it.
    ExpectPixels(snapshot::Image::OfClient(host.Hwnd()),
                 {{"drawn through CClientDC", 9, 9, RGB(0, 0, 200)}, {"not drawn", 10, 10, RGB(255, 255, 255)}});
    {
        CWindowDC screen(nullptr);
        // A null window stands for the whole screen. The number makes the test depend on a display
        // 1280 pixels wide.
        EXPECT_EQ(1280, GetDeviceCaps(screen, HORZRES));
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 3, 2));
        BITMAP info = {};
        ASSERT_TRUE(bitmap.GetBitmap(&info));
        EXPECT_EQ(3, info.bmWidth);
        EXPECT_EQ(2, info.bmHeight);
    }
}

} // namespace
