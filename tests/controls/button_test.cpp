// button_test.cpp -- CButtonXP in a dialog: each look by pixels from hand-made DRAWITEMSTRUCTs
// (the caption included), and the same looks reached with the real mouse and focus.
#include "gui_test.h"
#include "real_input.h"
#include "shades.h"
#include "test_dialog.h"

#include <loomkit/controls.h>
#include <loomkit/xpui.h>

#include <algorithm>

namespace {

using namespace gui_test;
using namespace controls_test;

constexpr int kPlainId = 10, kDefaultId = 11, kEditId = 12;

class ButtonProbe : public CButtonXP {
public:
    bool Hover() const { return m_tracker.IsHover(); }
};

// A dialog with a plain and a default push button, both XP buttons, and an edit that holds the
// focus unless a case moves it.
class ButtonDialog : public ::testing::Test {
protected:
    ButtonDialog()
        : dialog({{L"BUTTON", L"Plain", kPlainId, BS_PUSHBUTTON, 10, 10, 50, 14},
                  {L"BUTTON", L"Default", kDefaultId, BS_DEFPUSHBUTTON, 70, 10, 50, 14},
                  {L"EDIT", L"", kEditId, WS_BORDER, 10, 40, 100, 14}})
    {
        ParkMouse();
        plain.SubclassDlgItem(kPlainId, &dialog);
        byDefault.SubclassDlgItem(kDefaultId, &dialog);
        ::SetFocus(dialog.Item(kEditId));
        PumpFramework();
    }
    ~ButtonDialog() override
    {
        LeftButton(false);
        ParkMouse();
    }

    ButtonProbe& Probe(int id) { return id == kPlainId ? plain : byDefault; }
    // The mouse over the button's middle (and the button hot), or away from every window.
    void Hover(ButtonProbe& button, bool over)
    {
        if (over) {
            CRect client;
            button.GetClientRect(&client);
            MoveMouse(button, client.CenterPoint());
        } else {
            ParkMouse();
        }
        ASSERT_TRUE(PumpUntil([&] { return button.Hover() == over; }));
    }

