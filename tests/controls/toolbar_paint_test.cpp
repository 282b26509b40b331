// toolbar_paint_test.cpp -- the XP toolbar painting on a comctl32 toolbar, by pixels: every
// button state in one table, hot and pressed driven by the real mouse; separators; the frame.
#include "raw_toolbar.h"
#include "real_input.h"
#include "shades.h"

#include <string>
#include <vector>

namespace {

using namespace gui_test;
using namespace controls_test;

constexpr COLORREF kImage = kImageColour;
// The image's 16 rows and 3 more on either side, which is why a resting image sits at +3.
constexpr int kButtonHeight = 22; // 16-pixel images

// The test bar: every kind of button once.
enum Index { kPlain, kChecked, kDisabled, kSeparator, kDropDown, kDropDownDisabled, kOpen, kPlaceholder, kIndeterminate };

// The order here must follow Index, since a case's index is used directly as the button's position
// in the bar. The returned temporary is built right in the caller's variable, so no second object
// exists whose destructor could take the window down early.
RawToolBar MakeBar()
{
    return RawToolBar({
        Button(100),
        Button(101, TBSTATE_ENABLED | TBSTATE_CHECKED, TBSTYLE_CHECK),
        Button(102, 0),
        Separator(),
        Button(104, TBSTATE_ENABLED, TBSTYLE_DROPDOWN),
        Button(105, 0, TBSTYLE_DROPDOWN),
        Button(106, TBSTATE_ENABLED | TBSTATE_MARKED), // the open marker
        Separator(30, 107), // an embedded control's placeholder
        Button(108, TBSTATE_ENABLED | TBSTATE_INDETERMINATE, TBSTYLE_CHECK), // a check of 2, not open
    });
}

// Away leaves the mouse parked, Over only hovers, and the two Press values hover first and then
// hold the left button down while the picture is taken.
enum class Mouse { Away, Over, PressMain, PressArrow };

// A point of a button: x < 0 counts from the right edge (-1 is the last column), y < 0 from
// the bottom.
struct Point {
    const char* name;
    // An offset of 0 or more counts from the left or top edge and may pass the opposite one: y =
    // kButtonHeight is the first row below the button.
    int x, y;
    COLORREF expected;
};

struct Case {
    const char* label;
    int index;
    // What the real mouse does before the capture; the button's other states come from its record
    // in MakeBar.
    Mouse mouse;
    std::vector<Point> points;
};

// A resting image at +3/+3: its opaque square covers 6..15 of the button.
const std::vector<Point> kRestingImage = {
    {"above the image", 5, 5, kBar}, {"image", 6, 6, kImage}, {"image end", 15, 15, kImage},
    {"after the image", 16, 16, kBar}};

// The drop-down arrow: rows of 5, 3 and 1 pixels under the middle row (11) centred at R - 7.
std::vector<Point> Arrow(COLORREF colour, COLORREF around)
{
    // Rows 10, 11 and 12 hold columns -9 to -5, -8 to -6 and -7 alone. Each row is probed at an
    // end and just outside it, so an arrow one pixel off or one size larger fails. The surrounding
    // colour is a parameter because the arrow lies on the bar or on a hot fill.
    return {{"arrow base left", -9, 10, colour}, {"arrow base right", -5, 10, colour},
            {"beyond the base", -4, 10, around}, {"before the base", -10, 10, around},
            {"arrow middle", -8, 11, colour},    {"beside the middle", -9, 11, around},
            {"arrow tip", -7, 12, colour},       {"beside the tip", -8, 12, around},
            {"above the arrow", -7, 9, around}};
}

// Appends the lists in the order given. A bare braced list cannot be deduced as an argument here,
// so the calls spell out std::vector<Point>.
template <typename... Lists>
std::vector<Point> Join(Lists... lists)
{
    std::vector<Point> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// The image's 3-pixel margin shifts what shows: drawn at +3 it is opaque from 6 to 15. A raised
// image is drawn at +2, opaque from 5 to 14, over a silhouette at +4 that covers 7 to 16, so the
// silhouette shows only in columns and rows 15 and 16. In a drop-down, column -14 is the divider
// and -13 to -1 are the arrow part. The table copies kRestingImage while the program starts, so
// that list must stay above it in this file.
const Case kCases[] = {
    {"resting", kPlain, Mouse::Away, Join(std::vector<Point>{{"no frame", 0, 0, kBar}, {"no fill", 1, 1, kBar}},
                                          kRestingImage)},
    {"hot", kPlain, Mouse::Over,
     {{"frame", 0, 0, kHighlight},
      {"frame bottom right", -1, -1, kHighlight},
      {"fill", 1, 1, kHotFill},
      {"raised image", 5, 5, kImage},
      {"raised image end", 14, 14, kImage},
      {"silhouette right of the image", 15, 10, kIconShadow},
      {"silhouette below the image", 7, 15, kIconShadow},
      {"silhouette corner", 16, 16, kIconShadow},
      {"silhouette starts at +4", 6, 15, kHotFill},
      {"after the silhouette", 17, 17, kHotFill}}},
    {"pressed", kPlain, Mouse::PressMain,
     {{"frame", 0, 0, kHighlight},
      {"fill", 1, 1, kPressedFill},
      {"above the image", 5, 5, kPressedFill},
      {"image at +3", 6, 6, kImage},
      {"image end", 15, 15, kImage},
      {"no silhouette", 16, 16, kPressedFill}}},
    {"checked", kChecked, Mouse::Away,
     {{"frame", 0, 0, kHighlight}, {"fill", 1, 1, kLightFill}, {"image at +3", 6, 6, kImage},
      {"no silhouette", 16, 16, kLightFill}}},
    {"checked and hot", kChecked, Mouse::Over,
     {{"frame", 0, 0, kHighlight}, {"fill", 1, 1, kPressedFill}, {"raised image", 5, 5, kImage},
      {"silhouette", 15, 10, kIconShadow}, {"after the silhouette", 17, 17, kPressedFill}}},
    {"disabled", kDisabled, Mouse::Away,
     {{"no frame", 0, 0, kBar}, {"no fill", 1, 1, kBar}, {"above the silhouette", 5, 5, kBar},
      {"grey silhouette at +3", 6, 6, kSilhouette}, {"silhouette end", 15, 15, kSilhouette},
      {"no image beyond", 16, 16, kBar}}},
    {"disabled under the mouse", kDisabled, Mouse::Over,
     {{"no frame", 0, 0, kBar}, {"no fill", 1, 1, kBar}, {"grey silhouette at +3", 6, 6, kSilhouette},
      {"no image beyond", 16, 16, kBar}}},
    {"drop-down", kDropDown, Mouse::Away,
     Join(std::vector<Point>{{"no frame", 0, 0, kBar}, {"no divider", -14, 5, kBar}}, kRestingImage,
          Arrow(kBtnText, kBar))},
    {"drop-down hot", kDropDown, Mouse::Over,
     Join(std::vector<Point>{{"frame", 0, 0, kHighlight},
                             {"frame right", -1, 5, kHighlight},
                             {"fill", 1, 1, kHotFill},
                             {"divider", -14, 5, kHighlight},
                             {"left of the divider", -15, 5, kHotFill},
                             {"arrow part", -13, 5, kHotFill},
                             {"raised image", 5, 5, kImage},
                             {"silhouette", 15, 10, kIconShadow}},
          Arrow(RGB(0, 0, 0), kHotFill))},
    {"drop-down main part pressed", kDropDown, Mouse::PressMain,
     {{"frame", 0, 0, kHighlight},
      {"main part", 1, 1, kPressedFill},
      {"main part's right edge", -14, 5, kHighlight},
      {"left of it", -15, 5, kPressedFill},
      {"arrow part", -13, 5, kArrowPartFill},
      {"arrow part near the edge", -2, 2, kArrowPartFill},
      {"arrow part frame", -1, 5, kHighlight},
      {"image at +3", 6, 6, kImage},
      {"no silhouette", 16, 16, kPressedFill},
      {"arrow", -7, 12, RGB(0, 0, 0)}}},
    {"drop-down arrow part pressed", kDropDown, Mouse::PressArrow,
     {{"frame", 0, 0, kHighlight},
      {"whole button hot", 1, 1, kHotFill},
      {"divider", -14, 5, kHighlight},
      {"arrow part hot", -13, 5, kHotFill},
      {"raised image", 5, 5, kImage},
      {"silhouette", 15, 10, kIconShadow}}},
    {"drop-down disabled", kDropDownDisabled, Mouse::Away,
     Join(std::vector<Point>{{"no frame", 0, 0, kBar},
                             {"no divider", -14, 5, kBar},
                             {"grey silhouette", 6, 6, kSilhouette}},
          Arrow(kGrayText, kBar))},
    {"open", kOpen, Mouse::Away,
     {{"outline top left", 0, 0, k3DDkShadow},
      {"outline left", 0, 10, k3DDkShadow},
      {"outline top", 10, 0, k3DDkShadow},
      {"outline right", -1, 10, k3DDkShadow},
      {"outline bottom", 10, -1, k3DDkShadow},
      {"outline bottom right", -1, -1, k3DDkShadow},
      {"outline reaches the row below", 0, kButtonHeight, k3DDkShadow},
      {"only there", 1, kButtonHeight, kBar},
      {"no fill", 1, 1, kBar},
      {"raised image", 5, 5, kImage},
      {"silhouette", 15, 10, kOpenSilhouette},
      {"silhouette corner", 16, 16, kOpenSilhouette}}},
    {"indeterminate", kIndeterminate, Mouse::Away,
     {{"no outline", 0, 0, kBar}, {"no fill", 1, 1, kBar}, {"grey silhouette at +3", 6, 6, kSilhouette},
      {"silhouette end", 15, 15, kSilhouette}, {"no image beyond", 16, 16, kBar}}},
    {"indeterminate and hot", kIndeterminate, Mouse::Over,
     {{"frame", 0, 0, kHighlight}, {"fill", 1, 1, kHotFill}, {"raised image", 5, 5, kImage},
      {"silhouette", 15, 10, kIconShadow}}},
    {"separator", kSeparator, Mouse::Away,
     {{"line top", 3, 2, kSeparatorLine},
      {"line bottom", 3, -3, kSeparatorLine},
      {"above the line", 3, 1, kBar},
      {"below the line", 3, -2, kBar},
      {"left of the line", 2, 10, kBar},
      {"right of the line", 4, 10, kBar}}},
    {"embedded control's placeholder", kPlaceholder, Mouse::Away,
     {{"left", 0, 0, kBar}, {"middle", 14, 10, kBar}, {"right", -1, -1, kBar}}},
};

// GoogleTest finds this overload by the argument's type and prints the label for a parameter
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

// Each case runs as a test of its own, and the real mouse is shared by them all, so its state has
// to be put back after each one.
class ToolBarStates : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override
    {
        // Runs after a failed ASSERT too, so a press cannot leak into the next test. The test's
        // bar is a local and already destroyed by now, so the release does not click one of its
        // buttons.
        LeftButton(false);
        ParkMouse();
    }
};

TEST_P(ToolBarStates, PaintsTheButtonAsItsStateSays)
{
    const Case& c = GetParam();
    // Parked before the bar exists, so that no button starts out hot; the Away cases depend on it.
    ParkMouse();
    RawToolBar bar = MakeBar();
    const CRect rc = bar.ItemRect(c.index);
    // With another height the rows in the table would mean other parts of the button, so the test
    // stops here rather than report every point.
    ASSERT_EQ(kButtonHeight, rc.Height()) << "the points assume 16-pixel images";

    if (c.mouse != Mouse::Away) {
        // The main part's middle, or the arrow part's.
        const POINT at = {c.mouse == Mouse::PressArrow ? rc.right - 5 : rc.left + 8, rc.top + 11};
        // Row 11 is the middle of the 22. Five columns in from the right edge lies within the 13
        // of the arrow part, and 8 from the left is inside the image.
        MoveMouse(bar.Hwnd(), at);
        TBBUTTON button = {};
        SendMessageW(bar.Hwnd(), TB_GETBUTTON, c.index, reinterpret_cast<LPARAM>(&button));
        // A disabled button does not become hot, so waiting for it would only run into the time
        // limit. MoveMouse has already handled the move's messages by then.
        if (button.fsState & TBSTATE_ENABLED) {
            // The toolbar sets its hot item while handling the mouse messages, so they are pumped
            // until it reports this index.
            ASSERT_TRUE(PumpUntil([&] { return SendMessageW(bar.Hwnd(), TB_GETHOTITEM, 0, 0) == c.index; }))
                << "the mouse makes the button hot";
        }
        // The press comes after the button is hot and is held through the capture; TearDown lets
        // it go.
        if (c.mouse == Mouse::PressMain || c.mouse == Mouse::PressArrow)
            LeftButton(true);
    }

    snapshot::Image image = bar.CaptureClient();
    SaveSnapshot(image, "toolbar");
    for (const Point& p : c.points) {
        // The right and bottom of a rectangle lie one past its last pixel, so -1 added to them is
        // the last column or row: with rc.right at 60, x = -1 reads column 59.
        const int x = p.x < 0 ? rc.right + p.x : rc.left + p.x;
        const int y = p.y < 0 ? rc.bottom + p.y : rc.top + p.y;
        EXPECT_EQ(ColourText(p.expected), ColourText(image.Pixel(x, y)))
            << p.name << " at (" << p.x << ", " << p.y << ") of the button";
    }
}

// GoogleTest takes only letters, digits and underscores in a parameter's name and wants each name
// once. "drop-down hot" becomes "drop_down_hot", so two labels must not differ in punctuation
// alone.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    // The cast matters because isalnum is undefined for a negative char.
    for (const char* p = info.param.label; *p; ++p)
        name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, ToolBarStates, ::testing::ValuesIn(kCases), CaseName);

