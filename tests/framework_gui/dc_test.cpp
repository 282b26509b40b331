// dc_test.cpp -- owning and borrowing device contexts and GDI objects, a second Create... on an
// owner, the window forms of the context (by object and by handle) and the selection guard.
#include "gui_test.h"

#include <framework/dc.h>
#include <framework/gdiobj.h>

#include <functional>
#include <memory>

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

// Each Create... once more on an object that holds a handle: the new handle is held, the old one
// deleted, and the new one goes with the object.
struct SecondCreate {
    const char* what;
    std::function<BOOL(CGdiObject&)> create;
    std::function<CGdiObject*()> make;
};

TEST(CGdiObject, ASecondCreateDeletesTheHandleHeldBefore)
{
    LOGFONTW font = {};
    font.lfHeight = -12;
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    const SecondCreate cases[] = {
        {"CreatePen", [](CGdiObject& o) { return static_cast<CPen&>(o).CreatePen(PS_SOLID, 1, RGB(1, 2, 3)); },
         [] { return new CPen; }},
        {"CreateSolidBrush", [](CGdiObject& o) { return static_cast<CBrush&>(o).CreateSolidBrush(RGB(4, 5, 6)); },
         [] { return new CBrush; }},
        {"CreateFontIndirect", [&font](CGdiObject& o) { return static_cast<CFont&>(o).CreateFontIndirect(&font); },
         [] { return new CFont; }},
        {"CreateFont",
         [](CGdiObject& o) {
             return static_cast<CFont&>(o).CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                                      L"Tahoma");
         },
         [] { return new CFont; }},
        {"CreateCompatibleBitmap (CDC*)",
         [&screen](CGdiObject& o) { return static_cast<CBitmap&>(o).CreateCompatibleBitmap(&screen, 4, 4); },
         [] { return new CBitmap; }},
        {"CreateCompatibleBitmap (HDC)",
         [&screen](CGdiObject& o) { return static_cast<CBitmap&>(o).CreateCompatibleBitmap(screen.m_hDC, 4, 4); },
         [] { return new CBitmap; }},
    };
    for (const SecondCreate& c : cases) {
        std::unique_ptr<CGdiObject> object(c.make());
        ASSERT_TRUE(c.create(*object)) << c.what;
        HGDIOBJ first = object->GetSafeHandle();
        ASSERT_TRUE(c.create(*object)) << c.what << " a second time";
        HGDIOBJ second = object->GetSafeHandle();
        EXPECT_NE(first, second) << c.what;
        EXPECT_EQ(0u, GetObjectType(first)) << c.what << ": the first handle is deleted";
        EXPECT_NE(0u, GetObjectType(second)) << c.what;
        object.reset();
        EXPECT_EQ(0u, GetObjectType(second)) << c.what << ": the second goes with the object";
    }
}

TEST(CDC, ASecondCreateCompatibleDCDeletesTheContextHeldBeforeAndABorrowerMakesNone)
{
    HDC first, second;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        first = dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        second = dc;
        EXPECT_NE(first, second);
        EXPECT_EQ(0u, GetObjectType(first));
    }
    EXPECT_EQ(0u, GetObjectType(second));

    HDC borrowed = CreateCompatibleDC(nullptr);
    {
        CDCHandle handle(borrowed);
        EXPECT_FALSE(handle.CreateCompatibleDC(nullptr)) << "the context is not its to replace";
        EXPECT_EQ(borrowed, handle.GetSafeHdc());
        CClientDC screen(nullptr);
        EXPECT_FALSE(screen.CreateCompatibleDC(nullptr));
    }
    EXPECT_EQ(DWORD(OBJ_MEMDC), GetObjectType(borrowed));
    DeleteDC(borrowed);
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
        CClientDC client(wnd);
        ASSERT_NE(nullptr, client.GetSafeHdc());
        client.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 200));
    }
    ExpectPixels(snapshot::Image::OfClient(host.Hwnd()),
                 {{"drawn through CClientDC", 9, 9, RGB(0, 0, 200)}, {"not drawn", 10, 10, RGB(255, 255, 255)}});
    {
        CWindowDC screen(nullptr);
        EXPECT_EQ(1280, GetDeviceCaps(screen, HORZRES));
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 3, 2));
        BITMAP info = {};
        ASSERT_TRUE(bitmap.GetBitmap(&info));
        EXPECT_EQ(3, info.bmWidth);
        EXPECT_EQ(2, info.bmHeight);
    }
    {
        CClientDC client(host.Hwnd()); // by handle, as code holding no object names the window
        EXPECT_EQ(host.Hwnd(), WindowFromDC(client));
        CWindowDC window(host.Hwnd());
        EXPECT_EQ(host.Hwnd(), WindowFromDC(window));
        client.FillSolidRect(20, 20, 5, 5, RGB(200, 0, 0));
    }
    ExpectPixels(snapshot::Image::OfClient(host.Hwnd()), {{"drawn through CClientDC by handle", 24, 24, RGB(200, 0, 0)}});
}

} // namespace
