// mdichild.cpp -- MDI child frames: created and destroyed through the MDI client, commands
// routed from the child to its MDI frame.
#include "window/classes.h"
#include "window/creation_scope.h"

#include "framework/app.h"
#include "framework/mdi.h"

namespace {

const wchar_t kChildClass[] = L"LoomMDIChildWnd";

} // namespace

BOOL CMDIChildWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                          CMDIFrameWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    if (!parent)
        parent = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!className && fw::detail::RegisterFrameworkClass(kChildClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                         COLOR_WINDOW))
        className = kChildClass;
    // As every creation does, a failure ends in PostNcDestroy.
    if (!parent || !parent->m_hWndMDIClient || !className) {
        PostNcDestroy();
        return FALSE;
    }
    const bool systemPlaces = CRect(rect) == rectDefault;
    CREATESTRUCTW cs = {};
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style | WS_CHILD;
    cs.x = systemPlaces ? CW_USEDEFAULT : rect.left;
    cs.y = systemPlaces ? CW_USEDEFAULT : rect.top;
    cs.cx = systemPlaces ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = systemPlaces ? CW_USEDEFAULT : rect.bottom - rect.top;
    cs.hwndParent = parent->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    MDICREATESTRUCTW mdi = {cs.lpszClass, cs.lpszName, cs.hInstance, cs.x, cs.y, cs.cx, cs.cy, static_cast<DWORD>(cs.style), 0};
    fw::detail::CreationScope scope(this);
    if (!scope.Hooked()) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hwnd = reinterpret_cast<HWND>(
        ::SendMessageW(parent->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mdi)));
    if (hwnd)
        return TRUE;
    AfterFailedCreate(this, scope.Attached());
    return FALSE;
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent)
{
    if (!Create(nullptr, LoadFrameTitle(resourceId), style, rectDefault, dynamic_cast<CMDIFrameWnd*>(parent)))
        return FALSE;
    LoadAcceleratorsAndIcons(resourceId);
    return TRUE;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    HWND hwnd = m_hWnd;
    HWND client = hwnd ? ::GetParent(hwnd) : nullptr;
    if (!client)
        return CFrameWnd::DestroyWindow();
    MDIDestroy(); // this object may be gone from here on
    return !::IsWindow(hwnd);
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND client = ::GetParent(m_hWnd);
    return client ? dynamic_cast<CMDIFrameWnd*>(FromHandlePermanent(::GetParent(client))) : nullptr;
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Its own handlers; then, unless the frame is asking (it goes on by itself), the frame's
    // route past its children: the frame's table, then the application's.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!frame || frame->m_pRoutingChild == this)
        return FALSE;
    return frame->CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // The command then arrives at the frame, which asks the active child first.
    CMDIFrameWnd* frame = GetMDIFrame();
    bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    return key && frame && m_hAccelTable && ::TranslateAcceleratorW(frame->m_hWnd, m_hAccelTable, pMsg);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}
