// status_bar_test.cpp -- CStatusBarXP: at least 20 pixels high, its panes without borders of
// their own and framed flat, whatever style a pane is given.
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

} // namespace
