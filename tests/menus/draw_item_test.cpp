// draw_item_test.cpp -- OnDrawItem by exact pixels on memory contexts, one table row per kind of
// item and state, with hand-made DRAWITEMSTRUCTs: Wine itself never sets ODS_HOTLIGHT,
// ODS_NOACCEL or ODS_INACTIVE on menu items.
#include "menu_test.h"

#include <vector>

namespace {

using namespace menu_test;
using gui_test::NamedPixel;

// Fills the canvas before a draw, so a pixel still in this colour shows that the drawing did not
// reach it.
constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr COLORREF kFace = gui_test::kBtnFace;
constexpr COLORREF kHighlight = gui_test::kHighlight;
constexpr COLORREF kDkShadow = gui_test::k3DDkShadow;
constexpr COLORREF kText = gui_test::kMenuText;
// A popup item (L 3, T 10, R 163, B 30) and a menu-bar item (L 5, T 5, R 65, B 23).
const CRect kPopupRect(3, 10, 163, 30);
// Rectangles are half open: this one covers x 5 to 64 and y 5 to 22. Its last four columns, 61 to
// 64, are the strip kept for the shadow.
const CRect kBarRect(5, 5, 65, 23);
// Eight pixels high, so the separator line expected at y 14 lies at the top plus half the height,
// 10 + 4.
const CRect kSeparatorRect(3, 10, 163, 18);

HIMAGELIST TestImages()
{
    // Made on the first call and shared by every later draw in the process; callers must not
    // destroy it.
    static HIMAGELIST images = MakeTestImageList();
    return images;
}

// Prepares a one-item menu as a host would and draws the item the way the system asks for it.
snapshot::Image DrawItem(const Item& item, UINT odsState, bool bar, const CRect& rect, bool withImage)
{
    Menu menu({item}, bar);
    // The image map is static and keyed by command id, so an image left under this id by an
    // earlier draw would show up in a case that wants none.
    MenuXPState::ms_Images.RemoveKey(static_cast<int>(item.id));
    if (withImage)
        CMenuXP::SetMenuItemImage(item.id, TestImages(), 0);
    // The menu is prepared before the struct below is filled, because the struct takes its item
    // data from the prepared menu.
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, bar);
    snapshot::Image image(170, 40);
    CDCHandle(image.DC()).FillSolidRect(0, 0, 170, 40, kPaper);
    // For ODT_MENU the window field carries the menu handle, which explains the cast, and itemID
    // is the command id.
    DRAWITEMSTRUCT draw = {ODT_MENU,       0,        item.id,
                           ODA_DRAWENTIRE, odsState, reinterpret_cast<HWND>(HMENU(menu)),
                           image.DC(),     rect,     ItemData(menu, 0)};
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a result.
    EXPECT_TRUE(CMenuXP::OnDrawItem(&draw, nullptr));
    return image;
}

// One draw and the pixels to look for in it. The item's id also serves as the key for its image,
// and the pixel coordinates are those of the canvas, not relative to rect.
struct Case {
    const char* label;
    Item item;
    UINT odsState;
    bool bar;
    bool withImage;
    CRect rect;
    std::vector<NamedPixel> pixels;
};

