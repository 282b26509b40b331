// app.cpp -- CLoomkitApp, the library's one application object, which owns the language object.
#include "loomkit/module.h"

#include "module/the_app.h"

CLoomkitApp::CLoomkitApp() : CWinApp(nullptr), m_Language(L"lumostrings.txt") {}

CLoomkitApp::~CLoomkitApp() = default;

BOOL CLoomkitApp::InitInstance()
{
    if (!CWinApp::InitInstance())
        return FALSE;
    // A missing or empty table never fails the load: lookups then fall back to placeholders.
    m_Language.LoadLang();
    return TRUE;
}

CLoomkitApp theApp;
