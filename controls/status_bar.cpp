// status_bar.cpp -- CStatusBarXP: panes without borders of their own, framed flat when painted.
#include "loomkit/controls.h"

#include "loomkit/xpui.h"

BOOL CStatusBarXP::SetIndicators(const UINT* ids, int count)
{
    if (!CStatusBar::SetIndicators(ids, count))
        return FALSE;
    SendMessage(SB_SETMINHEIGHT, 20);
    for (int i = 0; i < count; ++i) {
        UINT id = 0, style = 0;
        int width = 0;
        // Reading the pane first keeps its identifier, width and other style bits; only the
        // no-borders flag is added.
        GetPaneInfo(i, id, style, width);
        SetPaneInfo(i, id, style | SBPS_NOBORDERS, width);
    }
    return TRUE;
}

void CStatusBarXP::OnPaint()
{
    // The control paints first and validates its update region, so the frames go on top through a
    // client context; a CPaintDC afterwards would be clipped to nothing.
    Default();
    CClientDC dc(this);
    CPenDC pen(dc, ::GetSysColor(COLOR_BTNSHADOW));
    CBrushDC brush(dc, XP_NOFILL);
    for (int i = 0; i < GetCount(); ++i) {
        CRect pane;
        GetItemRect(i, &pane);
        dc.Rectangle(&pane);
    }
}
