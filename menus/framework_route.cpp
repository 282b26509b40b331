// framework_route.cpp -- the engine's answers to the menu messages framework windows leave to
// their default processing: a popup prepared once its owner's update handlers have run, items
// measured and drawn, mnemonics answered.
#include "menus/framework_route.h"

#include "loomkit/menus.h"

#include "menus/window_props.h"

#include <framework/menu_route.h>

namespace menus {

namespace {

unsigned g_hostCalls = 0;

class EngineRoute final : public fw::MenuMessageRoute {
public:
    void Register()
    {
        m_thread = ::GetCurrentThreadId();
        fw::SetMenuMessageRoute(this);
    }

    bool Answer(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // The engine's state belongs to the hook's thread.
        if (::GetCurrentThreadId() != m_thread)
            return false;
        // The engine's own calls are no host's.
        const unsigned hostCalls = g_hostCalls;
        const bool answered = Dispatch(wnd, message, wParam, lParam, result);
        g_hostCalls = hostCalls;
        return answered;
    }
    unsigned HostCalls() const override { return g_hostCalls; }

private:
    static bool Dispatch(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
    {
        switch (message) {
        case WM_INITMENUPOPUP: {
            // The system menu stays the system's (its mnemonics are no owner-drawn item's), and
            // popups get the look only under a marked foreground window, as the hook decides.
            const auto popup = reinterpret_cast<HMENU>(wParam);
            if (HIWORD(lParam) || !::GetPropW(::GetForegroundWindow(), kMarkProperty))
                return false;
            CMenuXP::SetXPLookNFeel(CWnd::FromHandle(wnd), popup, true, false);
            *result = 0;
            return true;
        }
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (measure->CtlType != ODT_MENU)
                return false;
            CMenuXP::OnMeasureItem(measure);
            *result = TRUE;
            return true;
        }
        case WM_DRAWITEM:
            *result = TRUE;
            return CMenuXP::OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam), wnd);
        case WM_MENUCHAR: {
            const auto menu = reinterpret_cast<HMENU>(lParam);
            if (!CMenuXP::IsOwnerDrawn(menu))
                return false;
            *result = CMenuXP::OnMenuChar(menu, LOWORD(wParam), HIWORD(wParam));
            return true;
        }
        default:
            return false;
        }
    }

    DWORD m_thread = 0;
};

EngineRoute g_route;

} // namespace

void RegisterFrameworkRoute() { g_route.Register(); }

void UnregisterFrameworkRoute() { fw::SetMenuMessageRoute(nullptr); }

void CountHostCall() { ++g_hostCalls; }

} // namespace menus
