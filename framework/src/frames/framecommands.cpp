// framecommands.cpp -- a frame's commands: routing, accelerators, its own handlers.
#include "framework/app.h"
#include "framework/cmdui.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/reslang.h"

#include <commctrl.h>

const AFX_CMDMAP_ENTRY CFrameWnd::commandEntries[] = {
    {ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck},
    {ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck},
    {ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu},
    {ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu},
    {ID_INDICATOR_CAPS, ID_INDICATOR_KANA, &CFrameWnd::OnUpdateKeyIndicator},
    fw::OnNotifyRange(TTN_GETDISPINFOW, 0, 0xFFFF, &CFrameWnd::OnToolTipText),
};
const AFX_CMDMAP CFrameWnd::commandMap{&CWnd::commandMap, CFrameWnd::commandEntries};

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETMESSAGESTRING)
        return OnSetMessageString(wParam, lParam);
    if (message == WM_RESOURCELANGUAGE) {
        OnResourceLanguageChanged();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The frame itself, then the application.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hAccelTable)
        return FALSE;
    return ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg) != 0;
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    // The pane has the keyboard while its frame is active.
    if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::SetFocus(pane);
    else
        CWnd::OnSetFocus(oldWnd);
}

BOOL CFrameWnd::OnBarCheck(UINT id)
{
    CControlBar* bar = GetControlBar(id);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI)
{
    CControlBar* bar = GetControlBar(cmdUI->m_nID);
    if (!bar) {
        cmdUI->ContinueRouting();
        return;
    }
    cmdUI->SetCheck(bar->IsVisible());
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* cmdUI)
{
    int key = 0;
    switch (cmdUI->m_nID) {
    case ID_INDICATOR_CAPS:
        key = VK_CAPITAL;
        break;
    case ID_INDICATOR_NUM:
        key = VK_NUMLOCK;
        break;
    case ID_INDICATOR_SCRL:
        key = VK_SCROLL;
        break;
    case ID_INDICATOR_KANA:
        key = VK_KANA;
        break;
    default:
        cmdUI->ContinueRouting();
        return;
    }
    cmdUI->Enable(::GetKeyState(key) & 1);
}
