// barstate.h -- where a frame's control bars are: gathered and put back, so that a host can keep
// the bars' places across runs in a store of its own choosing.
// Classes in this file: CControlBarState, CBarStateArray.
//
// CFrameWnd::GetBarState fills one record per bar of the frame (dock bars aside) and
// SetBarState puts the bars back as the records say. The framework keeps no file of its own:
// loomkit's SaveBarState and LoadBarState (loomkit/barstate.h) write the records into an INI file.
#pragma once

#include "framework/collections.h"
#include "framework/geometry.h"

struct CControlBarState {
    UINT nBarID = 0;       // the bar's control identifier
    BOOL bVisible = TRUE;
    UINT nDockBarID = 0;   // AFX_IDW_DOCKBAR_TOP ... _RIGHT, AFX_IDW_DOCKBAR_FLOAT, or 0: in no dock bar
    int nRow = 0;          // docked: its row in the dock bar, from 0 at the frame's edge
    int nPos = 0;          // docked: how far along the row it starts, in the dock bar's pixels
    CPoint ptFloat;        // floating: the top left corner of its small frame (screen)
    BOOL bFloatHorz = TRUE; // floating: lying horizontally
    int nMRUWidth = 32767; // the width it last floated at (CControlBar::m_nMRUWidth)
};

using CBarStateArray = CArray<CControlBarState, const CControlBarState&>;
