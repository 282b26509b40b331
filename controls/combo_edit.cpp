// combo_edit.cpp -- CComboEditXP: the edit of a CComboBoxXP, sharing the box's hover state.
#include "loomkit/controls.h"

CComboBoxXP* CComboEditXP::GetComboBox() const
{
    // Only a CComboBoxXP subclasses its edit as a CComboEditXP.
    return static_cast<CComboBoxXP*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CComboEditXP::OnKillFocus(CWnd*)
{
    Default();
    CComboBoxXP* combo = GetComboBox();
    if (combo && combo->IsInToolBar())
        combo->Invalidate(TRUE);
}

void CComboEditXP::OnMouseMove(UINT, CPoint)
{
    Default();
    if (CComboBoxXP* combo = GetComboBox())
        combo->m_tracker.OnMouseMove(m_hWnd);
}

void CComboEditXP::OnMouseOut()
{
    if (CComboBoxXP* combo = GetComboBox())
        combo->m_tracker.OnMouseLeave(m_hWnd);
}
