// dllmodule.cpp -- start-up and shutdown of a regular DLL built on the framework.
// Linked statically into the DLL: it holds the DLL's own module state and its DllMain, which
// runs the application object's InitInstance once the DLL's static objects are constructed.
// Thread notifications stay on: the statically linked C++ runtime destroys each thread's
// thread_local objects when it hears of the thread ending.
#include "framework/app.h"

namespace {
AFX_MODULE_STATE g_moduleState = {nullptr, nullptr, nullptr};
bool g_initialised = false;
} // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() { return &g_moduleState; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    CWinApp* app = g_moduleState.m_pCurrentWinApp;
    switch (reason) {
    case DLL_PROCESS_ATTACH: {
        g_moduleState.m_hCurrentInstanceHandle = instance;
        g_moduleState.m_hCurrentResourceHandle = instance;
        app = g_moduleState.m_pCurrentWinApp = fw::detail::TakeConstructedApp();
        if (!app)
            return TRUE;
        app->m_hInstance = instance;
        AFX_MANAGE_STATE(&g_moduleState);
        if (!app->InitInstance()) {
            app->ExitInstance();
            return FALSE;
        }
        g_initialised = true;
        return TRUE;
    }
    case DLL_PROCESS_DETACH:
        if (app && g_initialised) {
            AFX_MANAGE_STATE(&g_moduleState);
            app->ExitInstance();
            g_initialised = false;
        }
        return TRUE;
    default:
        return TRUE;
    }
}
