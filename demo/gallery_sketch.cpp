// gallery_sketch.cpp -- the sketch view and its context menu: tracked with the view as its owner,
// the menu's WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR reach the view, which
// has no handlers for them; the framework hands them to the XP engine.
#include "gallery_sketch.h"

#include "demo.h"
#include "gallery_ids.h"

#include <loomkit/menus.h>

#include <framework/app.h>
#include <framework/dc.h>
#include <framework/frame.h>
#include <framework/fwres.h>
#include <framework/menu.h>

namespace demo {

SketchView* SketchView::Open(CWnd* pane)
{
    CRect client;
    pane->GetClientRect(&client);
    auto* view = new SketchView;
    if (!view->CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, client, pane, AFX_IDW_PANE_FIRST)) {
        delete view;
        return nullptr;
    }
    return view;
}

// Cross stitches on white, in rows of three threads.
void SketchView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    const COLORREF threads[] = {RGB(160, 40, 120), RGB(40, 120, 160), RGB(120, 160, 40)};
    for (int y = 16, row = 0; y + 10 < client.bottom; y += 22, ++row)
        for (int x = 16; x + 10 < client.right; x += 22) {
            dc.FillSolidRect(x, y + 4, 10, 2, threads[row % 3]);
            dc.FillSolidRect(x + 4, y, 2, 10, threads[row % 3]);
        }
}

// The menu opens where the mouse was clicked, or at the view's middle for the keyboard's
// Shift+F10, whose point is (-1, -1). Its command comes to the view as WM_COMMAND.
void SketchView::OnContextMenu(CWnd*, CPoint point)
{
    if (point == CPoint(-1, -1)) {
        CRect client;
        GetClientRect(&client);
        point = client.CenterPoint();
        ClientToScreen(&point);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_GALLERY_SKETCH))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    m_lastMenuXP = CMenuXP::IsOwnerDrawn(popup->GetSafeHmenu());
}

// The view has no handlers of its own: its commands, and their update handlers, are the frame's.
BOOL SketchView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CFrameWnd* frame = GetTopLevelFrame();
    return frame && frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void ShowSketchMenu(SketchView& view, const ScreenSnapshot& snapshot)
{
    SnapshotNextPopup(L"sketch-context", snapshot);
    AfxGetMainWnd()->SetForegroundWindow(); // the engine prepares popups while a marked window leads
    view.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view.m_hWnd), MAKELPARAM(-1, -1));
    Print(L"  the sketch view's context menu, which the view forwards nothing of: XP look %s\n",
          view.m_lastMenuXP ? L"yes" : L"NO");
}

} // namespace demo
