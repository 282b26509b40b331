// button.cpp -- CButtonXP: an owner-drawn push button that follows the mouse.
#include "loomkit/controls.h"

#include "controls/button_paint.h"

// Makes the button owner-drawn and passes mouse moves and leaves to a tracker tied to the window
// handle; DrawItem reads its hover state when painting.
void CButtonXP::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
    m_tracker.Init(m_hWnd, CHoverTracker::RepaintOwner);
}

void CButtonXP::DrawItem(DRAWITEMSTRUCT* item) { controls::detail::DrawPushButton(*item, m_tracker.IsHover()); }

void CButtonXP::OnMouseMove(UINT, CPoint)
{
    Default();
    m_tracker.OnMouseMove();
}

void CButtonXP::OnMouseOut() { m_tracker.OnMouseLeave(); }
