// dockbar.h -- the bars along a frame's edges that docked control bars sit in.
// Classes in this file: CDockBar.
//
// EnableDocking gives a frame one dock bar per side it allows (AFX_IDW_DOCKBAR_TOP ...); a
// floating bar's small frame has one of its own (AFX_IDW_DOCKBAR_FLOAT). A dock bar holds its
// bars in rows: along a horizontal dock bar each row runs left to right and the rows stack
// downwards; a vertical one is the same turned a quarter. A bar keeps the place along its row
// that it was dropped at, pushed on only as far as the bar before it needs, and pulled back
// toward the row's start as far as it needs to end within the room the frame gives the row.
#pragma once

#include "framework/collections.h"
#include "framework/controlbar.h"

class FW_API CDockBar : public CControlBar {
public:
    explicit CDockBar(BOOL floating = FALSE) noexcept;
    ~CDockBar() override;

    // style: WS_ styles and the CBRS_ALIGN_ side the dock bar lines.
    BOOL Create(CWnd* parent, DWORD style, UINT id);

    // Takes the bar in. rect, in screen coordinates, is where it was dropped: the row under its
    // top (left) edge, or a new row in its place; without one the bar gets a new last row.
    void DockControlBar(CControlBar* bar, const RECT* rect = nullptr);
    // Takes the bar in at the end of the last row, or in a new last row, `along` pixels from
    // the row's start: how a saved state is put back, row after row.
    void DockControlBarInRow(CControlBar* bar, BOOL newRow, int along);
    // The bar's row, from 0; -1 when it is not here.
    int GetBarRow(const CControlBar* bar) const;
    // Only the bookkeeping: the bar's window stays where it is. FALSE when it was not here.
    BOOL RemoveControlBar(CControlBar* bar);
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    // With LM_COMMIT the bars are moved to their places and told to keep their layouts.
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {} // its bars update themselves

    BOOL m_bFloating;
    // The rows, each ended by a null entry.
    CArray<CControlBar*, CControlBar*> m_arrBars;

protected:
    BOOL IsDragPoint(CPoint) const override { return FALSE; }
    // Notes the room the frame's layout leaves along the dock bar, then lays it out.
    void OnSizeParent(AFX_SIZEPARENTPARAMS* layout) override;

private:
    // Moves the bar's window into this dock bar and out of the one it was in.
    void Adopt(CControlBar* bar);
    // Marks the bar as docked here, with this side's alignment.
    void TakeIn(CControlBar* bar);
    CSize LayoutBars(BOOL commit, BOOL stretch);

    int m_nRowRoom = 0; // the length along the dock bar at the frame's last layout; 0 before one
    // The index the bar goes to for a drop at `place` (dock bar client coordinates).
    INT_PTR InsertionPoint(const CRect& place) const;
};
