// drawing_test.cpp -- CBufferDC, the selectors, DrawTriangle, CopyScreenRect and the version
// class, checked on DIB sections and on a window.
#include "gui_test.h"

#include <loomkit/xpui.h>

#include <vector>

namespace {

using gui_test::ExpectPixels;
using gui_test::NamedPixel;

// Tests the drawing helpers by their effects: the pixels they leave, the objects selected in a
// device context and, for the screen copy, the contents of a real window. Images start out filled
// with kPaper and the tests draw in kInk, so each pixel tells whether it was touched. The buffer
// and the selectors work by scope: the constructor redirects or selects, and the destructor copies
// back or restores. That is why they live in inner blocks, with the decisive checks after the
// closing brace.
constexpr COLORREF kPaper = RGB(200, 30, 160);
constexpr COLORREF kInk = RGB(20, 200, 40);

snapshot::Image Paper(int width, int height)
{
    snapshot::Image image(width, height);
    CDCHandle dc(image.DC());
    dc.FillSolidRect(0, 0, width, height, kPaper);
    return image;
}

// Derives from the class under test to reach its bitmap, whose size is otherwise not visible to
// the test.
class BufferProbe : public CBufferDC {
public:
    using CBufferDC::CBufferDC;
    SIZE BitmapSize() const
    {
        BITMAP info = {};
        m_bitmap.GetBitmap(&info);
        return {info.bmWidth, info.bmHeight};
    }
};

TEST(CBufferDC, AllocatesTheRectangleAndCopiesBackOnlyIt)
{
    snapshot::Image target = Paper(60, 40);
    const RECT area = {10, 10, 50, 30};
    {
        BufferProbe buffer(target.DC(), &area);
        EXPECT_EQ(40, buffer.BitmapSize().cx) << "the rectangle's width, not its right edge";
        EXPECT_EQ(20, buffer.BitmapSize().cy);
        CRect clip;
        buffer.GetClipBox(&clip);
        EXPECT_EQ(CRect(area), clip) << "in the target's coordinates";
        // Clipped to the rectangle, so a fill of the whole surface paints only the rectangle.
        buffer.FillSolidRect(0, 0, 60, 40, kInk);
        ExpectPixels(target, {{"nothing reaches the target before the end", 20, 20, kPaper}});
    }
    gui_test::SaveSnapshot(target, "copied-back");
    ExpectPixels(target, {
                             {"rectangle top-left", 10, 10, kInk},
                             {"rectangle bottom-right", 49, 29, kInk},
                             {"left of the rectangle", 9, 20, kPaper},
                             {"above the rectangle", 20, 9, kPaper},
                             {"right of the rectangle", 50, 20, kPaper},
                             {"below the rectangle", 20, 30, kPaper},
                             {"target origin", 0, 0, kPaper},
                         });
}

TEST(CBufferDC, WithoutARectangleCoversTheTargetsClipBox)
{
    snapshot::Image target = Paper(30, 20);
    {
        // A fresh image has no clipping of its own, so the clip box is the full 30 by 20.
        BufferProbe buffer(target.DC(), nullptr);
        EXPECT_EQ(30, buffer.BitmapSize().cx);
        EXPECT_EQ(20, buffer.BitmapSize().cy);
        buffer.FillSolidRect(0, 0, 30, 20, kInk);
    }
    ExpectPixels(target, {{"origin", 0, 0, kInk}, {"far corner", 29, 19, kInk}});
}

TEST(CPenDC, SelectsItsColourAndPutsThePreviousPenBack)
{
    snapshot::Image image = Paper(4, 4);
    CDCHandle dc(image.DC());
    // A pen of its own, rather than the default one, proves that the earlier selection comes back
    // and not just a stock pen. It is declared before the guard, so the guard deselects it before
    // it is deleted.
    CPen previous(PS_SOLID, 1, RGB(1, 2, 3));
    fw::SelectGuard selected(dc, previous);
    {
        CPenDC pen(dc, kInk);
        EXPECT_EQ(pen.GetSafeHandle(), dc.GetCurrentObject(OBJ_PEN));
        EXPECT_EQ(kInk, pen.GetColor());
        // Changing the colour must leave the new pen selected, yet the pen restored at the end is
        // still the one from before the block, not the kInk one.
        pen.SetColor(kPaper);
        EXPECT_EQ(pen.GetSafeHandle(), dc.GetCurrentObject(OBJ_PEN));
        EXPECT_EQ(kPaper, pen.GetColor());
    }
    EXPECT_EQ(previous.GetSafeHandle(), dc.GetCurrentObject(OBJ_PEN));
}

TEST(CBrushDC, SelectsASolidOrTheHollowBrushAndPutsThePreviousBack)
{
    snapshot::Image image = Paper(4, 4);
    CDCHandle dc(image.DC());
    CBrush previous(RGB(1, 2, 3));
    fw::SelectGuard selected(dc, previous);
    {
        CBrushDC brush(dc, kInk);
        EXPECT_EQ(kInk, brush.GetColor());
        EXPECT_EQ(brush.GetSafeHandle(), dc.GetCurrentObject(OBJ_BRUSH));
        // No fill is the stock hollow brush, which has no colour, so GetColor has to report
        // XP_NOFILL itself. The next call checks that a solid brush can follow it.
        brush.SetColor(XP_NOFILL);
        EXPECT_EQ(GetStockObject(NULL_BRUSH), dc.GetCurrentObject(OBJ_BRUSH));
        EXPECT_EQ(XP_NOFILL, brush.GetColor());
        brush.SetColor(kPaper);
        EXPECT_EQ(kPaper, brush.GetColor());
    }
    EXPECT_EQ(previous.GetSafeHandle(), dc.GetCurrentObject(OBJ_BRUSH));
}

TEST(CBoldDC, ChangesTheWeightOnlyWhenItDiffers)
{
    struct Case {
        const char* label;
        int weight;
        bool bold;
        int expectedWeight;
        // Whether another font gets selected. Weight 600 counts as not bold: asking for bold
        // raises it to 700, asking for normal leaves it alone. Only 700 is lowered to 400.
        bool changes;
    } cases[] = {
        {"bold over 600", 600, true, 700, true},
        {"bold over 700", 700, true, 700, false},
        {"normal over 600", 600, false, 600, false},
        {"normal over 700", 700, false, 400, true},
    };
    snapshot::Image image = Paper(4, 4);
    CDCHandle dc(image.DC());
    for (const Case& c : cases) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(14, 0, 0, 0, c.weight, 0, 0, 0, 0, 0, 0, 0, 0, L"MS Sans Serif"));
        fw::SelectGuard selected(dc, font);
        {
            CBoldDC bold(dc, c.bold);
            HGDIOBJ current = dc.GetCurrentObject(OBJ_FONT);
            // Comparing handles shows whether a new font was made, which the weight alone would
            // not reveal.
            EXPECT_EQ(c.changes, current != font.GetSafeHandle()) << c.label;
            LOGFONTW described = {};
            GetObjectW(current, sizeof described, &described);
            EXPECT_EQ(c.expectedWeight, described.lfWeight) << c.label;
            // The face name must survive, since a replacement font should differ in weight only.
            EXPECT_STREQ(L"MS Sans Serif", described.lfFaceName) << c.label;
        }
        EXPECT_EQ(font.GetSafeHandle(), dc.GetCurrentObject(OBJ_FONT)) << c.label;
    }
}

