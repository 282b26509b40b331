// dockcontext.h -- dragging a control bar to another side of its frame or off it.
// Classes in this file: CDockContext.
//
// A dockable bar owns one (CControlBar::EnableDocking). StartDrag follows the mouse with the
// button down, drawing the outline the bar would take: thin where it would dock, thick where it
// would float; Ctrl held down keeps it floating, Escape or the right button cancels. Docking
// and floating both remember where the bar was, so ToggleDocking (a double click on the
// gripper or on a floating bar's caption) takes it back.
#pragma once

#include "framework/geometry.h"

class CControlBar;
class CDockBar;
class CFrameWnd;

class FW_API CDockContext {
public:
    explicit CDockContext(CControlBar* bar) noexcept : m_pBar(bar) {}
    virtual ~CDockContext() = default;
    CDockContext(const CDockContext&) = delete;
    CDockContext& operator=(const CDockContext&) = delete;

    // Runs the drag from a press at point (screen) until the button is released; returns once
    // the bar is docked, floated or left where it was.
    virtual void StartDrag(CPoint point);
    // Floats a docked bar where it last floated; docks a floating one where it was last docked.
    virtual void ToggleDocking();

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite = nullptr; // the bar's frame during a drag
    UINT m_uMRUDockID = 0;            // the dock bar it was last docked in
    CRect m_rectMRUDockPos;           // and its window there (screen)
    CPoint m_ptMRUFloatPos;           // where its small frame last stood
    BOOL m_bFloatedBefore = FALSE;    // m_ptMRUFloatPos is known
    BOOL m_bDragging = FALSE;

protected:
    void Track();
    void Move(CPoint point);
    void EndDrag();
    void CancelDrag();
    // The dock bar the bar would join if dropped now; null to float.
    CDockBar* DropTarget() const;
    // Draws (or, drawn again, removes) the outline where the bar would go.
    void DrawOutline();
    // Remembers where the bar is before it moves.
    void RememberPlace();
    CSize SizeFor(DWORD mode, bool floating) const;

    CPoint m_ptLast;
    CRect m_rectDragHorz;      // the bar docked horizontally under the cursor
    CRect m_rectDragVert;      // docked vertically
    CRect m_rectFrameDragHorz; // floating, its small frame's window
    CRect m_rectShown;         // the outline on the screen now
    int m_nShownThickness = 0;
    BOOL m_bForceFrame = FALSE; // Ctrl: float wherever it is dropped
};
