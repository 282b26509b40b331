// module.h -- the library's application object and the exported entry points to its texts.
// Like every entry point of the library, these are for the host's user-interface thread: the
// language tables they read (m_Language) are one per process, unlocked; Reloadlang replaces them.
#pragma once

#include "loomkit/export.h"
#include "loomkit/language.h"

#include <framework/app.h>
#include <framework/cstring.h>
#include <framework/wnd.h>

class LOOMKIT_API CLoomkitApp : public CWinApp {
public:
    CLoomkitApp();
    ~CLoomkitApp() override;

    BOOL InitInstance() override;

    // CLanguage has no default constructor, so the application's constructor must hand it a file
    // name in its initializer list.
    CLanguage m_Language;
};

// The text comes back by value and the caller destroys it, so a host must be built with the same
// CString as the library.
LOOMKIT_API CString GetStr(int id);
LOOMKIT_API int GetLangIndex();
LOOMKIT_API void Reloadlang();
LOOMKIT_API void SetDlgText(CWnd* dialog, int controlId, const wchar_t* text);
LOOMKIT_API CString GetCurrentLanguageString(bool displayName);
LOOMKIT_API CString GetDataStr(const wchar_t* name, int selector1, int selector2);
LOOMKIT_API CString GetDataEnglishStr(const wchar_t* name, int selector1, int selector2);
