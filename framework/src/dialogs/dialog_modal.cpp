// dialog_modal.cpp -- CDialog::DoModal: the disabled owner and the modal message loop.
#include "dialog_template.h"

#include "framework/dialog.h"

namespace {

// The window a modal dialog is owned by and disables: the top-level window of the given parent,
// else the main window.
HWND ModalOwner(CWnd* parent)
{
    CWnd* owner = parent ? parent->GetTopLevelParent() : AfxGetMainWnd();
    HWND hwnd = owner ? owner->GetSafeHwnd() : nullptr;
    return hwnd && ::IsWindow(hwnd) ? hwnd : nullptr;
}

} // namespace

INT_PTR CDialog::DoModal()
{
    const DLGTEMPLATE* dialogTemplate = fw::detail::LoadDialogTemplate(m_lpszTemplateName);
    if (!dialogTemplate || m_hWnd)
        return -1;

    HWND owner = ModalOwner(m_pParentWnd);
    bool enableOwner = owner && ::IsWindowEnabled(owner);
    if (enableOwner)
        ::EnableWindow(owner, FALSE);
    m_nModalResult = -1;
    m_bContinueModal = true; // OnInitDialog may end the dialog before the loop starts
    if (CreateIndirect(dialogTemplate, CWnd::FromHandle(owner), AfxGetResourceHandle())) {
        if (m_bContinueModal)
            RunModalLoop();
        // Hidden before the owner comes back, so that activation goes to the owner, not to
        // whatever window happens to be next.
        if (m_hWnd)
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    m_bContinueModal = false;
    if (enableOwner)
        ::EnableWindow(owner, TRUE);
    if (owner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(owner);
    if (m_hWnd)
        DestroyWindow();
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    // A template without WS_VISIBLE is shown once its first messages are through.
    bool showWhenIdle = !(GetStyle() & WS_VISIBLE);
    bool idle = true;
    LONG idleCount = 0;
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    MSG waiting;
    for (;;) {
        while (idle && !::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE)) {
            if (showWhenIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showWhenIdle = false;
            }
            if (owner && idleCount == 0 && !(GetStyle() & DS_NOIDLEMSG))
                ::SendMessageW(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            if (!SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                idle = false;
        }
        do {
            if (!AfxPumpMessage()) {
                // The application is quitting: the loop outside must see WM_QUIT too.
                ::PostQuitMessage(static_cast<int>(AfxGetCurrentMessage()->wParam));
                m_nModalResult = -1;
                return;
            }
            if (!m_bContinueModal)
                return;
            MSG pumped = *AfxGetCurrentMessage();
            if (AfxIsIdleMessage(&pumped)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE));
    }
}