TEST(CFontDC, SelectsTheStockFontAndRestoresFontAndTextColour)
{
    snapshot::Image image = Paper(4, 4);
    CDCHandle dc(image.DC());
    HGDIOBJ font = dc.GetCurrentObject(OBJ_FONT);
    // An unusual colour, so that restoring it cannot be mistaken for a reset to the default black.
    dc.SetTextColor(RGB(1, 2, 3));
    {
        CFontDC selected(dc, DEFAULT_GUI_FONT, kInk);
        EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), dc.GetCurrentObject(OBJ_FONT));
        EXPECT_EQ(kInk, dc.GetTextColor());
        selected.SetTextColor(kPaper); // the colour to restore stays the first one
        EXPECT_EQ(kPaper, dc.GetTextColor());
    }
    EXPECT_EQ(font, dc.GetCurrentObject(OBJ_FONT));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
    {
        // With XP_KEEPTEXTCOLOR the selector leaves the text colour alone on entry and on exit, so
        // a change made inside the block outlives it.
        CFontDC untouched(dc, DEFAULT_GUI_FONT, XP_KEEPTEXTCOLOR);
        EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
        dc.SetTextColor(kInk); // not the selector's change: not undone
    }
    EXPECT_EQ(kInk, dc.GetTextColor());
}

