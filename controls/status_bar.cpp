// status_bar.cpp -- CStatusBarXP: panes without borders of their own, framed flat when painted,
// as wide as their texts need.
#include "loomkit/controls.h"

#include "loomkit/xpui.h"

#include <algorithm>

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

LRESULT CStatusBarXP::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CStatusBar::DefWindowProc(message, wParam, lParam);
    if (message == SB_SETTEXTW)
        FitPaneToText(static_cast<int>(wParam & 0xFF)); // the part index; the high bits are its drawing style
    return result;
}

void CStatusBarXP::FitPaneToText(int index)
{
    if (index >= GetCount())
        return;
    UINT id = 0, style = 0;
    int width = 0;
    GetPaneInfo(index, id, style, width);
    if (style & SBPS_STRETCH)
        return;
    // The pane's own text, also while it is disabled and shows none: an indicator keeps its
    // width as its key goes on and off.
    const int needed = TextWidth(GetPaneText(index));
    const int fitted = id != ID_SEPARATOR ? needed : std::max(width, needed);
    // Setting the width shows the text again, which comes back here with the width it has now.
    if (fitted != width)
        SetPaneInfo(index, id, style, fitted);
}
