// engine.cpp -- the menu engine's static state, the thread hook that finds popup menus as they
// are created (and, around the life of a popup the system may show again, the hook that sees it
// prepared again), and their installation and removal.
#include "loomkit/menus.h"

#include "menus/framework_route.h"
#include "menus/image_cache.h"
#include "menus/item_buffer.h"
#include "menus/popup_watch.h"
#include "menus/shadow.h"
#include "menus/window_props.h"
#include "menus/wnd_menu.h"

#include <framework/app.h>

#include <algorithm>
#include <vector>

namespace {
// The message the system sends to a popup-menu window while it prepares it again (Wine never does).
constexpr UINT kMenuPrepareMessage = 0x01E2;

// The popup windows the system hid, while they live.
std::vector<HWND> g_hiddenPopups;

bool IsPopupMenuWindow(HWND hwnd)
{
    wchar_t className[10] = L"";
    return ::GetClassNameW(hwnd, className, 10) && lstrcmpW(className, L"#32768") == 0;
}

// Subclasses a popup-menu window appearing while the foreground window is marked.
void TakePopup(HWND hwnd)
{
    if (!::GetPropW(::GetForegroundWindow(), menus::kMarkProperty) || !IsPopupMenuWindow(hwnd))
        return;
    CWndMenuXP* record = CWndMenuXP::Attach(hwnd);
    // A record whose window refused the subclass would outlive its window.
    if (!record->Subclass())
        delete record;
}

} // namespace

// The sent-message hook and the hidden popups it watches for.
struct SentMessageWatch {
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION) {
            const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
            if (sent->message == kMenuPrepareMessage || sent->message == WM_CREATE)
                TakePopup(sent->hwnd);
        }
        return ::CallNextHookEx(CMenuXP::ms_hSentMessageHook, code, wParam, lParam);
    }

    static void Watch(HWND popup)
    {
        if (std::find(g_hiddenPopups.begin(), g_hiddenPopups.end(), popup) == g_hiddenPopups.end())
            g_hiddenPopups.push_back(popup);
        if (!CMenuXP::ms_hSentMessageHook)
            CMenuXP::ms_hSentMessageHook = ::SetWindowsHookExW(
                WH_CALLWNDPROC, Hook, AfxGetStaticModuleState()->m_hCurrentInstanceHandle, ::GetCurrentThreadId());
    }

    static void Forget(HWND hwnd)
    {
        const auto found = std::find(g_hiddenPopups.begin(), g_hiddenPopups.end(), hwnd);
        if (found == g_hiddenPopups.end())
            return;
        g_hiddenPopups.erase(found);
        if (g_hiddenPopups.empty())
            Stop();
    }

    static void Stop()
    {
        g_hiddenPopups.clear();
        if (CMenuXP::ms_hSentMessageHook) {
            ::UnhookWindowsHookEx(CMenuXP::ms_hSentMessageHook);
            CMenuXP::ms_hSentMessageHook = nullptr;
        }
    }
};

void menus::WatchHiddenPopup(HWND popup) { SentMessageWatch::Watch(popup); }

CMap<int, int, CString, const CString&> CMenuXP::ms_sCaptions(10);
CMap<HMENU, HMENU, CString, const CString&> CMenuXP::ms_sSubMenuCaptions(10);
CMap<int, int, CImgDesc, const CImgDesc&> CMenuXP::ms_Images(10);
CMap<HMENU, HMENU, CImgDesc, const CImgDesc&> CMenuXP::ms_SubMenuImages(10);
CMap<HWND, HWND, CWndMenuXP*, CWndMenuXP*> CMenuXP::ms_WndMenus(10);
HHOOK CMenuXP::ms_hHook = nullptr;
HHOOK CMenuXP::ms_hSentMessageHook = nullptr;
UINT CMenuXP::ms_nHookRefs = 0;
CRect CMenuXP::ms_rcMRUMenuBarItem;
BYTE CMenuXP::ms_nDrawCount = 0;

void CMenuXP::InitializeHook()
{
    ++ms_nHookRefs;
    if (!ms_hHook) {
        // A hook called as windows are created, not for every message sent on the thread.
        ms_hHook = ::SetWindowsHookExW(WH_CBT, WindowsHook, AfxGetStaticModuleState()->m_hCurrentInstanceHandle,
                                       ::GetCurrentThreadId());
        // Framework windows then need not forward the menu messages themselves.
        menus::RegisterFrameworkRoute();
    }
}

void CMenuXP::UninitializeHook()
{
    if (ms_nHookRefs == 0 || --ms_nHookRefs != 0)
        return;
    // Each record puts its window's procedure back and leaves the map as it goes.
    while (POSITION position = ms_WndMenus.GetStartPosition()) {
        HWND hwnd;
        CWndMenuXP* record;
        ms_WndMenus.GetNextAssoc(position, hwnd, record);
        delete record;
    }
    if (ms_hHook) {
        ::UnhookWindowsHookEx(ms_hHook);
        ms_hHook = nullptr;
    }
    SentMessageWatch::Stop();
    menus::UnregisterFrameworkRoute();
    menus::ItemBuffer::Release();
    menus::ReleaseShadowSurfaces();
    menus::ReleaseImageCache();
}

LRESULT CALLBACK CMenuXP::WindowsHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND)
        TakePopup(reinterpret_cast<HWND>(wParam));
    else if (code == HCBT_DESTROYWND)
        SentMessageWatch::Forget(reinterpret_cast<HWND>(wParam));
    return ::CallNextHookEx(ms_hHook, code, wParam, lParam);
}

// A library unloaded while a host still has the hook installed would take the hook procedure and
// its popups' window procedures along: neither may be left behind pointing into it.
struct MenuEngineTeardown {
    ~MenuEngineTeardown()
    {
        if (CMenuXP::ms_nHookRefs) {
            CMenuXP::ms_nHookRefs = 1;
            CMenuXP::UninitializeHook();
        }
    }
};
static MenuEngineTeardown g_teardown; // defined after the maps, so destroyed before them
