// mdiframe.cpp -- the MDI frame: its client window, the Window menu, and commands routed to the
// active child first.
#include "framework/app.h"
#include "framework/cmdui.h"
#include "framework/fwres.h"
#include "framework/mdi.h"
#include "framework/menu.h"

namespace {

// The Window menu's commands and the client message each sends.
struct WindowCommand {
    UINT id;
    UINT message;
    WPARAM how;
};

const WindowCommand kWindowCommands[] = {
    {ID_WINDOW_ARRANGE, WM_MDIICONARRANGE, 0},
    {ID_WINDOW_CASCADE, WM_MDICASCADE, 0},
    {ID_WINDOW_TILE_HORZ, WM_MDITILE, MDITILE_HORIZONTAL},
    {ID_WINDOW_TILE_VERT, WM_MDITILE, MDITILE_VERTICAL},
};

bool HoldsWindowCommand(HMENU popup)
{
    for (const WindowCommand& command : kWindowCommands)
        if (::GetMenuState(popup, command.id, MF_BYCOMMAND) != static_cast<UINT>(-1))
            return true;
    return false;
}

} // namespace

const AFX_CMDMAP_ENTRY CMDIFrameWnd::commandEntries[] = {
    {ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd},
    {ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateMDIWindowCmd},
};
const AFX_CMDMAP CMDIFrameWnd::commandMap{&CFrameWnd::commandMap, CMDIFrameWnd::commandEntries};

int CMDIFrameWnd::OnCreate(CREATESTRUCTW* create)
{
    if (CFrameWnd::OnCreate(create) == -1)
        return -1;
    HMENU bar = ::GetMenu(m_hWnd);
    CMenu* windowMenu = bar ? CMenu::FromHandle(GetWindowMenuPopup(bar)) : nullptr;
    return CreateClient(create, windowMenu) ? 0 : -1;
}

BOOL CMDIFrameWnd::CreateClient(CREATESTRUCTW* create, CMenu* windowMenu)
{
    if (m_hWndMDIClient)
        return FALSE;
    CLIENTCREATESTRUCT client = {windowMenu ? windowMenu->GetSafeHmenu() : nullptr, AFX_IDM_FIRST_MDICHILD};
    // The children may have any style; the client scrolls when the frame asked for scroll bars.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES |
                  (create ? create->style & (WS_HSCROLL | WS_VSCROLL) : 0);
    m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr, style, 0, 0, 0, 0, m_hWnd,
                                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                        AfxGetInstanceHandle(), &client);
    if (!m_hWndMDIClient)
        return FALSE;
    // Beneath the bars, which it never covers.
    ::SetWindowPos(m_hWndMDIClient, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU menuBar)
{
    int count = ::GetMenuItemCount(menuBar);
    for (int i = 0; i < count; ++i)
        if (HMENU popup = ::GetSubMenu(menuBar, i); popup && HoldsWindowCommand(popup))
            return popup;
    return count >= 2 ? ::GetSubMenu(menuBar, count - 2) : nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    BOOL isMaximized = FALSE;
    HWND active = m_hWndMDIClient ? reinterpret_cast<HWND>(::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                                          reinterpret_cast<LPARAM>(&isMaximized)))
                                  : nullptr;
    auto* child = active ? dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(active)) : nullptr;
    if (maximized)
        *maximized = child ? isMaximized : FALSE;
    return child;
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    if (child)
        ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* child)
{
    if (child)
        ::SendMessageW(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* child)
{
    if (child)
        ::SendMessageW(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDINext() { ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, FALSE); }
void CMDIFrameWnd::MDIPrev() { ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, TRUE); }
void CMDIFrameWnd::MDICascade(int how) { ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, static_cast<WPARAM>(how), 0); }
void CMDIFrameWnd::MDITile(int how) { ::SendMessageW(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(how), 0); }
void CMDIFrameWnd::MDIIconArrange() { ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* frameMenu, CMenu* windowMenu)
{
    HMENU previous = reinterpret_cast<HMENU>(
        ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(frameMenu ? frameMenu->m_hMenu : nullptr),
                       reinterpret_cast<LPARAM>(windowMenu ? windowMenu->m_hMenu : nullptr)));
    DrawMenuBar(); // the client changes the bar but leaves drawing it to the frame
    return CMenu::FromHandle(previous);
}

void CMDIFrameWnd::ReplaceMenuBar(HMENU menuBar)
{
    if (!m_hWndMDIClient) {
        CFrameWnd::ReplaceMenuBar(menuBar);
        return;
    }
    HMENU previous = ::GetMenu(m_hWnd);
    ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menuBar),
                   reinterpret_cast<LPARAM>(GetWindowMenuPopup(menuBar)));
    DrawMenuBar();
    if (previous && previous != menuBar)
        ::DestroyMenu(previous);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child's handlers win; the child leaves the rest to this frame's own route.
    CMDIChildWnd* child = MDIGetActive();
    if (child && child != m_pRoutingChild) {
        CMDIChildWnd* outer = m_pRoutingChild;
        m_pRoutingChild = child;
        BOOL handled = child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        m_pRoutingChild = outer;
        if (handled)
            return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CFrameWnd::PreTranslateMessage(pMsg))
        return TRUE;
    bool keyDown = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    return keyDown && m_hWndMDIClient && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Before the client exists DefFrameProc acts as DefWindowProc does.
    return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT id)
{
    for (const WindowCommand& command : kWindowCommands) {
        if (command.id == id) {
            ::SendMessageW(m_hWndMDIClient, command.message, command.how, 0);
            return TRUE;
        }
    }
    return FALSE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* cmdUI) { cmdUI->Enable(MDIGetActive() != nullptr); }
