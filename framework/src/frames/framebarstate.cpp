// framebarstate.cpp -- a frame's bar state: where each bar is, gathered and put back.
#include "framework/dockbar.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/miniframe.h"

#include <algorithm>
#include <vector>

namespace {

bool IsDockBar(const CControlBar* bar) { return dynamic_cast<const CDockBar*>(bar) != nullptr; }

CControlBarState StateOf(const CControlBar& bar)
{
    CControlBarState state;
    state.nBarID = static_cast<UINT>(bar.GetDlgCtrlID());
    state.bVisible = bar.IsVisible();
    state.nMRUWidth = bar.m_nMRUWidth;
    const CDockBar* dockBar = bar.m_pDockBar;
    if (!dockBar)
        return state;
    if (dockBar->m_bFloating) {
        state.nDockBarID = AFX_IDW_DOCKBAR_FLOAT;
        CRect frame;
        ::GetWindowRect(::GetParent(dockBar->m_hWnd), &frame);
        state.ptFloat = frame.TopLeft();
        state.bFloatHorz = (bar.m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        return state;
    }
    state.nDockBarID = static_cast<UINT>(dockBar->GetDlgCtrlID());
    state.nRow = dockBar->GetBarRow(&bar);
    CRect place;
    bar.GetWindowRect(&place);
    dockBar->ScreenToClient(&place);
    state.nPos = (dockBar->m_dwStyle & CBRS_ORIENT_HORZ) ? place.left : place.top;
    return state;
}

} // namespace

void CFrameWnd::GetBarState(CBarStateArray& states) const
{
    states.RemoveAll();
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        const auto* bar = static_cast<const CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->m_hWnd && !IsDockBar(bar) && bar->GetDlgCtrlID() != 0)
            states.Add(StateOf(*bar));
    }
}

void CFrameWnd::SetBarState(const CBarStateArray& states)
{
    struct Placed {
        CControlBar* bar;
        CControlBarState state;
    };
    std::vector<Placed> docked, others;
    for (INT_PTR i = 0; i < states.GetSize(); ++i) {
        const CControlBarState& state = states[i];
        CControlBar* bar = GetControlBar(state.nBarID);
        if (!bar || IsDockBar(bar))
            continue;
        const bool dockable = state.nDockBarID != AFX_IDW_DOCKBAR_FLOAT && state.nDockBarID != 0;
        (dockable && dynamic_cast<CDockBar*>(GetControlBar(state.nDockBarID)) ? docked : others)
            .push_back({bar, state});
    }
    // Row by row: each bar joins the last row of its dock bar, or opens the next one.
    std::stable_sort(docked.begin(), docked.end(), [](const Placed& a, const Placed& b) {
        return a.state.nDockBarID != b.state.nDockBarID ? a.state.nDockBarID < b.state.nDockBarID
               : a.state.nRow != b.state.nRow           ? a.state.nRow < b.state.nRow
                                                        : a.state.nPos < b.state.nPos;
    });
    for (const Placed& p : docked) // out of their rows first, so that none is put back among them
        if (p.bar->m_pDockBar && !p.bar->m_pDockBar->m_bFloating)
            p.bar->m_pDockBar->RemoveControlBar(p.bar);
    const Placed* previous = nullptr;
    for (const Placed& p : docked) {
        auto* dockBar = static_cast<CDockBar*>(GetControlBar(p.state.nDockBarID));
        const bool sameRow = previous && previous->state.nDockBarID == p.state.nDockBarID &&
                             previous->state.nRow == p.state.nRow;
        CDockBar* left = p.bar->m_pDockBar;
        p.bar->m_nMRUWidth = p.state.nMRUWidth;
        dockBar->DockControlBarInRow(p.bar, !sameRow, std::max(0, p.state.nPos));
        if (left && left->m_bFloating && left->GetDockedCount() == 0)
            left->GetParent()->PostMessage(WM_CLOSE); // its small frame, left empty
        previous = &p;
    }
    for (const Placed& p : others) {
        p.bar->m_nMRUWidth = p.state.nMRUWidth;
        if (p.state.nDockBarID == AFX_IDW_DOCKBAR_FLOAT)
            FloatControlBar(p.bar, p.state.ptFloat, p.state.bFloatHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
    }
    for (INT_PTR i = 0; i < states.GetSize(); ++i)
        if (CControlBar* bar = GetControlBar(states[i].nBarID); bar && !IsDockBar(bar))
            ShowControlBar(bar, states[i].bVisible, TRUE);
    RecalcLayout();
}
