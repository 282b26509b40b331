// dialog.h -- dialog boxes from dialog templates.
// Classes in this file: CDialog.
//
// A CDialog is attached to its window as the window is created, before WM_INITDIALOG, which
// reaches OnInitDialog: the place to subclass the controls with their objects (SubclassDlgItem).
// DoModal runs a loop of its own while the owner is disabled: each message is offered to
// PreTranslateMessage from its window up (a control's object sees a key before the dialog), then
// to IsDialogMessage for the keyboard interface (Tab, arrows, Enter for the default button,
// Escape for IDCANCEL). IDOK and IDCANCEL reach OnOK and OnCancel through the dialog's command
// table, as any command does. Create makes a modeless dialog, which the keyboard interface
// reaches through the thread's PreTranslateMessage.
#pragma once

#include "framework/wnd.h"

class FW_API CDialog : public CWnd {
public:
    CDialog() noexcept = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) noexcept;
    explicit CDialog(const wchar_t* templateName, CWnd* parent = nullptr) noexcept;

    // Modal: the result given to EndDialog, or -1 when the dialog could not be made (or the
    // loop saw WM_QUIT, which is posted again for the loop outside).
    virtual INT_PTR DoModal();
    // Modeless, from a template of the current resource module.
    virtual BOOL Create(const wchar_t* templateName, CWnd* parent = nullptr);
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    // Ends a modal dialog's loop with the result; a modeless dialog is hidden, and destroyed by
    // whoever made it.
    void EndDialog(int result);
    // As DM_GETDEFID answers: MAKELONG(id, DC_HASDEFID) for the default push button, else 0.
    DWORD GetDefID() const;
    void SetDefID(UINT id);
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;

    // WM_INITDIALOG: TRUE lets the system give the focus to the first control; FALSE when the
    // override has set it.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    virtual void OnOK();     // EndDialog(IDOK)
    virtual void OnCancel(); // EndDialog(IDCANCEL)

    const wchar_t* m_lpszTemplateName = nullptr; // a name or a MAKEINTRESOURCE identifier
    CWnd* m_pParentWnd = nullptr;
    INT_PTR m_nModalResult = -1;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void RunModalLoop();

    bool m_bContinueModal = false; // true while DoModal's loop is to go on
};
