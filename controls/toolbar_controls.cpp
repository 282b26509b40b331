// toolbar_controls.cpp -- CToolBarXP's embedded controls: their placeholders, the layout that
// gives them room only in a horizontal bar, and their placing when a layout is committed.
#include "loomkit/controls.h"

namespace {

bool IsPlaceholder(const TBBUTTON& button) { return (button.fsStyle & TBSTYLE_SEP) && button.idCommand != 0; }

} // namespace

bool CToolBarXP::InsertControl(int index, CWnd* control)
{
    if (!control || !control->GetSafeHwnd())
        return false;
    const int count = static_cast<int>(DefWindowProc(TB_BUTTONCOUNT, 0, 0));
    CRect rect;
    control->GetWindowRect(&rect);
    // A placeholder is a separator as wide as the control, with the control's identifier.
    TBBUTTON button = {};
    button.iBitmap = rect.Width();
    button.idCommand = control->GetDlgCtrlID();
    button.fsStyle = TBSTYLE_SEP;
    button.iString = -1;
    if (index < 0 || index > count)
        index = count;
    // 0x0415 inserts the record without a text of its own.
    if (!DefWindowProc(TB_INSERTBUTTONA, index, reinterpret_cast<LPARAM>(&button)))
        return false;
    m_bDelayedButtonLayout = TRUE;
    return true;
}

LRESULT CToolBarXP::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CToolBar::DefWindowProc(message, wParam, lParam);
    // While the base lays the bar out, placeholders take no room in a vertical bar and their
    // width in any other.
    if (message == TB_GETBUTTON && m_nLayoutMode != 0 && result) {
        TBBUTTON& button = *reinterpret_cast<TBBUTTON*>(lParam);
        if (IsPlaceholder(button)) {
            if (m_nLayoutMode == 1)
                button.fsState |= TBSTATE_HIDDEN;
            else
                button.fsState &= ~TBSTATE_HIDDEN;
        }
    }
    return result;
}

CSize CToolBarXP::CalcDynamicLayout(int length, DWORD mode)
{
    const bool vertical = (mode & LM_VERTDOCK) != 0;
    m_nLayoutMode = vertical ? 1 : 2;
    const CSize size = CToolBar::CalcDynamicLayout(length, mode);
    m_nLayoutMode = 0;
    if (!(mode & LM_COMMIT))
        return size;

    const int count = static_cast<int>(DefWindowProc(TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        if (!DefWindowProc(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button)) || !IsPlaceholder(button))
            continue;
        HWND control = ::GetDlgItem(m_hWnd, button.idCommand);
        if (!control)
            continue;
        if (vertical) {
            DefWindowProc(TB_HIDEBUTTON, button.idCommand, TRUE);
            ::ShowWindow(control, SW_HIDE);
            continue;
        }
        DefWindowProc(TB_HIDEBUTTON, button.idCommand, FALSE);
        CRect place;
        DefWindowProc(TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&place));
        place.DeflateRect(1, 1);
        CRect current;
        ::GetWindowRect(control, &current);
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
        // A control already as wide keeps its size (a combo box its dropped height).
        if (current.Width() == place.Width())
            flags |= SWP_NOSIZE;
        ::SetWindowPos(control, nullptr, place.left, place.top, place.Width(), place.Height(), flags);
    }
    return size;
}