// Each row draws on a fresh canvas and probes only a few telling pixels: corners, the first pixel
// inside an area and the first one beyond it. A shift of one pixel therefore fails a named probe
// instead of a whole-image comparison.
TEST(MenuItemDrawing, EveryKindAndState)
{
    // In the popup rows the band covers x 3 to 21 and the check box x 4 to 22, one column past the
    // band. The labels name an image's origin, while its first coloured pixel lies two further in:
    // L + 3, T + 3 is 6, 13 and the probe is 8, 15. Selecting lifts the image by one, to 7, 14,
    // and puts the silhouette at 9, 16 to 20, 27. In the opened bar item the frame ends at x 60,
    // and the shadow's factor rises from 78 to 93 across columns 61 to 64.
    const Case cases[] = {
        {"resting",
         {101, L"&Open\tCtrl+O"},
         0,
         false,
         false,
         kPopupRect,
         {{"band at the item's left", 3, 10, kBand},
          {"band up to x 22", 21, 29, kBand},
          {"background from x 22", 22, 10, kBackground},
          {"background at the right edge", 162, 29, kBackground},
          {"left of the item", 2, 10, kPaper},
          {"below the item", 10, 30, kPaper}}},
        {"selected",
         {102, L"Open"},
         ODS_SELECTED,
         false,
         false,
         kPopupRect,
         {{"frame top-left", 3, 10, kHighlight},
          {"frame bottom-right", 162, 29, kHighlight},
          {"fill over the band", 10, 20, kSelected},
          {"fill", 100, 12, kSelected}}},
        {"hot",
         {103, L"Open"},
         ODS_HOTLIGHT,
         false,
         false,
         kPopupRect,
         {{"frame", 3, 10, kHighlight}, {"fill", 10, 20, kSelected}}},
        {"hot but inactive",
         {104, L"Open"},
         ODS_HOTLIGHT | ODS_INACTIVE,
         false,
         false,
         kPopupRect,
         {{"band", 10, 20, kBand}, {"background", 100, 12, kBackground}}},
        {"selected disabled",
         {105, L"Open", 0, MFS_DISABLED},
         ODS_SELECTED,
         false,
         false,
         kPopupRect,
         {{"highlight-coloured frame", 3, 10, kHighlight}, {"pale fill", 10, 20, kDisabledHighlight}}},
        {"checked",
         {106, L"Wrap", 0, MFS_CHECKED},
         0,
         false,
         false,
         kPopupRect,
         {{"check box top-left", 4, 11, kHighlight},
          {"check box bottom-right", 22, 28, kHighlight},
          {"check box fill", 5, 12, kSelected},
          {"band above the box", 4, 10, kBand},
          {"band left of the box", 3, 20, kBand},
          {"right of the box", 23, 20, kBackground}}},
        {"selected checked",
         {107, L"Wrap", 0, MFS_CHECKED},
         ODS_SELECTED,
         false,
         false,
         kPopupRect,
         {{"check box", 4, 11, kHighlight},
          {"darker box fill", 5, 12, kCheckSelected},
          {"item fill", 100, 12, kSelected}}},
        {"disabled checked",
         {108, L"Wrap", 0, MFS_CHECKED | MFS_DISABLED},
         0,
         false,
         false,
         kPopupRect,
         {{"check box", 4, 11, kHighlight}, {"pale box fill", 5, 12, kDisabledHighlight}}},
        {"radio",
         {109, L"Large", MFT_RADIOCHECK, MFS_CHECKED},
         0,
         false,
         false,
         kPopupRect,
         {{"check box", 4, 11, kHighlight},
          {"dot centre", 15, 20, kText},
          {"dot's extra pixel in the box fill", 16, 22, kSelected},
          {"dot left of the extra pixel", 15, 22, kText},
          {"box fill right of the dot", 19, 20, kSelected}}},
        {"disabled radio",
         {110, L"Large", MFT_RADIOCHECK, MFS_CHECKED | MFS_DISABLED},
         0,
         false,
         false,
         kPopupRect,
         {{"grey dot", 15, 20, kSilhouette}, {"extra pixel", 16, 22, kDisabledHighlight}}},
        {"separator",
         {0, nullptr},
         0,
         false,
         false,
         kSeparatorRect,
         {{"line from L + 30", 33, 14, kSeparator},
          {"before the line", 32, 14, kBackground},
          {"line up to R - 2", 161, 14, kSeparator},
          {"not at R - 1", 162, 14, kBackground},
          {"above the line", 100, 13, kBackground},
          {"below the line", 100, 15, kBackground},
          {"band", 10, 14, kBand}}},
        {"image",
         {111, L"Cut"},
         0,
         false,
         true,
         kPopupRect,
         {{"image at L + 3, T + 3", 8, 15, kImage},
          {"image's far corner", 19, 26, kImage},
          {"band before the image", 7, 14, kBand},
          {"band after the image", 20, 27, kBand}}},
        {"raised image",
         {112, L"Cut"},
         ODS_SELECTED,
         false,
         true,
         kPopupRect,
         {{"image lifted to L + 2, T + 2", 7, 14, kImage},
          {"image's far corner", 18, 25, kImage},
          {"silhouette at + 4", 19, 26, kRaisedShadow},
          {"silhouette's far corner", 20, 27, kRaisedShadow},
          {"silhouette under the image's bottom row", 9, 26, kRaisedShadow},
          {"fill beyond", 21, 28, kSelected},
          {"fill before", 6, 13, kSelected}}},
        {"disabled image",
         {113, L"Cut", 0, MFS_DISABLED},
         0,
         false,
         true,
         kPopupRect,
         {{"grey silhouette only", 8, 15, kSilhouette},
          {"silhouette's far corner", 19, 26, kSilhouette},
          {"band around", 7, 14, kBand},
          {"band after", 20, 27, kBand}}},
        {"checked image",
         {114, L"Bold", 0, MFS_CHECKED},
         0,
         false,
         true,
         kPopupRect,
         {{"check box", 4, 11, kHighlight},
          {"unshifted image", 8, 15, kImage},
          {"box fill, no check mark", 5, 12, kSelected},
          {"box fill after the image", 20, 27, kSelected}}},
        {"selected checked image",
         {115, L"Bold", 0, MFS_CHECKED},
         ODS_SELECTED,
         false,
         true,
         kPopupRect,
         {{"unshifted image", 8, 15, kImage},
          {"no silhouette", 20, 27, kCheckSelected},
          {"not lifted", 7, 14, kCheckSelected}}},
        {"caption that is only a shortcut",
         {116, L"\tCtrl+X", 0, MFS_CHECKED},
         0,
         false,
         true,
         kPopupRect,
         {{"no check box", 4, 11, kBand}, {"no image", 8, 15, kBand}, {"background", 100, 20, kBackground}}},
        {"menu-bar item",
         {117, L"&File"},
         0,
         true,
         false,
         kBarRect,
         {{"face at the top-left", 5, 5, kFace},
          {"face at the bottom-right", 64, 22, kFace},
          {"outside", 4, 5, kPaper}}},
        {"opened menu-bar item",
         {118, L"&File"},
         ODS_SELECTED,
         true,
         false,
         kBarRect,
         {{"dark frame", 5, 5, kDkShadow},
          {"frame ends 4 before the right edge", 60, 22, kDkShadow},
          {"band inside", 6, 6, kBand},
          {"shadow inner column", 61, 15, Shaded(kFace, 78)},
          {"shadow third column", 62, 15, Shaded(kFace, 83)},
          {"shadow second column", 63, 15, Shaded(kFace, 88)},
          {"shadow outer column", 64, 15, Shaded(kFace, 93)},
          {"shadow starts 4 rows down, light", 61, 9, Shaded(kFace, 93)},
          {"above the shadow", 61, 8, kFace},
          {"outer column's softened start", 64, 10, kFace}}},
        {"hot menu-bar item",
         {119, L"&File"},
         ODS_HOTLIGHT,
         true,
         false,
         kBarRect,
         {{"highlight frame", 5, 5, kHighlight},
          {"frame ends 4 before the right edge", 60, 22, kHighlight},
          {"fill", 6, 6, kSelected},
          {"plain face strip", 62, 15, kFace}}},
        {"hot inactive menu-bar item",
         {120, L"&File"},
         ODS_HOTLIGHT | ODS_INACTIVE,
         true,
         false,
         kBarRect,
         {{"face", 5, 5, kFace}, {"face inside", 6, 6, kFace}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        snapshot::Image image = DrawItem(c.item, c.odsState, c.bar, c.rect, c.withImage);
        // Saved before the pixels are checked, so the picture is there to look at when a check
        // fails.
        gui_test::SaveSnapshot(image, c.label);
        // Pixels are passed one at a time, each as a list of its own, under the trace that names
        // the case.
        for (const NamedPixel& pixel : c.pixels)
            gui_test::ExpectPixels(image, {pixel});
    }
}

} // namespace

namespace {

// The ink of text drawn by OnDrawItem, found by its colour inside the item.
CRect DrawnInk(const Item& item, UINT odsState, bool bar, COLORREF ink, const CRect& area)
{
    // The rectangle follows the kind of menu, and no image is attached. The area matters because
    // the search goes by colour alone: a caption and a shortcut share one ink, so the caller must
    // fence off the part it wants.
    snapshot::Image image = DrawItem(item, odsState, bar, bar ? kBarRect : kPopupRect, false);
    return InkBounds(image, area, ink);
}

TEST(MenuItemDrawing, CaptionAt30AndShortcutTwelvePixelsBeforeTheEdge)
{
    // The ink box is measured relative to the text origin and the extent is the full advance, so
    // the two differ by the blank space around the letters. Both are needed below to get from an
    // origin to a pixel.
    const TextInk caption = MeasureInk(L"Open", false), shortcut = MeasureInk(L"Ctrl+O", false);
    // The split at x 90 separates the two columns; either search would otherwise return a box
    // around both texts.
    const CRect captionArea(22, 10, 90, 30), shortcutArea(90, 10, 163, 30);
    const CRect drawnCaption = DrawnInk({130, L"Open\tCtrl+O"}, 0, false, kText, captionArea);
    const CRect drawnShortcut = DrawnInk({131, L"Open\tCtrl+O"}, 0, false, kText, shortcutArea);
    // The text origin is x 30, which is 27 from the item's left edge, and the ink starts where the
    // first letter's own blank ends.
    EXPECT_EQ(30 + caption.ink.left, drawnCaption.left);
    EXPECT_EQ(caption.ink.Width(), drawnCaption.Width());
    // Right alignment goes by the extent, not the ink: the text cell ends at 163 - 12 = 151, so
    // its origin is 151 less the extent, and the ink's right edge is counted from there.
    EXPECT_EQ(163 - 12 - shortcut.extent.cx + shortcut.ink.right, drawnShortcut.right);
    EXPECT_EQ(shortcut.ink.Width(), drawnShortcut.Width());
    const CRect withoutTab = DrawnInk({132, L"Open"}, 0, false, kText, shortcutArea);
    EXPECT_TRUE(withoutTab.IsRectEmpty()) << "no shortcut column without a tab";
}

TEST(MenuItemDrawing, DefaultItemsAreBoldExceptInTheMenuBar)
{
    const TextInk normal = MeasureInk(L"Properties", false), bold = MeasureInk(L"Properties", true);
    // Guards the rest of the test: if both fonts gave the same width, the comparisons below could
    // not tell bold from normal.
    ASSERT_GT(bold.ink.Width(), normal.ink.Width());
    const CRect popup = DrawnInk({133, L"Properties", 0, MFS_DEFAULT}, 0, false, kText, kPopupRect);
    EXPECT_EQ(bold.ink.Width(), popup.Width());
    // The area starts at x 70 to leave out the caption "Go", so only the shortcut's ink is
    // measured.
    const CRect popupShortcut =
        DrawnInk({134, L"Go\tAlt+Enter", 0, MFS_DEFAULT}, 0, false, kText, CRect(70, 10, 163, 30));
    EXPECT_EQ(MeasureInk(L"Alt+Enter", true).ink.Width(), popupShortcut.Width()) << "the shortcut too";
    // The bar must match the normal width although the item is the default one. For its position,
    // the 60 pixel item less the strip leaves 56, so a text 40 wide would start 8 in, at x 13.
    const CRect bar = DrawnInk({135, L"Properties", 0, MFS_DEFAULT}, 0, true, kText, kBarRect);
    EXPECT_EQ(normal.ink.Width(), bar.Width());
    // Centred in the bar item less its shadow strip.
    EXPECT_EQ(kBarRect.left + (kBarRect.Width() - 4 - normal.extent.cx) / 2 + normal.ink.left, bar.left);
}

TEST(MenuItemDrawing, TextColours)
{
    // MFS_DISABLED combines the MF_GRAYED and MF_DISABLED bits. The two rows that set one bit
    // alone show that the grey text follows MF_GRAYED, since MF_DISABLED by itself keeps the
    // normal colour.
    struct Case {
        const char* label;
        UINT state, odsState;
        COLORREF ink;
    } cases[] = {
        {"enabled", 0, 0, kText},
        {"disabled", MFS_DISABLED, 0, kSeparator},
        {"greyed by MF_GRAYED alone", MF_GRAYED, 0, kSeparator},
        {"MF_DISABLED alone keeps the enabled look", MF_DISABLED, 0, kText},
        {"inactive", 0, ODS_INACTIVE, gui_test::kBtnShadow},
        {"inactive wins over disabled", MFS_DISABLED, ODS_INACTIVE, gui_test::kBtnShadow},
    };
    for (const Case& c : cases) {
        // The area begins at the caption's origin, past the band. The check is only that some
        // pixel there has exactly the expected colour.
        const CRect ink = DrawnInk({136, L"Open", 0, c.state}, c.odsState, false, c.ink, CRect(30, 10, 90, 30));
        EXPECT_FALSE(ink.IsRectEmpty()) << c.label;
    }
}

TEST(MenuItemDrawing, CheckMarkIsTheSystemBitmapAtL5T3)
{
    snapshot::Image drawn = DrawItem({139, L"Wrap", 0, MFS_CHECKED}, 0, false, kPopupRect, false);
    // The same bitmap drawn the way a check box of this item shows it.
    snapshot::Image expected(170, 40);
    CDCHandle dc(expected.DC());
    // The whole canvas gets the check box's fill, because only the inside of the box is compared
    // later.
    dc.FillSolidRect(0, 0, 170, 40, kSelected);
    // Both colours are set before the bitmap is drawn, as a monochrome bitmap takes its two
    // colours from the device context.
    dc.SetBkColor(kSelected);
    dc.SetTextColor(kText);
    // A null instance asks for one of the system's own bitmaps. The handle belongs to the caller,
    // so it is deleted after the draw.
    HBITMAP check = LoadBitmapW(nullptr, MAKEINTRESOURCEW(32760)); // OBM_CHECK
    // The position is the popup rectangle's corner, 3, 10, plus the offset 5, 3, which puts the
    // mark at 8, 13.
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(check), 0, 3 + 5, 10 + 3, 15, 20, DST_BITMAP);
    DeleteObject(check);
    int marked = 0;
    // Covers x 5 to 21 and y 12 to 27, the inside of the box. The frame at x 4 and 22 and y 11 and
    // 28 is left out, since the expected image has none.
    for (int y = 12; y < 28; ++y)
        for (int x = 5; x < 22; ++x) {
            EXPECT_EQ(gui_test::ColourText(expected.Pixel(x, y)), gui_test::ColourText(drawn.Pixel(x, y)))
                << x << ", " << y;
            // Counts ink in the drawn image, because two images without any mark would also agree
            // pixel for pixel.
            marked += drawn.Pixel(x, y) == kText;
        }
    EXPECT_GT(marked, 5) << "the mark is there";
}

TEST(MenuItemDrawing, OnlyMenuItemsAreDrawnAndEachDrawIsCounted)
{
    snapshot::Image image(20, 20);
    CDCHandle(image.DC()).FillSolidRect(0, 0, 20, 20, kPaper);
    // The other fields are plausible, so the control type is what makes the call return false,
    // leave the counter alone and paint nothing.
    DRAWITEMSTRUCT button = {ODT_BUTTON, 1, 0, ODA_DRAWENTIRE, 0, nullptr, image.DC(), CRect(0, 0, 20, 20), 0};
    // The counter is static and shared with the other tests, so the checks compare against its
    // value now instead of assuming zero.
    const BYTE before = MenuXPState::ms_nDrawCount;
    EXPECT_FALSE(CMenuXP::OnDrawItem(&button, nullptr));
    EXPECT_EQ(before, MenuXPState::ms_nDrawCount);
    gui_test::ExpectPixels(image, {{"untouched", 10, 10, kPaper}});

    Menu menu({{140, L"Open"}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    DRAWITEMSTRUCT item = {ODT_MENU,
                           0,
                           140,
                           ODA_DRAWENTIRE,
                           0,
                           reinterpret_cast<HWND>(HMENU(menu)),
                           image.DC(),
                           CRect(0, 0, 20, 20),
                           ItemData(menu, 0)};
    // 256 counted draws bring a BYTE back to where it began. A counter that never moved would pass
    // that check too, which is why one more draw follows and must raise it by one.
    for (int i = 0; i < 256; ++i)
        EXPECT_TRUE(CMenuXP::OnDrawItem(&item, nullptr));
    EXPECT_EQ(before, MenuXPState::ms_nDrawCount) << "an 8-bit counter wraps";
    EXPECT_TRUE(CMenuXP::OnDrawItem(&item, nullptr));
    EXPECT_EQ(static_cast<BYTE>(before + 1), MenuXPState::ms_nDrawCount);
}

} // namespace

namespace {

// A dialog without a frame at the host window's place, from an in-memory template.
HWND OpenDialogAtHostPlace()
{
    // The three words follow the template header directly in memory, as the dialog functions
    // expect: zeros mean no menu, the standard dialog class and an empty title. The item count is
    // zero too, so no control data follows.
    struct {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
    } dialogTemplate = {{WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 40, 20}, 0, 0, 0};
    // The dialog is modeless and belongs to the caller, who must destroy it. Its procedure returns
    // FALSE for every message, which leaves them all to the default handling.
    HWND dialog = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), &dialogTemplate.dialog, nullptr,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    // The template's size is in dialog units that depend on the font, so the window is placed
    // again in pixels, at the host window's corner and with the same 80 by 40 size.
    SetWindowPos(dialog, nullptr, gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, 80, 40,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return dialog;
}

TEST(MenuItemDrawing, AnOpenedBarItemIsRecordedInScreenCoordinatesAndOnePixelRightForDialogs)
{
    Menu bar({{160, L"&File"}}, true);
    CMenuXP::SetXPLookNFeel(nullptr, bar, true, true);
    snapshot::Image image(170, 40);
    // Draws the same selected bar item for the given frame window and returns a copy of the static
    // rectangle. The copy matters because the second call overwrites the record while the first
    // result is still needed.
    auto recordFor = [&](HWND frame) {
        DRAWITEMSTRUCT draw = {ODT_MENU,
                               0,
                               160,
                               ODA_DRAWENTIRE,
                               ODS_SELECTED,
                               reinterpret_cast<HWND>(HMENU(bar)),
                               image.DC(),
                               kBarRect,
                               ItemData(bar, 0)};
        EXPECT_TRUE(CMenuXP::OnDrawItem(&draw, frame));
        return CRect(MenuXPState::ms_rcMRUMenuBarItem);
    };
    // Top and bottom come from the bar's own first item, which the menu bar test checks.
    gui_test::HostWindow host(80, 40);
    const CRect plain = recordFor(host.Hwnd());
    // The item's left is 5 inside the window, so the record should be 5 plus the host's left on
    // the screen.
    EXPECT_EQ(kBarRect.left + gui_test::HostWindow::kLeft, plain.left) << "moved by the window's client origin";
    // The recorded right edge is 65 - 4 = 61 before the move to screen coordinates, matching a
    // frame whose last column is x 60.
    EXPECT_EQ(kBarRect.right - 4 + gui_test::HostWindow::kLeft, plain.right) << "less the shadow strip";
    // The dialog stands at the same place as the host, so a difference between the two records
    // comes from the kind of window and not from its position.
    HWND dialog = OpenDialogAtHostPlace();
    ASSERT_TRUE(dialog);
    const CRect fromDialog = recordFor(dialog);
    EXPECT_EQ(plain.left + 1, fromDialog.left);
    EXPECT_EQ(plain.right + 1, fromDialog.right);
    DestroyWindow(dialog);
}

} // namespace
