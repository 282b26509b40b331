// gui_host_app.cpp -- the application: its start (the language, the XP menus' hook, the main
// frame and its bars where they were left) and end, and the entry point.
#include "gui_host.h"
#include "resource.h"

#include <loomkit/barstate.h>
#include <loomkit/ini.h>
#include <loomkit/menus.h>
#include <loomkit/module.h>
#include <loomkit/string_tables.h>

CGuiHostApp theApp;

namespace {

constexpr char kSettings[] = "Settings", kThread[] = "Thread";

} // namespace

LANGID ResourceLanguageOf(int languageIndex)
{
    // lang.ini stores a Windows language identifier; none stored means English.
    return static_cast<LANGID>(languageIndex ? languageIndex : LK_LANGID_ENGLISH);
}

std::wstring CGuiHostApp::SettingsPath() const
{
    wchar_t path[MAX_PATH] = {};
    const std::wstring executable(path, ::GetModuleFileNameW(nullptr, path, MAX_PATH));
    return executable.substr(0, executable.rfind(L'\\') + 1) + L"gui_host.ini";
}

int LoadThreadSetting(const std::wstring& path)
{
    CINIFile ini;
    CINIValue value;
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES || !ini.Load(path.c_str()) ||
        !ini.SectionExists(kSettings) || !ini.SectionGoto(kSettings) || !ini.ValueExists(kThread) ||
        !ini.ValueGet(kThread, &value) || value.iType != INI_TYPE_INTEGER)
        return 0;
    return *static_cast<const int*>(value.pData);
}

bool SaveThreadSetting(const std::wstring& path, int thread)
{
    CINIFile ini;
    const bool exists = ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (exists ? !ini.Load(path.c_str()) : !ini.Create())
        return false;
    if (!ini.SectionExists(kSettings) && !ini.SectionAdd(kSettings))
        return false;
    CINIValue value(kThread, INI_TYPE_INTEGER, 1, INI_FORMAT_DECIMAL, &thread);
    return ini.SectionGoto(kSettings) && ini.ValueReplace(kThread, &value) && ini.SaveAs(path.c_str(), 0);
}

BOOL CGuiHostApp::InitInstance()
{
    // The language stored by the library (lang.ini in its data folder) is the host's too: the
    // host's menus, dialogs and strings, and the framework's texts, follow it.
    AfxSetResourceLanguage(ResourceLanguageOf(GetLangIndex()));
    CMenuXP::InitializeHook();
    m_hooked = true;
    m_thread = LoadThreadSetting(SettingsPath());

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN))
        return FALSE; // the frame has deleted itself; LoadFrame said why (OutputDebugStringW)
    m_pMainWnd = frame;
    frame->SetWindowPos(nullptr, 40, 40, 760, 520, SWP_NOZORDER | SWP_NOACTIVATE);
    // The bars where the user left them; the first run keeps the places OnCreate gave them.
    LoadBarState(*frame, SettingsPath().c_str(), kBarProfile);
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}

int CGuiHostApp::ExitInstance()
{
    if (m_hooked)
        CMenuXP::UninitializeHook();
    return CWinApp::ExitInstance();
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int show)
{
    return AfxWinMain(instance, previous, commandLine, show);
}
