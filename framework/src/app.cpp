// app.cpp -- application object, module states and the current-state switch.
#include "framework/app.h"

namespace {

AFX_MODULE_STATE* ProcessModuleState() noexcept
{
    static AFX_MODULE_STATE state = {GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), nullptr};
    return &state;
}

thread_local AFX_MODULE_STATE* t_currentState = nullptr;
CWinApp* g_constructedApp = nullptr;

} // namespace

CObject::~CObject() = default;

BOOL CWinThread::InitInstance() { return FALSE; }
int CWinThread::ExitInstance() { return 0; }

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName) { g_constructedApp = this; }

CWinApp::~CWinApp()
{
    if (g_constructedApp == this)
        g_constructedApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

AFX_MODULE_STATE* AfxGetModuleState()
{
    return t_currentState ? t_currentState : ProcessModuleState();
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) noexcept : m_pPrevState(t_currentState)
{
    t_currentState = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { t_currentState = m_pPrevState; }

namespace fw::detail {
CWinApp* TakeConstructedApp() noexcept
{
    CWinApp* app = g_constructedApp;
    g_constructedApp = nullptr;
    return app;
}
} // namespace fw::detail
