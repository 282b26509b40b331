// button.cpp -- CButtonXP: an owner-drawn push button that follows the mouse and takes part in
// its dialog's default-button protocol.
#include "loomkit/controls.h"

#include "controls/button_paint.h"

void CButtonXP::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // BS_OWNERDRAW is a button type, not a flag: it replaces the push button's type, whose
    // default-ness the button keeps as its own state.
    m_bDefault = (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    m_tracker.Init(m_hWnd, CHoverTracker::RepaintOwner);
}

LRESULT CButtonXP::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The dialog manager moves the default to the focused push button and back by setting
    // BS_DEFPUSHBUTTON or BS_PUSHBUTTON; the button stays owner-drawn whatever type is asked for.
    if (message == BM_SETSTYLE) {
        const UINT type = static_cast<UINT>(wParam) & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON || type == BS_PUSHBUTTON)
            m_bDefault = type == BS_DEFPUSHBUTTON;
        wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
    }
    return CButton::WindowProc(message, wParam, lParam);
}

UINT CButtonXP::OnGetDlgCode()
{
    // As a push button answers, so that Enter runs the button that holds the default now.
    return DLGC_BUTTON | (m_bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void CButtonXP::DrawItem(DRAWITEMSTRUCT* item)
{
    controls::detail::DrawPushButton(*item, m_tracker.IsHover(), m_bDefault);
}

void CButtonXP::OnMouseMove(UINT, CPoint)
{
    Default();
    m_tracker.OnMouseMove();
}

void CButtonXP::OnMouseOut() { m_tracker.OnMouseLeave(); }
