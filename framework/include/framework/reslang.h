// reslang.h -- the language the framework takes a module's resources in.
//
// Strings (CString::LoadString, and with it every prompt, tip, indicator and title the
// framework shows), menus (CFrameWnd::LoadFrame, CMenu::LoadMenu) and dialog templates are
// looked up in the resource language first: in the resource module, then in the framework DLL,
// each in that language exactly and then in its primary language (SUBLANG_NEUTRAL); only then
// in whatever language the system picks, host before framework. A host's STRINGTABLE written
// under LANGUAGE LANG_FRENCH, SUBLANG_FRENCH therefore gives the French texts of its own
// identifiers and of the framework's (fwres.h) while the resource language is French.
#pragma once

#include "framework/fwdefs.h"

#define WM_RESOURCELANGUAGE 0x036F // sent to the thread's windows as the resource language changes

// Sets the resource language (a Windows language identifier, 1036 for French; 0, the start,
// stands for the user's interface language) and tells every frame window of this thread, which re-reads its title,
// menu bar, status bar indicators and prompt (CFrameWnd::OnResourceLanguageChanged).
FW_API void AfxSetResourceLanguage(LANGID language);
FW_API LANGID AfxGetResourceLanguage();

// The module's resource of that name and type in the resource language as above (the system's
// pick last); null when the module has none in any language.
FW_API HRSRC AfxFindResourceInLanguage(HINSTANCE module, const wchar_t* name, const wchar_t* type);
