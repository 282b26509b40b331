// engine.cpp -- the menu engine's static state, the thread hook that finds popup menus as they
// are created, and its installation and removal.
#include "loomkit/menus.h"

#include "menus/framework_route.h"
#include "menus/window_props.h"
#include "menus/wnd_menu.h"

#include <framework/app.h>

namespace {
// The message the system sends to a popup-menu window while it prepares it (Wine never does).
constexpr UINT kMenuPrepareMessage = 0x01E2;

bool IsPopupMenuWindow(HWND hwnd)
{
    wchar_t className[10] = L"";
    return ::GetClassNameW(hwnd, className, 10) && lstrcmpW(className, L"#32768") == 0;
}
} // namespace

CMap<int, int, CString, const CString&> CMenuXP::ms_sCaptions(10);
CMap<HMENU, HMENU, CString, const CString&> CMenuXP::ms_sSubMenuCaptions(10);
CMap<int, int, CImgDesc, const CImgDesc&> CMenuXP::ms_Images(10);
CMap<HMENU, HMENU, CImgDesc, const CImgDesc&> CMenuXP::ms_SubMenuImages(10);
CMap<HWND, HWND, CWndMenuXP*, CWndMenuXP*> CMenuXP::ms_WndMenus(10);
HHOOK CMenuXP::ms_hHook = nullptr;
UINT CMenuXP::ms_nHookRefs = 0;
CRect CMenuXP::ms_rcMRUMenuBarItem;
BYTE CMenuXP::ms_nDrawCount = 0;

void CMenuXP::InitializeHook()
{
    ++ms_nHookRefs;
    if (!ms_hHook) {
        ms_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, WindowsHook, AfxGetStaticModuleState()->m_hCurrentInstanceHandle,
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
    menus::UnregisterFrameworkRoute();
}

LRESULT CALLBACK CMenuXP::WindowsHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if ((sent->message == WM_CREATE || sent->message == kMenuPrepareMessage) &&
            ::GetPropW(::GetForegroundWindow(), menus::kMarkProperty) && IsPopupMenuWindow(sent->hwnd)) {
            CWndMenuXP* record = CWndMenuXP::Attach(sent->hwnd);
            // A record whose window refused the subclass would outlive its window.
            if (!record->Subclass())
                delete record;
        }
    }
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
