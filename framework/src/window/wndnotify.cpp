// wndnotify.cpp -- commands and notifications: reflection to the sending control, routing
// through OnCmdMsg, and the walk of PreTranslateMessage up the window tree.
#include "current_message.h"
#include "window_style.h"

#include "framework/cmdui.h"
#include "framework/dc.h"
#include "framework/wnd.h"

namespace {

// Records what a command's update handler says about its enabled state, and nothing else.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(const wchar_t*) override {}

    BOOL enabled = TRUE;
};

} // namespace

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* wnd = child ? FromHandlePermanent(child) : nullptr;
    return wnd && wnd->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (fw::detail::IsCtlColorMessage(message)) {
        CDCHandle dc(reinterpret_cast<HDC>(wParam));
        HBRUSH brush = CtlColor(&dc, message - WM_CTLCOLORMSGBOX);
        if (!brush)
            return FALSE;
        if (pResult)
            *pResult = reinterpret_cast<LRESULT>(brush);
        return TRUE;
    }
    switch (message) {
    case WM_COMMAND:
        return OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr);
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT ignored = 0;
        AFX_NOTIFY notify = {pResult ? pResult : &ignored, header};
        return OnCmdMsg(0, MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    default:
        return FALSE;
    }
}

HBRUSH CWnd::CtlColor(CDC*, UINT) { return nullptr; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    if (control) {
        if (ReflectToChild(control, WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        if (id == 0)
            return FALSE;
    } else {
        if (id == 0)
            return FALSE;
        // A menu command or accelerator whose item shows disabled is not run, even if the menu
        // was opened before its state changed.
        EnabledProbe probe;
        probe.m_nID = id;
        OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &probe, nullptr);
        if (!probe.enabled)
            return TRUE;
        code = CN_COMMAND;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    HWND control = header->hwndFrom;
    if (control && ReflectToChild(control, WM_NOTIFY, header->idFrom, lParam, pResult))
        return TRUE;
    // Routed by the sender's own identifier: a tooltip's idFrom names a tool (sometimes by its
    // window handle), not a control of this window.
    UINT id = control ? static_cast<UINT>(::GetDlgCtrlID(control)) : static_cast<UINT>(header->idFrom);
    AFX_NOTIFY notify = {pResult, header};
    return OnCmdMsg(id, MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* pMsg)
{
    for (HWND hwnd = pMsg->hwnd; hwnd;) {
        CWnd* wnd = FromHandlePermanent(hwnd);
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        // GetParent of a top-level window is its owner, which is another window's business.
        if (hwnd == stop || !fw::detail::IsChildWindow(hwnd))
            break;
        hwnd = ::GetParent(hwnd);
    }
    return FALSE;
}
