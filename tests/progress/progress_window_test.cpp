// progress_window_test.cpp -- the progress window on a real parent: its place and size, the
// message lines, the text, frame, shadow, gradient and corner patches, by pixels.
#include "gui_test.h"

#include <loomkit/progress.h>

#include <cmath>
#include <cwchar>
#include <string>

namespace {

using namespace gui_test;

constexpr int kHostWidth = 400, kHostHeight = 300;
// The window is larger than its box: 2 pixels to the right and below for the shadow, and 24 more
// below when the bar is shown.
constexpr int kBorder = 2, kBar = 24;
constexpr COLORREF kFrame = RGB(0, 0, 0), kShadow = RGB(72, 72, 72), kEmptyBar = RGB(255, 255, 255);
constexpr COLORREF kStart = RGB(70, 100, 170), kEnd = RGB(197, 214, 252);

// Every host pixel has its own colour, so a patch copied from the wrong place shows.
COLORREF HostPattern(int x, int y) { return RGB(x & 0xFF, y & 0xFF, 77 + (x >> 8) * 50); }

void PaintPattern(HDC dc, const RECT& client)
{
    for (int y = client.top; y < client.bottom; ++y)
        for (int x = client.left; x < client.right; ++x)
            SetPixel(dc, x, y, HostPattern(x, y));
}

// Re-exports the layout members so that the tests can derive their expected pixels from the box
// the window really computed.
class ProgressProbe : public CProgressMsgWnd {
public:
    using CProgressMsgWnd::m_Lines;
    using CProgressMsgWnd::m_LineSizes;
    using CProgressMsgWnd::m_rcBox;
};

// The window's font, made the way a host would expect it: 14 pixels, weight 600.
struct MessageFont {
    // Has to match the font the window draws with, because both the box sizes and the text pixels
    // expected below are computed from it.
    MessageFont() { font.CreateFont(14, 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, L"MS Sans Serif"); }
    CSize Extent(const wchar_t* text) const
    {
        CClientDC screen(nullptr);
        fw::SelectGuard selected(screen, font);
        return screen.GetTextExtent(text, static_cast<int>(wcslen(text)));
    }
    CFont font;
};

// Expects the capture to show `text` exactly as the font draws it over the background at (x, y).
void ExpectText(const snapshot::Image& capture, const MessageFont& font, const wchar_t* text, int x, int y,
                COLORREF background)
{
    // Draws the same text into a reference image and compares pixel by pixel, so the result does
    // not depend on how the system shapes or smooths the glyphs.
    CSize size = font.Extent(text);
    snapshot::Image reference(size.cx, size.cy);
    CDCHandle dc(reference.DC());
    dc.FillSolidRect(0, 0, size.cx, size.cy, background);
    dc.SetBkMode(TRANSPARENT);
    {
        fw::SelectGuard selected(dc, font.font);
        dc.TextOut(0, 0, text, static_cast<int>(wcslen(text)));
    }
    // Counting ink guards against a hollow pass: two blank rectangles would match too.
    int wrong = 0, ink = 0;
    for (int j = 0; j < size.cy; ++j)
        for (int i = 0; i < size.cx; ++i) {
            ink += reference.Pixel(i, j) != background;
            wrong += capture.Pixel(x + i, y + j) != reference.Pixel(i, j);
        }
    EXPECT_GT(ink, 0) << "the reference text has no ink";
    EXPECT_EQ(0, wrong) << "pixels differing from \"" << std::string(text, text + wcslen(text)) << "\" drawn at (" << x
                        << ", " << y << ")";
}

// Blends from kStart towards kEnd by column / width and cuts off fractions. For column 50 of 100,
// red is 70 + 50 * 127 / 100 = 133.5, so 133; green is 157 and blue 211. The columns asked for
// stay below the width, so kEnd itself is not reached.
COLORREF GradientColumn(int column, int width)
{
    auto channel = [&](int start, int end) {
        return CProgressMsgWnd::Bound255(start + static_cast<double>(column) * (end - start) / width);
    };
    return RGB(channel(GetRValue(kStart), GetRValue(kEnd)), channel(GetGValue(kStart), GetGValue(kEnd)),
               channel(GetBValue(kStart), GetBValue(kEnd)));
}

CRect ChildRect(HWND child, HWND parent)
{
    CRect rect;
    GetWindowRect(child, &rect);
    // A RECT is two points in memory, so both corners are converted from screen to parent
    // coordinates in one call.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(ProgressWindow, SingleLineWithTheBar)
{
    HostWindow host(kHostWidth, kHostHeight, PaintPattern);
    MessageFont font;
    const wchar_t* message = L"Saving the design";
    ProgressProbe progress;
    ASSERT_TRUE(progress.Create(host.Wnd(), message));
    ASSERT_NE(nullptr, progress.GetSafeHwnd());

    CSize text = font.Extent(message);
    // The box is the text plus 2 pixels on each side, centred in the host without counting the
    // bar. A text of 100 by 13 in a host of 400 by 300 gives (148, 141, 252, 158).
    CRect box((kHostWidth - text.cx) / 2 - 2, (kHostHeight - text.cy) / 2 - 2, (kHostWidth + text.cx) / 2 + 2,
              (kHostHeight + text.cy) / 2 + 2);
    EXPECT_EQ(box, progress.m_rcBox);
    CRect window = ChildRect(progress, host.Hwnd());
    // With that example box the window is (148, 141, 254, 184): the bar and the shadow extend it
    // downwards while the top stays.
    EXPECT_EQ(CRect(box.left, box.top, box.right + kBorder, box.bottom + kBar + kBorder), window);

    wchar_t name[32] = L"";
    GetClassNameW(progress, name, 32);
    EXPECT_STREQ(L"POPUPCLS", name);
    GetWindowTextW(progress, name, 32);
    EXPECT_STREQ(L"Popup", name);
    // The mask keeps the general window styles in the high word, so an extra border, caption or
    // clipping style would fail the comparison.
    EXPECT_EQ(DWORD(WS_CHILD | WS_VISIBLE), progress.GetStyle() & 0xFFFF0000);
    EXPECT_EQ(0, GetDlgCtrlID(progress));
    EXPECT_EQ(DWORD(CS_SAVEBITS), GetClassLongPtrW(progress, GCL_STYLE));

    snapshot::Image capture = CaptureClient(progress);
    SaveSnapshot(capture, "position-0");
    // From here on coordinates are those of the window's client area: the box and bar span 0 to bw
    // - 1 and 0 to all - 1, with the shadow in the 2 pixels beyond. The shadow starts 2 pixels in,
    // which leaves two corners of 2 by 2 where the host's pixels show.
    const int bw = box.Width(), bh = box.Height(), all = bh + kBar;
    ExpectPixels(capture,
                 {
                     {"frame top-left", 0, 0, kFrame},
                     {"frame top-right", bw - 1, 0, kFrame},
                     {"frame bottom-left", 0, all - 1, kFrame},
                     {"frame bottom-right", bw - 1, all - 1, kFrame},
                     {"background inside the frame", 1, 1, kInfoBk},
                     {"background at the far inside corner", bw - 2, all - 2, kInfoBk},
                     {"shadow right", bw, kBorder, kShadow},
                     {"shadow bottom", kBorder, all, kShadow},
                     {"shadow far corner", bw + 1, all + 1, kShadow},
                     {"top-right patch", bw, 0, HostPattern(box.left + bw, box.top)},
                     {"top-right patch, far pixel", bw + 1, 1, HostPattern(box.left + bw + 1, box.top + 1)},
                     {"bottom-left patch", 0, all, HostPattern(box.left, box.top + all)},
                     {"bottom-left patch, far pixel", 1, all + 1, HostPattern(box.left + 1, box.top + all + 1)},
                     {"bar frame top-left", 5, bh + 3, kFrame},
                     {"bar frame bottom-right", bw - 7, bh + 17, kFrame},
                     {"empty bar", 7, bh + 5, kEmptyBar},
                     {"empty bar, far end", bw - 9, bh + 15, kEmptyBar},
                 });
    // Centred in the text area (2, 2, bw - 2, ...), on its first row.
    ExpectText(capture, font, message, 2 + (bw - 4 - text.cx) / 2, 2, kInfoBk);
}

TEST(ProgressWindow, GradientRevealedByThePosition)
{
    struct Case {
        const char* state;
        double position;
    } cases[] = {{"position-0", 0.0},
                 {"position-0.5", 0.5},
                 {"position-1", 1.0},
                 {"position-1.5-shows-full", 1.5},
                 {"position-nan-shows-empty", std::nan("")}};
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    ProgressProbe progress;
    ASSERT_TRUE(progress.Create(host.Wnd(), L"Reading stitches"));
    const int bw = progress.m_rcBox.Width(), bh = progress.m_rcBox.Height();
    // Columns 7 to bw - 9 can be filled, which makes bw - 15, while the gradient is spread over bw
    // - 4. For bw = 104 that is 89 of 100 columns, so even a full bar stops short of kEnd.
    const int inner = bw - 15, gradientWidth = bw - 4, row = bh + 5, lastRow = bh + 15;
    // One window goes through the states in turn. NaN comes last, after a full bar, so showing it
    // as empty also requires the old gradient to be painted over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        progress.SetProgressPos(c.position);
        // NaN compares unequal even to itself, so the stored value cannot be checked this way.
        if (!std::isnan(c.position)) {
            EXPECT_DOUBLE_EQ(c.position, progress.GetProgressPos());
        }
        // No UpdateWindow: SetProgressPos has painted before returning.
        snapshot::Image capture = snapshot::Image::OfClient(progress);
        SaveSnapshot(capture, c.state);
        double shown = std::isnan(c.position) ? 0.0 : (c.position > 1.0 ? 1.0 : c.position);
        // The width is cut to whole pixels: 89 * 0.5 = 44.5 fills 44 columns, 7 to 50, and column
        // 51 is the first unfilled one.
        int filled = static_cast<int>(inner * shown);
        ExpectPixels(capture, {
                                  {"gap left of the gradient", 6, row, kEmptyBar},
                                  {"gap above the gradient", 7, row - 1, kEmptyBar},
                                  {"gap below the gradient", 7, lastRow + 1, kEmptyBar},
                                  {"first unfilled column", 7 + filled, row, kEmptyBar},
                                  {"bar frame right", bw - 7, row, kFrame},
                              });
        // With nothing filled there is no last filled column, and column 7 has already been
        // checked as empty.
        if (filled > 0)
            ExpectPixels(capture,
                         {
                             {"first column", 7, row, kStart},
                             {"first column, last row", 7, lastRow, kStart},
                             {"last filled column", 7 + filled - 1, row, GradientColumn(filled - 1, gradientWidth)},
                             {"middle column", 7 + filled / 2, lastRow, GradientColumn(filled / 2, gradientWidth)},
                         });
    }
}

TEST(ProgressWindow, MessageLinesWithAnEmptyMiddleLineAndATrailingLineFeed)
{
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    MessageFont font;
    ProgressProbe progress;
    // The line feed at the end closes the third line and starts no fourth, while the empty line
    // between the two line feeds is kept.
    ASSERT_TRUE(progress.Create(host.Wnd(), L"First line\n\nThird and longest line\n"));
    ASSERT_EQ(3, progress.m_Lines.GetSize());
    EXPECT_STREQ(L"First line", progress.m_Lines[0]);
    EXPECT_STREQ(L"", progress.m_Lines[1]);
    EXPECT_STREQ(L"Third and longest line", progress.m_Lines[2]);
    ASSERT_EQ(3, progress.m_LineSizes.GetSize());
    const int lineHeight = font.Extent(L"First line").cy;
    EXPECT_EQ(0, progress.m_LineSizes[1].cx);
    EXPECT_EQ(lineHeight, progress.m_LineSizes[1].cy) << "an empty line still takes a line's height";
    const int widest = font.Extent(L"Third and longest line").cx;
    EXPECT_EQ(widest + 4, progress.m_rcBox.Width()); // the host is an even number of pixels wide
    EXPECT_EQ(3 * lineHeight + 4, progress.m_rcBox.Height());

    snapshot::Image capture = CaptureClient(progress);
    SaveSnapshot(capture, "three-lines");
    const int area = progress.m_rcBox.Width() - 4;
    // Lines are centred one by one in the text area; the widest fills it and so starts at column
    // 2, two line heights down.
    ExpectText(capture, font, L"First line", 2 + (area - font.Extent(L"First line").cx) / 2, 2, kInfoBk);
    ExpectText(capture, font, L"Third and longest line", 2, 2 + 2 * lineHeight, kInfoBk);
}

TEST(ProgressWindow, WithoutTheBarTheTextBlockIsCentredInALargerBox)
{
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    MessageFont font;
    ProgressProbe progress;
    // Set before Create, because the box and window sizes laid out there depend on it.
    progress.m_bBar = false;
    ASSERT_TRUE(progress.Create(host.Wnd(), L"Please wait\nLoading the thread chart"));
    CSize first = font.Extent(L"Please wait"), second = font.Extent(L"Loading the thread chart");
    const int w = second.cx + 34, h = first.cy + second.cy + 16;
    CRect box((kHostWidth - w) / 2 - 2, (kHostHeight - h) / 2 - 2, (kHostWidth + w) / 2 + 2, (kHostHeight + h) / 2 + 2);
    EXPECT_EQ(box, progress.m_rcBox);
    EXPECT_EQ(CRect(box.left, box.top, box.right + kBorder, box.bottom + kBorder), ChildRect(progress, host.Hwnd()));

    snapshot::Image capture = CaptureClient(progress);
    SaveSnapshot(capture, "no-bar");
    const int bw = box.Width(), bh = box.Height();
    ExpectPixels(capture, {
                              {"frame bottom-right", bw - 1, bh - 1, kFrame},
                              {"background where a bar would be", bw / 2, bh - 3, kInfoBk},
                              {"shadow bottom", kBorder, bh, kShadow},
                              {"shadow far corner", bw + 1, bh + 1, kShadow},
                          });
    const int areaWidth = bw - 4, top = 2 + (bh - 4 - first.cy - second.cy) / 2;
    ExpectText(capture, font, L"Please wait", 2 + (areaWidth - first.cx) / 2, top, kInfoBk);
    ExpectText(capture, font, L"Loading the thread chart", 2 + (areaWidth - second.cx) / 2, top + first.cy, kInfoBk);
}

TEST(ProgressWindow, CornerPatchesKeepWhatWasUnderThem)
{
    // The host's painter reads this flag by reference, so the host can change its look after the
    // progress window exists.
    bool plain = false;
    HostWindow host(kHostWidth, kHostHeight, [&plain](HDC dc, const RECT& client) {
        if (plain) {
            CDCHandle target(dc);
            target.FillSolidRect(&client, RGB(250, 0, 0));
        } else {
            PaintPattern(dc, client);
        }
    });
    ProgressProbe progress;
    ASSERT_TRUE(progress.Create(host.Wnd(), L"Corners"));
    // The progress window was created while the host still showed the pattern. Host and children
    // are then repainted and the bar moved, so the window draws itself again with the host already
    // red.
    plain = true;
    RedrawWindow(host.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    progress.SetProgressPos(0.5);
    snapshot::Image capture = CaptureClient(progress);
    snapshot::Image hostCapture = CaptureClient(host.Hwnd());
    SaveSnapshot(hostCapture, "host-repainted");
    const CRect box = progress.m_rcBox;
    const int bw = box.Width(), all = box.Height() + kBar;
    ExpectPixels(capture, {
                              {"top-right patch", bw, 0, HostPattern(box.left + bw, box.top)},
                              {"bottom-left patch", 1, all + 1, HostPattern(box.left + 1, box.top + all + 1)},
                          });
    // Proves that the host really turned red; without this the patch checks could pass on a host
    // that was not repainted.
    ExpectPixels(hostCapture, {{"host repainted elsewhere", 5, 5, RGB(250, 0, 0)}});
}

TEST(ProgressWindow, CreateRefusesWhatItCannotShow)
{
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    struct Case {
        const char* label;
        CWnd* parent;
        const wchar_t* message;
    } cases[] = {
        {"no parent", nullptr, L"message"},
        {"no message", host.Wnd(), nullptr},
    };
    for (const Case& c : cases) {
        ProgressProbe progress;
        EXPECT_FALSE(progress.Create(c.parent, c.message)) << c.label;
        EXPECT_EQ(nullptr, progress.GetSafeHwnd()) << c.label;
        // No window of the class may be left among the host's children, not even one the object no
        // longer knows.
        EXPECT_EQ(nullptr, FindWindowExW(host.Hwnd(), nullptr, L"POPUPCLS", nullptr)) << c.label;
    }
    // A second Create while the window exists would stack a second layout on the first.
    ProgressProbe progress;
    ASSERT_TRUE(progress.Create(host.Wnd(), L"One\nTwo"));
    HWND first = progress.GetSafeHwnd();
    // The refused call must leave the first layout intact: the same handle and still two lines.
    EXPECT_FALSE(progress.Create(host.Wnd(), L"Three"));
    EXPECT_EQ(first, progress.GetSafeHwnd());
    EXPECT_EQ(2, progress.m_Lines.GetSize());
}

TEST(ProgressWindow, RecreatedAfterItsWindowIsGoneStartsAfresh)
{
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    ProgressProbe progress;
    ASSERT_TRUE(progress.Create(host.Wnd(), L"A short one"));
    // Ends the window but not the object, so whatever the first layout left in the members must be
    // gone after the second Create: a leftover line would make three.
    progress.DestroyWindow();
    ASSERT_TRUE(progress.Create(host.Wnd(), L"A much longer message than before\nand a second line"));
    ASSERT_EQ(2, progress.m_Lines.GetSize());
    snapshot::Image capture = CaptureClient(progress);
    const int bw = progress.m_rcBox.Width(), all = progress.m_rcBox.Height() + kBar;
    // These pixels lie outside the first, smaller window, so they come out right only if the
    // drawing follows the new size.
    ExpectPixels(capture, {{"frame bottom-right of the new size", bw - 1, all - 1, kFrame},
                           {"shadow far corner of the new size", bw + 1, all + 1, kShadow}});
}

TEST(ProgressWindow, TopmostKeepsTheWindowInPlace)
{
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    ProgressProbe plain, raised;
    raised.m_bTopmost = true;
    ASSERT_TRUE(plain.Create(host.Wnd(), L"Same message"));
    ASSERT_TRUE(raised.Create(host.Wnd(), L"Same message"));
    // Both windows cover the same spot, so raising one must change its place in the order and not
    // its position.
    EXPECT_EQ(ChildRect(plain, host.Hwnd()), ChildRect(raised, host.Hwnd()));
    EXPECT_EQ(raised.GetSafeHwnd(), GetWindow(host.Hwnd(), GW_CHILD)) << "on top of its siblings";
}

TEST(ProgressWindow, DestroyingTheObjectRemovesTheWindow)
{
    HostWindow host(kHostWidth, kHostHeight, RGB(30, 60, 90));
    // Kept outside the block, because the object ends at the closing brace while the handle value
    // is still needed for the last check.
    HWND hwnd;
    {
        ProgressProbe progress;
        ASSERT_TRUE(progress.Create(host.Wnd(), L"Gone soon"));
        hwnd = progress.GetSafeHwnd();
        EXPECT_TRUE(IsWindow(hwnd));
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

} // namespace
