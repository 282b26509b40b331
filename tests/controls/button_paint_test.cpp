// button_paint_test.cpp -- the XP push button's looks by pixels: resting, hot, pressed,
// focused, default and disabled, drawn from hand-made DRAWITEMSTRUCTs for buttons of a dialog.
#include "gui_test.h"
#include "shades.h"
#include "test_dialog.h"

#include "controls/button_paint.h"

#include <loomkit/xpui.h>

namespace {

using namespace gui_test;
using namespace controls_test;

// The size of the test images in pixels. The dialog's buttons are sized in dialog units, but
// drawing uses the rectangle in the item, so the two need not match.
constexpr int kWidth = 75, kHeight = 23;
constexpr int kPlainId = 10, kDefaultId = 11;

// The caption as the button should show it: centred, in the GUI font, over its fill.
snapshot::Image ExpectedCaption(const wchar_t* caption, COLORREF fill, COLORREF text)
{
    snapshot::Image image(kWidth, kHeight);
    CDCHandle dc(image.DC());
    // The fill must be the one the button is expected to have, because smoothed glyph edges would
    // blend with whatever lies beneath them.
    dc.FillSolidRect(0, 0, kWidth, kHeight, fill);
    CFontDC font(dc, DEFAULT_GUI_FONT, text);
    dc.SetBkMode(TRANSPARENT);
    CRect rc(0, 0, kWidth, kHeight);
    dc.DrawText(caption, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return image;
}

TEST(PushButtonLook, DrawsEachStateInItsColours)
{
    // Two real buttons are needed because no item state in the table says "default": the "default"
    // case passes state 0 just as "resting" does and differs only in the button it names.
    TestDialog dialog({{L"BUTTON", L"Plain", kPlainId, BS_PUSHBUTTON, 10, 10, 50, 14},
                       {L"BUTTON", L"Default", kDefaultId, BS_DEFPUSHBUTTON, 70, 10, 50, 14}});
    // The rows also fix which look wins. Pressed and disabled expect the same colours with and
    // without hover, and a hot default button expects the hot border, not the dark one.
    struct Case {
        const char* label;
        int id;
        UINT state;
        bool hover;
        COLORREF border, fill, text;
        bool focusRect;
    } cases[] = {
        {"resting", kPlainId, 0, false, kBtnShadow, kButtonFace, kBtnText, false},
        {"hot", kPlainId, 0, true, kHighlight, kLightFill, RGB(0, 0, 0), false},
        {"pressed", kPlainId, ODS_SELECTED, true, kHighlight, kPressedFill, kPressedText, false},
        {"pressed without the mouse", kPlainId, ODS_SELECTED, false, kHighlight, kPressedFill, kPressedText, false},
        {"focused", kPlainId, ODS_FOCUS, false, k3DDkShadow, kButtonFace, kBtnText, true},
        {"default", kDefaultId, 0, false, k3DDkShadow, kButtonFace, kBtnText, false},
        {"default and hot", kDefaultId, 0, true, kHighlight, kLightFill, RGB(0, 0, 0), false},
        {"disabled", kPlainId, ODS_DISABLED, false, kBtnShadow, kButtonFace, kGrayText, false},
        {"disabled under the mouse", kPlainId, ODS_DISABLED, true, kBtnShadow, kButtonFace, kGrayText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        snapshot::Image image(kWidth, kHeight);
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = c.id;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = c.state;
        // The button supplies the caption and its place in the dialog, while the drawing goes to
        // the image's context. Nothing has to be painted on screen.
        item.hwndItem = dialog.Item(c.id);
        item.hDC = image.DC();
        item.rcItem = CRect(0, 0, kWidth, kHeight);
        controls::detail::DrawPushButton(item, c.hover);
        // This comes before the checks, so the image of a failing case has already been handed
        // over.
        SaveSnapshot(image, c.label);

        // The samples step inwards: the corners (0, 0) and (74, 22) lie on the border, (1, 1) is
        // just inside it, and (3, 3) is just inside the focus outline.
        ExpectPixels(image, {{"border top left", 0, 0, c.border},
                             {"border bottom right", kWidth - 1, kHeight - 1, c.border},
                             {"fill", 1, 1, c.fill},
                             {"fill inside the focus rectangle", 3, 3, c.fill}});
        // The focus rectangle inverts every other pixel of its outline, 2 pixels in.
        const COLORREF inverted = RGB(255 - GetRValue(c.fill), 255 - GetGValue(c.fill), 255 - GetBValue(c.fill));
        // Which pixel of the dotted outline comes first is left open, so either of two neighbours
        // may be the inverted one. Without a focus rectangle neither should be.
        const bool dotted = image.Pixel(2, 2) == inverted || image.Pixel(3, 2) == inverted;
        EXPECT_EQ(c.focusRect, dotted) << "focus rectangle";

        wchar_t caption[32];
        GetWindowTextW(item.hwndItem, caption, 32);
        snapshot::Image expected = ExpectedCaption(caption, c.fill, c.text);
        // Counting the differences gives one failure with a total instead of one for each wrong
        // pixel.
        int differing = 0;
        // A margin of 4 pixels keeps the border and the focus outline out of the comparison. That
        // leaves x from 4 to 70 and y from 4 to 18, 1005 pixels, enough to notice a caption in the
        // wrong place as well as one in the wrong colour.
        for (int y = 4; y < kHeight - 4; ++y)
            for (int x = 4; x < kWidth - 4; ++x)
                differing += image.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(0, differing) << "caption pixels that differ from the centred caption";
    }
}

TEST(PushButtonLook, DefaultButtonIsTheDialogsDefault)
{
    TestDialog dialog({{L"BUTTON", L"Plain", kPlainId, BS_PUSHBUTTON, 10, 10, 50, 14},
                       {L"BUTTON", L"Default", kDefaultId, BS_DEFPUSHBUTTON, 70, 10, 50, 14}});
    EXPECT_TRUE(controls::detail::IsDefaultButton(dialog.Item(kDefaultId)));
    EXPECT_FALSE(controls::detail::IsDefaultButton(dialog.Item(kPlainId)));
    // The plain button was created as BS_PUSHBUTTON, so the answer has to follow the dialog's
    // current default and not the style each button started with.
    SendMessageW(dialog.Hwnd(), DM_SETDEFID, kPlainId, 0);
    EXPECT_TRUE(controls::detail::IsDefaultButton(dialog.Item(kPlainId)));

    // A parent that is no dialog answers DM_GETDEFID with 0: a button with identifier 0 there is
    // no default button.
    HostWindow host(100, 40);
    // The null menu argument gives this child the identifier 0, the same value the host answers
    // with. Comparing the two numbers alone would wrongly make it the default button.
    HWND button = CreateWindowExW(0, L"BUTTON", L"zero", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, host.Hwnd(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    EXPECT_FALSE(controls::detail::IsDefaultButton(button));
}

} // namespace
