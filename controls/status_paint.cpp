// status_paint.cpp -- framing a status bar's panes flat.
#include "controls/status_paint.h"

#include "loomkit/xpui.h"

#include <commctrl.h>

namespace controls::detail {

void DrawPaneFrames(HWND statusBar, CDC& dc)
{
    CPenDC pen(dc, ::GetSysColor(COLOR_BTNSHADOW));
    // Without a fill, each rectangle leaves what is already inside the pane.
    CBrushDC brush(dc, XP_NOFILL);
    // With a zero count and no array, SB_GETPARTS copies no edges and just returns the number of
    // panes.
    const int panes = static_cast<int>(::SendMessageW(statusBar, SB_GETPARTS, 0, 0));
    for (int i = 0; i < panes; ++i) {
        CRect pane;
        if (::SendMessageW(statusBar, SB_GETRECT, i, reinterpret_cast<LPARAM>(&pane)))
            dc.Rectangle(&pane);
    }
}

} // namespace controls::detail
