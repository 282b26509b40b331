// winmain_host.cpp -- a program whose whole wWinMain is AfxWinMain, started by winmain_test.cpp.
// Its command line says what InitInstance does: "fail MARKER" answers FALSE; "quit N MARKER"
// makes a main window and posts WM_QUIT with N. ExitInstance writes the MARKER file (a path
// without blanks: it is the text after the last one).
#include <framework/app.h>
#include <framework/wnd.h>

#include <cwchar>
#include <string>

namespace {

class WinMainApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        wchar_t verb[16] = {};
        int code = 0;
        if (std::swscanf(m_lpCmdLine, L"%15ls %d", verb, &code) < 1)
            return FALSE;
        m_marker = std::wcsrchr(m_lpCmdLine, L' ') + 1;
        if (std::wcscmp(verb, L"quit") != 0)
            return FALSE;
        auto* window = new CWnd;
        if (!window->CreateEx(0, nullptr, L"winmain host", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0))
            return FALSE;
        m_pMainWnd = window;
        ::PostQuitMessage(code);
        return TRUE;
    }

    int ExitInstance() override
    {
        if (HANDLE marker = ::CreateFileW(m_marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            marker != INVALID_HANDLE_VALUE)
            ::CloseHandle(marker);
        return CWinApp::ExitInstance();
    }

private:
    std::wstring m_marker;
};

WinMainApp theApp;

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int show)
{
    return AfxWinMain(instance, previous, commandLine, show);
}
