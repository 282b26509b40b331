// dialog.cpp -- dialogs: creation from templates, WM_INITDIALOG, the default button and the
// keyboard interface.
#include "window/creation_scope.h"
#include "dialog_template.h"

#include "framework/dialog.h"

namespace {

bool IsInputMessage(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

const AFX_CMDMAP_ENTRY CDialog::commandEntries[] = {
    {IDOK, &CDialog::OnOK},
    {IDCANCEL, &CDialog::OnCancel},
};
const AFX_CMDMAP CDialog::commandMap{&CWnd::commandMap, CDialog::commandEntries};

CDialog::CDialog(UINT templateId, CWnd* parent) noexcept
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_pParentWnd(parent)
{
}

CDialog::CDialog(const wchar_t* templateName, CWnd* parent) noexcept
    : m_lpszTemplateName(templateName), m_pParentWnd(parent)
{
}

BOOL CDialog::Create(const wchar_t* templateName, CWnd* parent)
{
    m_lpszTemplateName = templateName;
    m_pParentWnd = parent;
    const DLGTEMPLATE* dialogTemplate = fw::detail::LoadDialogTemplate(templateName);
    if (!dialogTemplate) {
        PostNcDestroy();
        return FALSE;
    }
    return CreateIndirect(dialogTemplate, parent, AfxGetResourceHandle());
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCEW(templateId), parent); }

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent, HINSTANCE instance)
{
    if (m_hWnd || !dialogTemplate)
        return FALSE;
    fw::detail::CreationScope scope(this);
    if (!scope.Hooked()) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hwnd = ::CreateDialogIndirectParamW(instance ? instance : AfxGetResourceHandle(), dialogTemplate,
                                             parent ? parent->GetSafeHwnd() : nullptr, DialogProc, 0);
    if (hwnd)
        return TRUE;
    AfterFailedCreate(this, scope.Attached());
    return FALSE;
}

// The dialog window is attached and subclassed before it exists for the dialog manager, so every
// message reaches WindowProc first; what it leaves goes through the system's dialog procedure,
// which asks this one.
INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // Only CreateIndirect names this procedure, for the CDialog it attached.
    auto* dialog = static_cast<CDialog*>(FromHandlePermanent(hwnd));
    return dialog ? dialog->OnInitDialog() : TRUE;
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    if (m_bContinueModal) {
        m_bContinueModal = false;
        PostMessage(WM_NULL); // wakes the modal loop should it be waiting
    }
    ::EndDialog(m_hWnd, result);
}

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->GetSafeHwnd()), TRUE);
}

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, FALSE); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, FALSE); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // The keyboard interface, for input to the dialog and to its controls.
    return IsInputMessage(pMsg->message) && ::IsDialogMessageW(m_hWnd, pMsg);
}