// A bar laid out in a column: a separator that ends its row is a line across the bar, 4
// pixels above its bottom, on a row of its own or after a button on its row, where the control
// puts it past the client's right edge when the bar is one button wide.
TEST(ToolBarPaint, WrappedSeparatorIsAHorizontalLine)
{
    // 23 + 7 + 6 = 36 pixels of window, whose borders leave a client area of 23.
    const int oneButtonWide = 23 + kToolBarBorders.left + kToolBarBorders.right;
    struct Case {
        const char* name;
        BYTE firstState;
        int width;
    } const cases[] = {
        {"own-row", TBSTATE_ENABLED | TBSTATE_WRAP, 40},
        {"after-a-button", TBSTATE_ENABLED, oneButtonWide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The separator wraps in both cases, which puts the last button on a new row. The first
        // button's state decides whether the separator begins a row of its own or shares that
        // button's.
        RawToolBar bar({Button(100, c.firstState), Separator(8, 0, TBSTATE_WRAP), Button(102)}, c.width, 100);
        const CRect separator = bar.ItemRect(1);
        CRect client;
        GetClientRect(bar.Hwnd(), &client);
        snapshot::Image image = bar.CaptureClient();
        SaveSnapshot(image, (std::string("column-") + c.name).c_str());
        // Only the row comes from the separator's rectangle. The columns below are taken from the
        // client area, because the rectangle may lie outside it; in a client 23 wide the line runs
        // from column 2 to column 20.
        const int y = separator.bottom - 4;
        ExpectPixels(image, {
                                {"line start", client.left + 2, y, kSeparatorLine},
                                {"before the start", client.left + 1, y, kBar},
                                {"line end", client.right - 3, y, kSeparatorLine},
                                {"after the end", client.right - 2, y, kBar},
                                {"above the line", client.left + 10, y - 1, kBar},
                                {"below the line", client.left + 10, y + 1, kBar},
                            });
    }
}

// The non-client area: the face colour and the two gripper lines; the buttons stay.
TEST(ToolBarPaint, FrameIsFaceWithAGripper)
{
    RawToolBar bar({Button(100)});
    snapshot::Image window = bar.CaptureWindow();
    SaveSnapshot(window, "frame");
    // Image coordinates here start at the window's corner, so the client area begins at (7, 3).
    // The gripper's lines stand in columns 2 and 4, from row 1 to row h - 2.
    const int h = window.Height();
    ExpectPixels(window, {
                             {"corner", 0, 0, kBtnFace},
                             {"left of the gripper", 1, 5, kBtnFace},
                             {"gripper 1 top", 2, 1, kBtnShadow},
                             {"above it", 2, 0, kBtnFace},
                             {"gripper 1 bottom", 2, h - 2, kBtnShadow},
                             {"below it", 2, h - 1, kBtnFace},
                             {"between the lines", 3, 5, kBtnFace},
                             {"gripper 2", 4, 5, kBtnShadow},
                             {"after the gripper", 5, 5, kBtnFace},
                             {"right border", window.Width() - 1, 5, kBtnFace},
                             {"client background", kToolBarBorders.left + 30, kToolBarBorders.top + 1, kBar},
                         });
    // A frame repainted alone leaves the buttons' pixels alone.
    HDC dc = GetDC(bar.Hwnd());
    // A marker in a colour that the painting does not use: if the client area were repainted, it
    // would be gone.
    CDCHandle(dc).FillSolidRect(0, 0, 1, 1, RGB(1, 2, 3));
    ReleaseDC(bar.Hwnd(), dc);
    // A wParam of 1 asks for the whole frame rather than a region of it, and SendMessageW returns
    // only when that painting is done.
    SendMessageW(bar.Hwnd(), WM_NCPAINT, 1, 0);
    // Read with OfClient, since the bar's own CaptureClient repaints everything first and would
    // wipe out the marker.
    ExpectPixels(snapshot::Image::OfClient(bar.Hwnd()), {{"client untouched", 0, 0, RGB(1, 2, 3)}});
}

} // namespace
