// combo_box.cpp -- CComboBoxXP: the flat combo box, its dropped-height arithmetic, its hover and
// focus looks, and its keys in a toolbar.
#include "loomkit/controls.h"

#include "controls/combo_paint.h"

#include <framework/controlbar.h>
#include <framework/frame.h>

BOOL CComboBoxXP::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create(style, rect, parent, id))
        return FALSE;
    SetFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    m_tracker.Init(m_hWnd, CHoverTracker::RepaintOwner);
    SubclassEdit();
    // The control sizes itself to its field as it is made and again for the font, and Wine's
    // takes its list's height from the window only on a resize: the rectangle's height is
    // asked for again, as the height of the closed box.
    const CRect box(rect);
    SetWindowPos(nullptr, 0, 0, box.Width(), box.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CComboBoxXP::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    m_tracker.Init(m_hWnd, CHoverTracker::RepaintOwner);
    SubclassEdit();
    // Still on the control's own procedure: this sets the dropped height of a combo box made
    // from a dialog template.
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), 100, SWP_NOMOVE | SWP_NOZORDER);
}

void CComboBoxXP::SubclassEdit()
{
    HWND edit = ::GetWindow(m_hWnd, GW_CHILD);
    if (edit && !m_Edit.GetSafeHwnd())
        m_Edit.SubclassWindow(edit);
}

// A resize asks for the closed box's height; the window is given the height of the dropped
// list instead (the control keeps its closed box at its field), and the field then takes the
// height asked for.
void CComboBoxXP::OnWindowPosChanging(WINDOWPOS* pos)
{
    if (!(pos->flags & SWP_NOSIZE) && m_nSavedHeight == -1) {
        if (m_nFieldHeight == -1)
            m_nFieldHeight = GetItemHeight(-1);
        m_nSavedHeight = pos->cy;
        pos->cy = m_nVisibleItems * GetItemHeight(0) + m_nFieldHeight + 7 * ::GetSystemMetrics(SM_CYBORDER);
    }
    Default();
}

void CComboBoxXP::OnWindowPosChanged(WINDOWPOS* pos)
{
    Default();
    if (!(pos->flags & SWP_NOSIZE) && m_nSavedHeight != -1) {
        // The field's own resize comes back here while the height is still pending.
        SetItemHeight(-1, static_cast<WORD>(m_nSavedHeight - 6));
        m_nSavedHeight = -1;
    }
    if (m_Edit.GetSafeHwnd() && ::GetFocus() != m_Edit.GetSafeHwnd())
        m_Edit.SetSel(-1, 0);
}

UINT CComboBoxXP::OnGetDlgCode()
{
    UINT code = static_cast<UINT>(Default());
    // Enter is the combo box's own in a toolbar (the bar's command) and while its list is down
    // (it closes the list); elsewhere in a dialog it confirms, through the default button.
    if (::GetKeyState(VK_RETURN) < 0 && (IsInToolBar() || GetDroppedState()))
        code |= DLGC_WANTALLKEYS;
    return code;
}

bool CComboBoxXP::IsInToolBar() const
{
    auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    return bar && bar->m_pDockContext;
}

void CComboBoxXP::OnSetFocus(CWnd*)
{
    Default();
    if (IsInToolBar())
        Invalidate(TRUE);
}

void CComboBoxXP::OnKillFocus(CWnd*)
{
    Default();
    if (IsInToolBar())
        Invalidate(TRUE);
}

void CComboBoxXP::OnMouseMove(UINT, CPoint)
{
    Default();
    m_tracker.OnMouseMove();
}

void CComboBoxXP::OnMouseOut() { m_tracker.OnMouseLeave(); }

BOOL CComboBoxXP::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && IsInToolBar()) {
        if (msg->wParam == VK_RETURN) {
            GetParent()->SendMessage(WM_COMMAND, GetDlgCtrlID(), 0);
        } else if (msg->wParam == VK_ESCAPE) {
            if (GetDroppedState()) {
                ShowDropDown(FALSE);
            } else if (CFrameWnd* frame = GetParentFrame()) {
                if (CFrameWnd* active = frame->GetActiveFrame())
                    active->SetFocus();
            }
        }
    }
    return CComboBox::PreTranslateMessage(msg);
}

void CComboBoxXP::OnPaint()
{
    // The control paints its field and edge; the arrow button is ours.
    const CRect button = controls::detail::ComboButtonArea(m_hWnd);
    ValidateRect(&button);
    Default();
    CClientDC dc(this);
    controls::detail::PaintComboFrame(m_hWnd, dc, IsInToolBar(), m_tracker.IsHover());
}
