// toolbar.cpp -- CToolBarXP: loading the bar with the XP borders, and its painting.
#include "loomkit/controls.h"

#include "controls/toolbar_paint.h"
#include "loomkit/xpui.h"

BOOL CToolBarXP::LoadToolBar(const wchar_t* resourceName)
{
    if (!CToolBar::LoadToolBar(resourceName))
        return FALSE;
    SetBorders(1, 3, 6, 4);
    DefWindowProc(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    return TRUE;
}

void CToolBarXP::OnNcPaint()
{
    // A floating bar keeps a border of its own inside its small frame: the base paints it in
    // the face colour, without a gripper (the frame's caption is the handle then).
    if (IsFloating()) {
        CToolBar::OnNcPaint();
        return;
    }
    CWindowDC dc(this);
    controls::detail::PaintToolBarFrame(m_hWnd, dc);
}

void CToolBarXP::OnPaint()
{
    if (m_bDelayedButtonLayout)
        Layout();
    CPaintDC paint(this);
    CBufferDC buffer(paint);
    CRect clip;
    buffer.GetClipBox(&clip);
    controls::detail::PaintToolBarButtons(m_hWnd, buffer, clip, m_sizeImage);
}
