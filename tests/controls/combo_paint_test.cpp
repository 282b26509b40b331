// combo_paint_test.cpp -- the combo box's flat border and arrow button in each state, by pixels
// over a plain comctl32 combo box.
#include "gui_test.h"
#include "shades.h"

#include "controls/combo_paint.h"

namespace {

using namespace gui_test;
using namespace controls_test;

// The look a combo box is painted in; in a real control it comes from the hover tracker and
// from where the box sits.
struct ComboLook {
    // Inside a toolbar the resting border is expected in the window colour, and focus alone brings
    // the highlight; outside one, focus changes nothing.
    bool inBar = false;
    bool hover = false;
};

// A window procedure is handed just the window, so the look and the replaced procedure travel with
// it as window properties.
const wchar_t kLookProperty[] = L"LoomkitTestComboLook";
const wchar_t kPreviousProperty[] = L"LoomkitTestComboProc";

// Paints as the XP combo box does: the control without its arrow, then the flat frame.
LRESULT CALLBACK ComboProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto previous = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kPreviousProperty));
    if (message == WM_PAINT) {
        const CRect button = controls::detail::ComboButtonArea(hwnd);
        // Validating the button's area takes it out of the update region, so the control's own
        // paint is clipped there and its arrow never appears.
        ValidateRect(hwnd, &button);
        CallWindowProcW(previous, hwnd, message, wParam, lParam);
        const auto* look = static_cast<const ComboLook*>(GetPropW(hwnd, kLookProperty));
        // A fresh context is not clipped to the update region, so the frame can also draw over the
        // button area validated above.
        HDC dc = GetDC(hwnd);
        CDCHandle client(dc);
        controls::detail::PaintComboFrame(hwnd, client, look->inBar, look->hover);
        ReleaseDC(hwnd, dc);
        return 0;
    }
    return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

TEST(ComboBoxLook, DrawsEachStateInItsColours)
{
    // Each row gives the state to set up and the colours expected. "Dropped" has hover off yet
    // expects the highlight border, and "focused in a toolbar" expects the same colours as "hot".
    struct Case {
        const char* label;
        ComboLook look;
        bool focus, dropped, disabled;
        COLORREF border, inner, buttonBorder, buttonFill, arrow;
    } cases[] = {
        {"resting", {false, false}, false, false, false, kBtnShadow, kWindow, kBtnShadow, kBtnFace, kBtnText},
        {"hot", {false, true}, false, false, false, kHighlight, kWindow, kHighlight, kHotFill, RGB(0, 0, 0)},
        {"focused outside a toolbar", {false, false}, true, false, false, kBtnShadow, kWindow, kBtnShadow, kBtnFace,
         kBtnText},
        {"dropped", {false, false}, false, true, false, kHighlight, kWindow, kHighlight, kPressedFill,
         kPressedText},
        {"disabled", {false, false}, false, false, true, kBtnShadow, kBtnFace, kBtnShadow, kBtnFace, kGrayText},
        {"in a toolbar", {true, false}, false, false, false, kWindow, kWindow, kWindow, kBtnFace, kBtnText},
        {"focused in a toolbar", {true, false}, true, false, false, kHighlight, kWindow, kHighlight, kHotFill,
         RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own host and combo box, so focus, a dropped list or a disabled state
        // cannot carry over to the next.
        HostWindow host(200, 160);
        // The height of 120 includes the drop-down list; the closed box is shorter, which is why
        // the checks below measure the captured image.
        HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, 10, 10,
                                     120, 120, host.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        for (const wchar_t* text : {L"one", L"two", L"three"})
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        // The property holds a pointer into the table, which outlives the combo box. It must be
        // set before the new procedure handles a WM_PAINT, since that reads it without a null
        // check.
        SetPropW(combo, kLookProperty, const_cast<ComboLook*>(&c.look));
        // The inner call installs ComboProcedure and returns the old procedure, which is then
        // stored. No message may be sent to the combo box between the two, because ComboProcedure
        // would find no procedure to pass it to.
        SetPropW(combo, kPreviousProperty,
                 reinterpret_cast<HANDLE>(
                     SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboProcedure))));
        if (c.disabled)
            EnableWindow(combo, FALSE);
        if (c.focus) {
            SetForegroundWindow(host.Hwnd());
            SetFocus(combo);
        }
        if (c.dropped)
            SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        PumpMessages();
        // The state changes above may have repainted only parts of the control. Invalidating all
        // of it makes the next paint draw the frame and the button in the final state.
        InvalidateRect(combo, nullptr, TRUE);
        snapshot::Image image = CaptureClient(combo);
        SaveSnapshot(image, c.label);

        const int w = image.Width(), h = image.Height();
        // The arrow button is as wide as a horizontal scroll bar's thumb. With a width of 120 and
        // a metric of 17 it would start at x = 103, and the tip would be at (103 + 120) / 2 = 111.
        const int button = w - GetSystemMetrics(SM_CXHTHUMB);
        const int tipX = (button + w) / 2, tipY = h / 2 + 2;
        // The pixels either side of the button's left edge fix where it starts. The arrow's colour
        // at tipY with the fill right below it fixes the arrow's lowest row.
        ExpectPixels(image, {{"border top left", 0, 0, c.border},
                             {"border bottom right", w - 1, h - 1, c.border},
                             {"inner frame", 1, 1, c.inner},
                             {"inner frame bottom", 5, h - 2, c.inner},
                             {"inner frame right", button - 2, 5, c.inner},
                             {"line before the button", button - 1, 5, c.inner},
                             {"button's left border", button, 5, c.buttonBorder},
                             {"button fill", button + 2, 2, c.buttonFill},
                             {"arrow tip", tipX, tipY, c.arrow},
                             {"below the tip", tipX, tipY + 1, c.buttonFill}});
        // Sent in every case, dropped or not, so that no list is open when the combo box is
        // destroyed.
        SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        DestroyWindow(combo);
    }
}

} // namespace
