// framedock.cpp -- a frame's docking: its dock bars, and bars docked, floated and dropped.
#include "framework/dockbar.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/miniframe.h"

namespace {

// The sides in the order a bar without a named dock bar tries them.
struct DockSide {
    DWORD side;
    UINT id;
};
constexpr DockSide kDockSides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                                   {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                                   {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                                   {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};

// How far into the client area an empty (or thin) side catches a dragged bar.
constexpr int kCatchDepth = 8;

} // namespace

CFrameWnd* CFrameWnd::GetDockingSite() { return this; }

// Sides that already have a dock bar are skipped, so a later call adds just the missing ones. A
// side that fails does not stop the others; the result is then FALSE although some dock bars may
// exist.
BOOL CFrameWnd::EnableDocking(DWORD dockStyle)
{
    BOOL made = TRUE;
    for (const DockSide& side : kDockSides) {
        if (!(dockStyle & side.side) || GetControlBar(side.id))
            continue;
        auto* dockBar = new CDockBar;
        dockBar->m_bAutoDelete = TRUE; // a failed creation deletes it as well
        if (!dockBar->Create(this, WS_CHILD | WS_VISIBLE | side.side, side.id))
            made = FALSE;
    }
    return made;
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, const RECT* rect)
{
    CDockBar* dockBar = nullptr;
    for (const DockSide& side : kDockSides) {
        // A named dock bar is matched by identifier alone, whatever the bar's own style allows;
        // with 0 the style decides. A bar allowing left and right in a frame with just a right
        // dock bar passes over left, where the lookup finds nothing, and docks right.
        if (dockBarId ? side.id != dockBarId : !(bar->m_dwDockStyle & side.side))
            continue;
        if ((dockBar = dynamic_cast<CDockBar*>(GetControlBar(side.id))) != nullptr)
            break;
    }
    if (dockBar)
        DockControlBar(bar, dockBar, rect);
}

void CFrameWnd::DockControlBar(CControlBar* bar, CDockBar* dockBar, const RECT* rect)
{
    // Read before the move, so the dock bar being left can still be compared with the new one
    // afterwards.
    CDockBar* left = bar->m_pDockBar;
    dockBar->DockControlBar(bar, rect);
    // A small frame left empty goes once the message that moved its bar (perhaps a drag
    // started on its own caption) is through.
    if (left && left != dockBar && left->m_bFloating && left->GetDockedCount() == 0)
        left->GetParent()->PostMessage(WM_CLOSE);
    RecalcLayout();
    // The target may sit in a small frame, which has a layout of its own. For one of this frame's
    // own sides the holder is this frame, already laid out above.
    CFrameWnd* holder = dockBar->GetParentFrame();
    if (holder && holder != this)
        holder->RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style)
{
    const DWORD orientation = style & CBRS_ALIGN_ANY;
    if (bar->IsFloating()) {
        auto* floating = dynamic_cast<CMiniDockFrameWnd*>(bar->GetParentFrame());
        // Compared as truth values, so top and bottom count as the same orientation.
        const bool sameOrientation = ((bar->m_dwStyle & CBRS_ORIENT_HORZ) != 0) == ((orientation & CBRS_ORIENT_HORZ) != 0);
        if (floating && floating->m_wndDockBar.GetDockedCount() == 1 && sameOrientation) {
            floating->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
    }
    auto* floating = new CMiniDockFrameWnd;
    if (!floating->Create(this, (orientation ? orientation : CBRS_ALIGN_TOP) | (bar->m_dwStyle & CBRS_SIZE_DYNAMIC)))
        return; // deleted by its PostNcDestroy
    // Placed before the bar goes in: the layout that docking sets off sizes the small frame with
    // SWP_NOMOVE and so keeps this point.
    floating->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DockControlBar(bar, &floating->m_wndDockBar, nullptr);
    if (bar->IsVisible())
        floating->ShowWindow(SW_SHOWNOACTIVATE);
}

// Takes a rectangle in screen coordinates, as GetWindowRect gives them, and answers the first
// match in the order of m_listControlBars.
CDockBar* CFrameWnd::CanDock(const CRect& rect, DWORD dockStyle) const
{
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* dockBar = dynamic_cast<CDockBar*>(static_cast<CControlBar*>(m_listControlBars.GetNext(pos)));
        if (!dockBar || dockBar->m_bFloating || !(dockBar->m_dwStyle & dockStyle & CBRS_ALIGN_ANY) ||
            !dockBar->IsWindowVisible())
            continue;
        CRect zone;
        dockBar->GetWindowRect(&zone);
        const DWORD side = dockBar->m_dwStyle & CBRS_ALIGN_ANY;
        // The zone grows inward from the outer edge. An empty top side at y = 100 becomes 100 to
        // 108; left at no height it could never intersect anything.
        if (side == CBRS_ALIGN_TOP && zone.Height() < kCatchDepth)
            zone.bottom = zone.top + kCatchDepth;
        else if (side == CBRS_ALIGN_BOTTOM && zone.Height() < kCatchDepth)
            zone.top = zone.bottom - kCatchDepth;
        else if (side == CBRS_ALIGN_LEFT && zone.Width() < kCatchDepth)
            zone.right = zone.left + kCatchDepth;
        else if (side == CBRS_ALIGN_RIGHT && zone.Width() < kCatchDepth)
            zone.left = zone.right - kCatchDepth;
        RECT overlap;
        if (::IntersectRect(&overlap, &zone, &rect))
            return dockBar;
    }
    return nullptr;
}