    TestDialog dialog;
    ButtonProbe plain, byDefault;
};

// The caption as the button should show it: centred, in the GUI font, over its fill.
snapshot::Image ExpectedCaption(const CRect& rc, const wchar_t* caption, COLORREF fill, COLORREF text)
{
    snapshot::Image image(rc.Width(), rc.Height());
    CDCHandle dc(image.DC());
    dc.FillSolidRect(0, 0, rc.Width(), rc.Height(), fill);
    CFontDC font(dc, DEFAULT_GUI_FONT, text);
    dc.SetBkMode(TRANSPARENT);
    CRect place(0, 0, rc.Width(), rc.Height());
    dc.DrawText(caption, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return image;
}

TEST_F(ButtonDialog, DrawsEachLookFromItsItemState)
{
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
        {"pressed, the mouse gone", kPlainId, ODS_SELECTED, false, kHighlight, kPressedFill, kPressedText, false},
        {"focused", kPlainId, ODS_FOCUS, false, k3DDkShadow, kButtonFace, kBtnText, true},
        {"default", kDefaultId, 0, false, k3DDkShadow, kButtonFace, kBtnText, false},
        {"default and hot", kDefaultId, 0, true, kHighlight, kLightFill, RGB(0, 0, 0), false},
        {"disabled", kPlainId, ODS_DISABLED, false, kBtnShadow, kButtonFace, kGrayText, false},
        {"disabled under the mouse", kPlainId, ODS_DISABLED, true, kBtnShadow, kButtonFace, kGrayText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ButtonProbe& button = Probe(c.id);
        Hover(button, c.hover);
        CRect rc;
        button.GetClientRect(&rc);
        snapshot::Image image(rc.Width(), rc.Height());
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = c.id;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = c.state;
        item.hwndItem = button;
        item.hDC = image.DC();
        item.rcItem = rc;
        button.DrawItem(&item);
        SaveSnapshot(image, c.label);

        const int w = rc.Width(), h = rc.Height();
        ExpectPixels(image, {{"border top left", 0, 0, c.border},
                             {"border bottom right", w - 1, h - 1, c.border},
                             {"fill", 1, 1, c.fill},
                             {"fill inside the focus rectangle", 3, 3, c.fill}});
        // The focus rectangle inverts every other pixel of its outline, 2 pixels in.
        const COLORREF inverted = RGB(255 - GetRValue(c.fill), 255 - GetGValue(c.fill), 255 - GetBValue(c.fill));
        EXPECT_EQ(c.focusRect, image.Pixel(2, 2) == inverted || image.Pixel(3, 2) == inverted) << "focus rectangle";

        CString caption;
        button.GetWindowText(caption);
        snapshot::Image expected = ExpectedCaption(rc, caption, c.fill, c.text);
        int differing = 0;
        for (int y = 4; y < h - 4; ++y)
            for (int x = 4; x < w - 4; ++x)
                differing += image.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(0, differing) << "caption pixels that differ from the centred caption";
    }
}

// The same looks on screen, reached as a user reaches them.
TEST_F(ButtonDialog, ShowsTheLooksOfTheRealMouseAndFocus)
{
    auto expectLook = [&](ButtonProbe& button, const char* state, COLORREF border, COLORREF fill) {
        button.Invalidate(FALSE);
        snapshot::Image image = CaptureClient(button);
        SaveSnapshot(image, state);
        ExpectPixels(image, {{"border", 0, 0, border}, {"fill", 1, 1, fill}});
    };
    EXPECT_EQ(BS_OWNERDRAW, plain.GetStyle() & BS_TYPEMASK);
    expectLook(plain, "resting", kBtnShadow, kButtonFace);
    expectLook(byDefault, "default", k3DDkShadow, kButtonFace);

    Hover(plain, true);
    expectLook(plain, "hot", kHighlight, kLightFill);
    LeftButton(true);
    expectLook(plain, "pressed", kHighlight, kPressedFill);
    LeftButton(false);
    PumpFramework();
    const std::vector<WORD>& commands = dialog.Commands();
    EXPECT_EQ(1, std::count(commands.begin(), commands.end(), kPlainId)) << "the click reached the dialog";

    // The click left the focus on the button.
    Hover(plain, false);
    expectLook(plain, "focused", k3DDkShadow, kButtonFace);
    expectLook(byDefault, "default while another has the focus", k3DDkShadow, kButtonFace);
    ::SetFocus(dialog.Item(kEditId));
    PumpFramework();
    expectLook(plain, "resting again", kBtnShadow, kButtonFace);

    plain.EnableWindow(FALSE);
    MoveMouse(plain, POINT{10, 10});
    PumpFramework();
    expectLook(plain, "disabled under the mouse", kBtnShadow, kButtonFace);
}

// The dialog manager's default-button protocol: Tab moves the default to the focused push
// button (through BM_SETSTYLE), Enter runs the button that holds it, and the default look goes
// with it; leaving the buttons gives the default back to OK.
TEST(CButtonXP, EnterRunsTheFocusedButtonAndTheDefaultLookFollowsTheFocus)
{
    ParkMouse();
    constexpr WORD kFieldId = 20;
    TestDialog dialog({{L"EDIT", L"", kFieldId, WS_BORDER | WS_TABSTOP, 10, 10, 100, 14},
                       {L"BUTTON", L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 40, 50, 14},
                       {L"BUTTON", L"Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 70, 40, 50, 14}});
    ButtonProbe ok, cancel;
    ASSERT_TRUE(ok.SubclassDlgItem(IDOK, &dialog));
    ASSERT_TRUE(cancel.SubclassDlgItem(IDCANCEL, &dialog));
    ::SetFocus(dialog.Item(kFieldId));
    PumpFramework();

    auto border = [](ButtonProbe& button) {
        button.Invalidate(FALSE);
        return CaptureClient(button).Pixel(0, 0);
    };
    auto press = [](WORD key) {
        PressKey(key, true);
        PressKey(key, false);
    };
    auto enterRuns = [&]() -> WORD {
        const size_t before = dialog.Commands().size();
        press(VK_RETURN);
        return dialog.Commands().size() == before + 1 ? dialog.Commands().back() : 0;
    };
    struct Step {
        const char* label;
        int tabs;            // Tab presses from the step before
        HWND focus;          // where the focus is then
        ButtonProbe* holder; // the button that holds the default
        WORD enterRuns;      // what Enter runs
    } steps[] = {
        {"from the field, OK is the default", 0, dialog.Item(kFieldId), &ok, IDOK},
        {"Tab to OK", 1, ok, &ok, IDOK},
        {"Tab to Cancel takes the default to Cancel", 1, cancel, &cancel, IDCANCEL},
        {"Tab on to the field gives it back to OK", 1, dialog.Item(kFieldId), &ok, IDOK},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        for (int i = 0; i < step.tabs; ++i)
            press(VK_TAB);
        ASSERT_EQ(step.focus, ::GetFocus());
        for (ButtonProbe* button : {&ok, &cancel}) {
            SCOPED_TRACE(button == &ok ? "OK" : "Cancel");
            const bool holds = button == step.holder;
            EXPECT_EQ(holds, button->IsDefault());
            EXPECT_EQ(DLGC_BUTTON | (holds ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON),
                      button->SendMessage(WM_GETDLGCODE));
            EXPECT_EQ(BS_OWNERDRAW, button->GetStyle() & BS_TYPEMASK) << "the type stays owner-drawn";
            const bool focused = ::GetFocus() == button->GetSafeHwnd();
            EXPECT_EQ(holds || focused ? k3DDkShadow : kBtnShadow, border(*button));
        }
        SaveSnapshot(snapshot::Image::OfClient(dialog), step.label);
        EXPECT_EQ(step.enterRuns, enterRuns());
    }
}

} // namespace

namespace {

// DM_GETDEFID answers 0 where no dialog is: a button with identifier 0 there is no default button.
TEST(CButtonXP, IsNoDefaultButtonOutsideADialog)
{
    ParkMouse();
    // A framework window, which hands its children's WM_DRAWITEM back to them.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE,
                              CRect(HostWindow::kLeft, HostWindow::kTop, HostWindow::kLeft + 120, HostWindow::kTop + 40),
                              nullptr, 0));
    ButtonProbe button;
    ASSERT_TRUE(button.Create(L"Zero", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 8, 90, 31), &host, 0));
    snapshot::Image image = CaptureClient(button);
    SaveSnapshot(image, "resting");
    ExpectPixels(image, {{"resting border", 0, 0, kBtnShadow}, {"resting fill", 1, 1, kButtonFace}});
}

} // namespace