TEST(DrawTriangle, DrawsRowsOfOddWidthFromTheTip)
{
    struct Case {
        const char* label;
        bool down;
        // Index k stands for the line of 2 * k + 1 pixels. The tip is at row 10 in both
        // directions; pointing down, the wider lines lie above it.
        int rowOf[4]; // the row of the 1-, 3-, 5- and 7-pixel lines
    } cases[] = {
        {"down", true, {10, 9, 8, 7}},
        {"up", false, {10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        snapshot::Image image = Paper(21, 21);
        CDCHandle dc(image.DC());
        CPen pen(PS_SOLID, 1, kInk);
        {
            // The triangle takes its colour from the pen selected in the device context, so the
            // pen has to be in place before the call.
            fw::SelectGuard selected(dc, pen);
            DrawTriangle(&dc, 10, 10, 4, c.down);
        }
        gui_test::SaveSnapshot(image, c.label);
        // The whole picture is built and compared, so stray pixels are found as well as missing
        // ones. For k = 3 the loop fills x = 7 to 13.
        std::vector<COLORREF> expected(21 * 21, kPaper);
        for (int k = 0; k < 4; ++k)
            for (int x = 10 - k; x <= 10 + k; ++x)
                expected[c.rowOf[k] * 21 + x] = kInk;
        // Counts every wrong pixel, but only the first five are reported one by one, which keeps a
        // badly failed drawing from flooding the log.
        int wrong = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x)
                if (image.Pixel(x, y) != expected[y * 21 + x] && wrong++ < 5)
                    ADD_FAILURE() << c.label << ": pixel (" << x << ", " << y << ") is "
                                  << gui_test::ColourText(image.Pixel(x, y));
        EXPECT_EQ(0, wrong) << c.label;
    }
}

TEST(CopyScreenRect, CopiesThatPartOfTheScreen)
{
    // The window is painted in two halves that meet at x = 40, so the copied part shows both its
    // position and its orientation.
    gui_test::HostWindow host(80, 60, [](HDC dc, const RECT& client) {
        CDCHandle target(dc);
        target.FillSolidRect(&client, kPaper);
        target.FillSolidRect(40, 0, 40, 60, kInk);
    });
    const int left = gui_test::HostWindow::kLeft, top = gui_test::HostWindow::kTop;
    // Screen coordinates: 20 by 15 pixels starting 30 to the right of the window's corner. The
    // colour boundary therefore lands at 40 - 30 = 10 in the copy.
    HBITMAP copy = CopyScreenRect(CRect(left + 30, top + 10, left + 50, top + 25));
    ASSERT_NE(nullptr, copy);
    snapshot::Image image = snapshot::Image::OfBitmap(copy);
    // The caller owns the returned bitmap and frees it here; the checks below use the image made
    // from it.
    DeleteObject(copy);
    EXPECT_EQ(20, image.Width());
    EXPECT_EQ(15, image.Height());
    ExpectPixels(image, {{"left part", 0, 0, kPaper},
                         {"last of the left", 9, 14, kPaper},
                         {"right part", 10, 0, kInk},
                         {"far corner", 19, 14, kInk}});
}

TEST(GetWinVersionClass, AnswersTheRunningSystemsClassEveryTime)
{
    // Wine 8 reports an NT system newer than 5.2, which is class 5.
    EXPECT_EQ(5, GetWinVersionClass());
    // The second call checks that a repeated question gets the same answer as the first.
    EXPECT_EQ(5, GetWinVersionClass());
}

} // namespace
