// gallery_sketch.h -- the sketch view: an exhibit pane's view that owns a context menu and
// forwards none of its messages to the menu engine; the framework routes them, so the menu comes
// up in the XP look all the same.
#pragma once

#include "gallery_menus.h"

#include <framework/wnd.h>

namespace demo {

class SketchView : public CWnd {
public:
    // A view filling the pane; it lives on the heap and goes with its window.
    static SketchView* Open(CWnd* pane);

    // Whether the last context menu was in the XP look (its items owner-drawn).
    bool m_lastMenuXP = false;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override { delete this; }
};

// Opens the view's context menu at its middle, as Shift+F10 does, and saves a snapshot of it.
void ShowSketchMenu(SketchView& view, const ScreenSnapshot& snapshot);

} // namespace demo
