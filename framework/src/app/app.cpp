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

// The module whose image holds the object: an application object is a static object of the
// module it belongs to. Null for an object on the heap or the stack.
HMODULE ModuleHolding(const void* object) noexcept
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const wchar_t*>(object), &module))
        return nullptr;
    return module;
}

} // namespace

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName)
{
    // An executable's static objects are constructed after every DLL it links has started, so
    // no DLL start-up would claim this one: it is the executable's from now on.
    HMODULE executable = GetModuleHandleW(nullptr);
    if (ModuleHolding(this) == executable && !ProcessModuleState()->m_pCurrentWinApp) {
        ProcessModuleState()->m_pCurrentWinApp = this;
        m_hInstance = executable;
        return;
    }
    g_constructedApp = this;
}

CWinApp::~CWinApp()
{
    if (g_constructedApp == this)
        g_constructedApp = nullptr;
    if (ProcessModuleState()->m_pCurrentWinApp == this)
        ProcessModuleState()->m_pCurrentWinApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return CWinThread::ExitInstance(); }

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
