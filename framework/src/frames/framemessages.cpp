// framemessages.cpp -- a frame's prompts: the menu item's in the status bar, the toolbar
// button's tip, and the updates of a popup menu as it opens.
#include "window/system_commands.h"

#include "framework/cmdui.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/menu.h"

#include <commctrl.h>

namespace {

using fw::detail::kFirstSystemCommand;
using fw::detail::kLastSystemCommand;

// The prompt identifier for the menu item WM_MENUSELECT names.
UINT PromptFor(UINT itemId, UINT flags, HMENU menu)
{
    if (flags == 0xFFFF && !menu)
        return AFX_IDS_IDLEMESSAGE; // the menu closed
    if (itemId == 0 || (flags & (MF_SEPARATOR | MF_POPUP)))
        return 0;
    if (itemId >= kFirstSystemCommand && itemId < kLastSystemCommand)
        return AFX_IDS_SCFIRST + ((itemId - kFirstSystemCommand) >> 4);
    if (itemId >= AFX_IDM_FIRST_MDICHILD)
        return AFX_IDS_MDICHILD; // the Window menu's list of children
    return itemId;
}

} // namespace

void CFrameWnd::GetMessageString(UINT id, CString& message) const
{
    message.LoadString(id);
    int lineBreak = message.Find(L'\n');
    if (lineBreak >= 0)
        message = message.Left(lineBreak);
}

CWnd* CFrameWnd::GetMessageBar()
{
    if (CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR))
        return bar;
    CFrameWnd* outer = GetParentFrame();
    return outer ? outer->GetMessageBar() : nullptr;
}

void CFrameWnd::SetMessageText(const wchar_t* text)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text ? text : L""));
}

void CFrameWnd::SetMessageText(UINT id) { SendMessage(WM_SETMESSAGESTRING, id); }

void CFrameWnd::ShowMessage(const wchar_t* text)
{
    if (CWnd* bar = GetMessageBar()) {
        bar->SetWindowText(text);
        bar->UpdateWindow(); // at once, also inside a menu's loop
    }
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT previous = m_nIDLastMessage;
    if (lParam) {
        ShowMessage(reinterpret_cast<const wchar_t*>(lParam));
        m_nIDLastMessage = 0;
    } else {
        CString message;
        if (wParam)
            GetMessageString(static_cast<UINT>(wParam), message);
        ShowMessage(message);
        m_nIDLastMessage = static_cast<UINT>(wParam);
    }
    m_nIDTracking = m_nIDLastMessage;
    return previous;
}

void CFrameWnd::OnMenuSelect(UINT itemId, UINT flags, HMENU menu)
{
    m_nIDTracking = PromptFor(itemId, flags, menu);
    if (m_nIDTracking != m_nIDLastMessage)
        SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu)
{
    CWnd::OnInitMenuPopup(popup, index, sysMenu);
    // The system menu's items are the system's to enable.
    if (!sysMenu)
        fw::UpdatePopupMenu(popup, this, m_bAutoMenuEnable);
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* notify, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(notify);
    // A tool named by its window handle is a control, not a button with a command.
    if (info->uFlags & TTF_IDISHWND)
        return FALSE;
    CString text;
    text.LoadString(static_cast<UINT>(notify->idFrom));
    int lineBreak = text.Find(L'\n');
    m_strToolTip = lineBreak >= 0 ? text.Mid(lineBreak + 1) : CString();
    info->lpszText = const_cast<wchar_t*>(m_strToolTip.GetString());
    info->szText[0] = L'\0';
    info->hinst = nullptr;
    *pResult = 0;
    return TRUE;
}
