// draw_button_test.cpp -- CDrawButton in every state the controls use, by pixels.
#include "gui_test.h"

#include <loomkit/xpui.h>

namespace {

using namespace gui_test;

// Draws one button per case onto a small image and checks single pixels of its border, fill and
// arrow. The image is first filled with kPaper, a colour no case expects inside the button, so a
// spot left unpainted shows up as a failure. The style reaches the button in two ways, through the
// constructor and through the call to Draw, and the table pairs the two to show which one decides
// what.
constexpr COLORREF kPaper = RGB(200, 30, 160);
constexpr COLORREF kPressedFill = RGB(144, 185, 217); // highlight +50/-50
constexpr COLORREF kHotFill = RGB(190, 212, 229);     // highlight +70/-57
constexpr COLORREF kPressedArrow = RGB(240, 240, 240);

TEST(CDrawButton, DrawsEachStateInItsColours)
{
    struct Case {
        const char* label;
        // Style given to the constructor. It decides the resting border: kBtnShadow with
        // DBS_STANDALONE, kWindow without.
        DWORD stored;
        DWORD drawn; // DBS_STOREDSTYLE: the stored one
        // Hot and pressed replace the border with the highlight colour, while disabled wins over
        // hot and changes only the arrow.
        COLORREF border, fill, arrow;
    } cases[] = {
        {"rest", DBS_FLAT | DBS_DOWNARROW, DBS_STOREDSTYLE, kWindow, kBtnFace, kBtnText},
        {"standalone", DBS_FLAT | DBS_DOWNARROW | DBS_STANDALONE, DBS_STOREDSTYLE, kBtnShadow, kBtnFace, kBtnText},
        {"hot", DBS_FLAT | DBS_DOWNARROW, DBS_FLAT | DBS_DOWNARROW | DBS_HOT, kHighlight, kHotFill, RGB(0, 0, 0)},
        {"pressed", DBS_FLAT | DBS_DOWNARROW, DBS_FLAT | DBS_DOWNARROW | DBS_HOT | DBS_PRESSED, kHighlight,
         kPressedFill, kPressedArrow},
        {"disabled", DBS_FLAT | DBS_DOWNARROW, DBS_FLAT | DBS_DOWNARROW | DBS_DISABLED, kWindow, kBtnFace, kGrayText},
        {"disabled ignores hot", DBS_FLAT | DBS_DOWNARROW | DBS_STANDALONE,
         DBS_FLAT | DBS_DOWNARROW | DBS_DISABLED | DBS_HOT, kBtnShadow, kBtnFace, kGrayText},
        // The resting border follows the stored style even when another style is drawn.
        {"standalone stored, rest drawn", DBS_FLAT | DBS_DOWNARROW | DBS_STANDALONE, DBS_FLAT | DBS_DOWNARROW,
         kBtnShadow, kBtnFace, kBtnText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        snapshot::Image image(24, 24);
        CDCHandle dc(image.DC());
        dc.FillSolidRect(0, 0, 24, 24, kPaper);
        // (2, 1)-(19, 22): the tip lands at ((2 + 19) / 2, (1 + 22) / 2 + 2) = (10, 13).
        CDrawButton button(c.stored, CRect(2, 1, 19, 22));
        button.Draw(&dc, c.drawn);
        // Saved before the checks, so the picture is there to look at when one of them fails.
        SaveSnapshot(image, c.label);
        // The right and bottom edges are exclusive, so the last border pixel is (18, 21). The
        // arrow widens upwards from its tip by one pixel on each side per row: 1 pixel at y = 13,
        // 3 at y = 12 and 7 (x = 7 to 13) at y = 10. The neighbouring fill pixels catch an arrow
        // that is too large or shifted.
        ExpectPixels(image, {
                                {"outside", 1, 1, kPaper},
                                {"border top-left", 2, 1, c.border},
                                {"border bottom-right", 18, 21, c.border},
                                {"fill", 3, 2, c.fill},
                                {"fill under the tip", 10, 14, c.fill},
                                {"tip", 10, 13, c.arrow},
                                {"second row", 9, 12, c.arrow},
                                {"beside the second row", 8, 12, c.fill},
                                {"base left", 7, 10, c.arrow},
                                {"base right", 13, 10, c.arrow},
                                {"beyond the base", 14, 10, c.fill},
                                {"above the base", 10, 9, c.fill},
                            });
    }
}

} // namespace
