// design_window.cpp -- a design window (an MDI child), its view with the view's own context
// menu, and the settings dialog.
#include "gui_host.h"
#include "resource.h"

#include <loomkit/module.h>
#include <loomkit/string_ids.h>

int CDesignChild::OnCreate(CREATESTRUCTW* create)
{
    if (CMDIChildWnd::OnCreate(create) == -1)
        return -1;
    // The pane: the child frame gives it all of its client area.
    return m_view.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST) ? 0 : -1;
}

void CDesignView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // A few rows of stitches in three threads.
    const COLORREF threads[] = {RGB(200, 30, 30), RGB(30, 140, 60), RGB(30, 60, 200)};
    for (int row = 0; row < 3; ++row)
        for (int x = 20; x + 12 < client.right; x += 18)
            dc.FillSolidRect(x, 30 + row * 24, 12, 4, threads[row]);
}

// The view owns its context menu: it is tracked with the view as its owner, so the view gets
// the menu's messages and its commands, and passes the commands on to the main frame.
void CDesignView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_DESIGN_CONTEXT))
        return;
    if (point.x == -1 && point.y == -1) { // from the keyboard: at the view's middle
        CRect client;
        GetClientRect(&client);
        point = client.CenterPoint();
        ClientToScreen(&point);
    }
    const UINT command = ::TrackPopupMenu(::GetSubMenu(menu.GetSafeHmenu(), 0), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                          point.x, point.y, 0, m_hWnd, nullptr);
    if (command)
        AfxGetMainWnd()->SendMessage(WM_COMMAND, command);
}

CSettingsDialog::CSettingsDialog(int thread) : CDialog(IDD_SETTINGS), m_thread(thread) {}

BOOL CSettingsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_threadBox.SubclassDlgItem(IDC_SETTINGS_THREAD, this);
    // The buttons' captions are the library's, in its current language.
    SetDlgText(this, IDOK, GetStr(LK_IDS_OK));
    SetDlgText(this, IDCANCEL, GetStr(LK_IDS_CANCEL));
    for (const wchar_t* thread : {L"Polyester 40", L"Rayon 40", L"Cotton 50", L"Metallic"})
        m_threadBox.AddString(thread);
    m_threadBox.SetCurSel(m_thread);
    return TRUE; // the focus goes to the first control that takes it: the thread box
}

void CSettingsDialog::OnOK()
{
    m_thread = m_threadBox.GetCurSel();
    CDialog::OnOK();
}
