// app.h -- the user-interface thread, the application object and the module state.
// Classes in this file: CWinThread, CWinApp, AFX_MODULE_STATE, AFX_MAINTAIN_STATE2.
//
// CWinThread runs the message loop: each message is offered to PreTranslateMessage (the target
// window, each parent up to its top-level window, then the thread) before it is dispatched, and
// OnIdle runs whenever the queue has gone empty after a message that counts as input.
//
// Each module built on the framework has a module state naming its instance and resource
// handles and its application object. One state is current per thread; a regular DLL makes its
// own current (AFX_MANAGE_STATE) while it looks up its own resources. An application object
// defined in an executable belongs to the executable's state from its construction; one defined
// in a DLL is claimed by that DLL's start-up.
#pragma once

#include "framework/cmdtarget.h"

class CWnd;

class FW_API CWinThread : public CCmdTarget {
public:
    CWinThread() noexcept = default;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance(); // the exit code of WM_QUIT, once Run has seen it

    // The message loop, until WM_QUIT; answers ExitInstance(). While it runs, this object is
    // the thread's (AfxGetThread).
    virtual int Run();
    // Takes one message from the queue and dispatches it unless PreTranslateMessage took it;
    // FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // The thread's turn at a message before it is dispatched: the target window and its parents
    // up to the top-level window, then, for a window of another top-level window (a modeless
    // dialog, a floating bar), the main window. TRUE when one of them took it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Work while the queue is empty, lCount counting the calls since the last input. The first
    // call sends WM_IDLEUPDATECMDUI to the main window, its descendants and the visible windows
    // it owns, so that frames and bars update their items, then deletes the thread's temporary
    // objects (wnd.h). TRUE asks for another call.
    virtual BOOL OnIdle(LONG lCount);
    // FALSE for messages that change nothing a user sees (a mouse move to the same place, a
    // paint, the caret's blink): they do not restart idle processing.
    virtual BOOL IsIdleMessage(MSG* pMsg);

    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur = {}; // the message being pumped
};

class FW_API CWinApp : public CWinThread {
public:
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;   // TRUE
    int ExitInstance() override;    // the exit code, as CWinThread

    const wchar_t* m_pszAppName;
    HINSTANCE m_hInstance = nullptr;
    const wchar_t* m_lpCmdLine = L""; // as AfxWinMain was given it
    int m_nCmdShow = SW_SHOWDEFAULT;  // how the main window is to be shown first
};

// The whole of a GUI host's wWinMain (linked with -municode):
//     CMyApp theApp; // one object of a CWinApp class, at namespace scope
//     int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int show)
//     {
//         return AfxWinMain(instance, previous, commandLine, show);
//     }
// It keeps the command line and show state in the application object, runs its InitInstance
// (which makes the main window, m_pMainWnd) and then its message loop (Run) until WM_QUIT;
// closing the main window ends the loop. Answers Run's exit code, ExitInstance's; when
// InitInstance answers FALSE, it calls ExitInstance and answers 1. Without an application
// object it says so through OutputDebugStringW and answers 1.
FW_API int AfxWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int showCommand);

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    CWinApp* m_pCurrentWinApp;
};

// The state current on this thread; the host executable's until a module makes its own current.
FW_API AFX_MODULE_STATE* AfxGetModuleState();
FW_API HINSTANCE AfxGetInstanceHandle();
FW_API HINSTANCE AfxGetResourceHandle();
FW_API CWinApp* AfxGetApp();

// The thread object running its message loop on this thread, or else the current module's
// application object.
FW_API CWinThread* AfxGetThread();
// That thread's main window, or null.
FW_API CWnd* AfxGetMainWnd();
// One message through the current thread's PumpMessage, or through the window tree's
// PreTranslateMessage when there is no thread object; FALSE on WM_QUIT.
FW_API BOOL AfxPumpMessage();
// Through the current thread's IsIdleMessage, or its default when there is no thread object.
FW_API BOOL AfxIsIdleMessage(MSG* pMsg);
// The message AfxPumpMessage took last on this thread (WM_QUIT with its exit code after FALSE).
FW_API const MSG* AfxGetCurrentMessage();

// The state of the module this is linked into; provided by the DLL module part of the framework.
AFX_MODULE_STATE* AfxGetStaticModuleState();

// Makes a module state current for the lifetime of the object and restores the previous one.
class FW_API AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) noexcept;
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevState;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 afxManagedState_(state)

namespace fw::detail {
// The application object constructed last and not yet claimed by a module's start-up. Static
// construction of a DLL runs before its DllMain, which claims the object for its module state.
FW_API CWinApp* TakeConstructedApp() noexcept;
} // namespace fw::detail
