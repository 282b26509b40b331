// winmain.cpp -- AfxWinMain: a GUI host's start, loop and end around its application object.
#include "framework/app.h"
#include "framework/wnd.h"

int AfxWinMain(HINSTANCE instance, HINSTANCE, wchar_t* commandLine, int showCommand)
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        ::OutputDebugStringW(L"loomfw: AfxWinMain: no application object (define one object of a CWinApp class at "
                             L"namespace scope in the executable)\n");
        return 1;
    }
    app->m_hInstance = instance;
    app->m_lpCmdLine = commandLine ? commandLine : L"";
    app->m_nCmdShow = showCommand;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->GetSafeHwnd()))
            app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}
