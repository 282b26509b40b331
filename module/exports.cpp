// exports.cpp -- exported free functions that reach the application's language object.
#include "loomkit/module.h"

#include "module/the_app.h"

// Forwards string lookups and table reloads to theApp's language object, asks CLanguage's static
// members for the current language, and sets the text of dialog controls.
CString GetStr(int id) { return theApp.m_Language.GetStr(id); }

int GetLangIndex() { return CLanguage::GetCurrentLanguageIndex(); }

void Reloadlang() { theApp.m_Language.LoadLang(); }

void SetDlgText(CWnd* dialog, int controlId, const wchar_t* text)
{
    if (!dialog)
        return;
    // An id that the dialog does not have is ignored, just like a null dialog.
    if (CWnd* control = dialog->GetDlgItem(controlId))
        control->SetWindowText(text);
}

CString GetCurrentLanguageString(bool displayName) { return CLanguage::GetCurrentLanguageString(displayName); }

CString GetDataStr(const wchar_t* name, int selector1, int selector2)
{
    return theApp.m_Language.GetDataStr(name, selector1, selector2);
}

CString GetDataEnglishStr(const wchar_t* name, int selector1, int selector2)
{
    return theApp.m_Language.GetDataEnglishStr(name, selector1, selector2);
}
