// thread.cpp -- the message loop of a user-interface thread, its idle processing, and the
// thread object current on each thread.
#include "app/temporary_objects.h"

#include "framework/app.h"
#include "framework/wnd.h"

namespace {

thread_local CWinThread* t_runningThread = nullptr;
thread_local MSG t_lastPumped = {}; // AfxPumpMessage's message when no thread object runs
thread_local POINT t_lastCursor = {-1, -1}; // where the last mouse move of this thread was
thread_local UINT t_lastMouseMessage = 0;

// Makes a thread object the thread's for the length of its Run.
class RunningScope {
public:
    explicit RunningScope(CWinThread* thread) noexcept : m_previous(t_runningThread) { t_runningThread = thread; }
    ~RunningScope() { t_runningThread = m_previous; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    CWinThread* m_previous;
};

// The system's caret blink: no input, so it never restarts idle processing.
constexpr UINT kSystemTimer = 0x0118;

// WM_IDLEUPDATECMDUI is the framework's own message: it goes to the framework's windows only,
// never to a system control that might read the number otherwise.
void SendIdleUpdate(CWnd* wnd)
{
    wnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    wnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}

bool IsOwnedBy(HWND hwnd, HWND owner)
{
    for (HWND up = ::GetWindow(hwnd, GW_OWNER); up; up = ::GetWindow(up, GW_OWNER))
        if (up == owner)
            return true;
    return false;
}

// The visible top-level windows the main window owns (floating bars, modeless dialogs) update
// their items as the main window does.
BOOL CALLBACK UpdateOwnedWindow(HWND hwnd, LPARAM mainWindow)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd && ::IsWindowVisible(hwnd) && IsOwnedBy(hwnd, reinterpret_cast<HWND>(mainWindow)))
        SendIdleUpdate(wnd);
    return TRUE;
}

// Whether a message restarts idle processing; a mouse move counts once for each new place.
bool IsInput(const MSG& msg)
{
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        bool same = msg.message == t_lastMouseMessage && msg.pt.x == t_lastCursor.x && msg.pt.y == t_lastCursor.y;
        t_lastCursor = msg.pt;
        t_lastMouseMessage = msg.message;
        return !same;
    }
    return msg.message != WM_PAINT && msg.message != kSystemTimer;
}

} // namespace

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance() { return m_msgCur.message == WM_QUIT ? static_cast<int>(m_msgCur.wParam) : 0; }

int CWinThread::Run()
{
    RunningScope running(this);
    bool idle = true;
    LONG idleCount = 0;
    MSG waiting;
    for (;;) {
        while (idle && !::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    // 0 is WM_QUIT; -1 means the queue cannot be read, which ends the loop as well.
    if (::GetMessageW(&m_msgCur, nullptr, 0, 0) <= 0)
        return FALSE;
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg->hwnd)
        return FALSE; // a thread message has no window to ask
    if (CWnd::WalkPreTranslateTree(nullptr, pMsg))
        return TRUE;
    // Keys in a window of another top-level window still reach the main window's accelerators.
    CWnd* mainWnd = m_pMainWnd;
    if (mainWnd && mainWnd->m_hWnd && ::GetAncestor(pMsg->hwnd, GA_ROOT) != mainWnd->m_hWnd)
        return mainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWnd* mainWnd = m_pMainWnd;
        if (mainWnd && mainWnd->m_hWnd) {
            if (mainWnd->IsWindowVisible())
                SendIdleUpdate(mainWnd);
            ::EnumThreadWindows(::GetCurrentThreadId(), UpdateOwnedWindow, reinterpret_cast<LPARAM>(mainWnd->m_hWnd));
        }
        fw::detail::DeleteIdleTemporaries();
    }
    return lCount < 0;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) { return IsInput(*pMsg); }

BOOL AfxIsIdleMessage(MSG* pMsg)
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->IsIdleMessage(pMsg) : IsInput(*pMsg);
}

CWinThread* AfxGetThread() { return t_runningThread ? t_runningThread : AfxGetApp(); }

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->m_pMainWnd : nullptr;
}

BOOL AfxPumpMessage()
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PumpMessage();
    if (::GetMessageW(&t_lastPumped, nullptr, 0, 0) <= 0)
        return FALSE;
    if (!t_lastPumped.hwnd || !CWnd::WalkPreTranslateTree(nullptr, &t_lastPumped)) {
        ::TranslateMessage(&t_lastPumped);
        ::DispatchMessageW(&t_lastPumped);
    }
    return TRUE;
}

const MSG* AfxGetCurrentMessage()
{
    CWinThread* thread = AfxGetThread();
    return thread ? &thread->m_msgCur : &t_lastPumped;
}
