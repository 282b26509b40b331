// status_bar_test.cpp -- CStatusBarXP: at least 20 pixels high, its panes without borders of
// their own and framed flat, whatever style a pane is given, and as wide as their texts.
#include "shades.h"
#include "xp_frame.h"

namespace {

using namespace gui_test;
using namespace controls_test;

TEST(CStatusBarXP, FramesEveryPaneFlatWhateverItsStyle)
{
    OpenXPFrame frame;
    CStatusBarXP& bar = frame->m_wndStatusBar;
    ASSERT_EQ(3, bar.GetCount());
    for (int i = 0; i < bar.GetCount(); ++i)
        EXPECT_TRUE(bar.GetPaneStyle(i) & SBPS_NOBORDERS) << i;
    CRect window;
    bar.GetWindowRect(&window);
    EXPECT_GE(window.Height(), 20);

    // The host asks for a raised pane; the frame stays flat.
    bar.SetPaneStyle(1, SBPS_POPOUT);
    bar.SetPaneText(0, L"Ready");
    bar.Invalidate(TRUE);
    snapshot::Image image = CaptureClient(bar);
    SaveSnapshot(image, "panes");
    for (int i = 0; i < bar.GetCount(); ++i) {
        SCOPED_TRACE(i);
        CRect pane;
        bar.GetItemRect(i, &pane);
        const int x = (pane.left + pane.right) / 2, y = (pane.top + pane.bottom) / 2;
        ExpectPixels(image, {{"top left", pane.left, pane.top, kBtnShadow},
                             {"top", x, pane.top, kBtnShadow},
                             {"left", pane.left, y, kBtnShadow},
                             {"right", pane.right - 1, y, kBtnShadow},
                             {"bottom", x, pane.bottom - 1, kBtnShadow},
                             {"bottom right", pane.right - 1, pane.bottom - 1, kBtnShadow}});
    }
}

// A translated text is never cut: an indicator pane takes its text's width each time the text is
// set, a free-text pane widens only when its text needs more than the width it was given.
TEST(CStatusBarXP, PanesFollowTheirTexts)
{
    OpenXPFrame frame;
    CStatusBarXP& bar = frame->m_wndStatusBar;
    constexpr int kFreePane = 3, kFreeWidth = 60;
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_SEPARATOR};
    ASSERT_TRUE(bar.SetIndicators(ids, 4));
    bar.SetPaneInfo(kFreePane, ID_SEPARATOR, SBPS_NOBORDERS, kFreeWidth);
    auto paneWidth = [&](int index) {
        UINT id = 0, style = 0;
        int width = 0;
        bar.GetPaneInfo(index, id, style, width);
        return width;
    };
    // The width of a text in the bar's font.
    auto textWidth = [&](const wchar_t* text) {
        CClientDC dc(&bar);
        fw::SelectGuard font(dc, bar.GetFont());
        return dc.GetTextExtent(text, static_cast<int>(wcslen(text))).cx;
    };
    const CString caps = bar.GetPaneText(1);
    ASSERT_EQ(textWidth(caps), paneWidth(1)) << "as SetIndicators made it";

    struct Case {
        const char* label;
        int pane;
        const wchar_t* text;
        int expectedWidth; // -1: the text's
    } cases[] = {
        {"an indicator translated to a longer text", 1, L"VERR MAJ", -1},
        {"back to a shorter one", 1, L"MAJ", -1},
        {"a free-text pane, a short text", kFreePane, L"x: 12", kFreeWidth},
        {"a free-text pane, a text longer than its width", kFreePane, L"Points: 123456 of 999999", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bar.SetPaneText(c.pane, c.text);
        const int expected = c.expectedWidth == -1 ? textWidth(c.text) : c.expectedWidth;
        EXPECT_EQ(expected, paneWidth(c.pane));
        CRect rect;
        bar.GetItemRect(c.pane, &rect);
        EXPECT_GE(rect.Width(), textWidth(c.text)) << "the pane on screen holds its text";
    }
    bar.SetPaneText(0, L"Ready");
    SaveSnapshot(CaptureClient(bar), "fitted");

    // The key going off hides the text but keeps the width.
    bar.SetPaneStyle(1, bar.GetPaneStyle(1) | SBPS_DISABLED);
    EXPECT_EQ(textWidth(L"MAJ"), paneWidth(1));
}

} // namespace
