// wnd_menu.cpp -- CWndMenuXP records and the popup window procedure that resizes popup menus
// for their shadow and paints their frame.
#include "menus/wnd_menu.h"

#include "menus/popup_watch.h"
#include "menus/shadow.h"
#include "menus/shadow_geometry.h"
#include "menus/window_props.h"

#include "loomkit/xpui.h"

// Binds a popup-menu window to a record in CMenuXP::ms_WndMenus and filters its messages. Attach
// makes the record, Subclass swaps the window procedure and keeps the former one in a window
// property, and WindowProc finds both again from the handle alone. Sizing messages make room for
// the shadow, a screen copy is taken before the popup appears, and the paint messages lay the
// frame. Hiding or destroying the window deletes the record, which undoes the subclassing.
CWndMenuXP* CWndMenuXP::Attach(HWND hwnd)
{
    // The lookup inserts a null entry for an unknown window, and the reference lets the new record
    // land directly in that entry.
    CWndMenuXP*& record = CMenuXP::ms_WndMenus[hwnd];
    if (!record)
        record = new CWndMenuXP(hwnd);
    return record;
}

CWndMenuXP* CWndMenuXP::FromHandle(HWND hwnd)
{
    CWndMenuXP* record = nullptr;
    CMenuXP::ms_WndMenus.Lookup(hwnd, record);
    return record;
}

CWndMenuXP::~CWndMenuXP()
{
    // The saved procedure goes back only while ours is the window's own: one subclassed on top
    // of ours calls ours, which then passes every message on (see WindowProc), and putting the
    // saved one back would cut that procedure off.
    if (::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(WindowProc))
        if (HANDLE previous = ::RemovePropW(m_hWnd, menus::kOldProcProperty))
            ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    CMenuXP::ms_WndMenus.RemoveKey(m_hWnd);
}

bool CWndMenuXP::Subclass()
{
    if (::GetPropW(m_hWnd, menus::kOldProcProperty))
        return true;
    const LONG_PTR previous = ::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
    // The property is set before the procedure is swapped, because WindowProc reads it on every
    // message and falls back to DefWindowProcW without it.
    if (!previous || !::SetPropW(m_hWnd, menus::kOldProcProperty, reinterpret_cast<HANDLE>(previous)))
        return false;
    if (::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)))
        return true;
    ::RemovePropW(m_hWnd, menus::kOldProcProperty);
    return false;
}

LRESULT CALLBACK CWndMenuXP::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(::GetPropW(hwnd, menus::kOldProcProperty));
    if (!previous)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    CWndMenuXP* record = FromHandle(hwnd);
    if (!record) // left in the chain under a later procedure: the popup is the system's again
        return ::CallWindowProcW(previous, hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCCALCSIZE: {
        const LRESULT result = ::CallWindowProcW(previous, hwnd, message, wParam, lParam);
        if (!menus::SystemDrawsMenuShadow()) {
            RECT* client =
                wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
            client->right -= menus::kShadowWidth;
            client->bottom -= menus::kShadowWidth;
        }
        return result;
    }
    case WM_WINDOWPOSCHANGING:
        record->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_ERASEBKGND:
        if (!::IsWindowVisible(hwnd)) {
            RECT client;
            ::GetClientRect(hwnd, &client);
            const CPoint& at = record->m_ptPosition;
            record->KeepSnapshot(
                CopyScreenRect(CRect(at.x, at.y, at.x + client.right + 10, at.y + client.bottom + 10)));
        }
        break;
    case WM_NCPAINT:
        record->PaintOwnFrame();
        return 0;
    case WM_PAINT: {
        const LRESULT result = ::CallWindowProcW(previous, hwnd, message, wParam, lParam);
        record->RepaintFrameOverClient();
        return result;
    }
    case WM_PRINT: {
        const BYTE drawCount = CMenuXP::ms_nDrawCount;
        const LRESULT result = ::CallWindowProcW(previous, hwnd, message, wParam, lParam);
        record->PaintFrameInto(reinterpret_cast<HDC>(wParam), drawCount != CMenuXP::ms_nDrawCount);
        return result;
    }
    case WM_SHOWWINDOW:
        if (wParam)
            break;
        // Unsubclassed here; the window may be shown again, and is then subclassed again when it
        // is prepared.
        delete record;
        menus::WatchHiddenPopup(hwnd);
        break;
    case WM_NCDESTROY:
        delete record;
        break;
    default:
        break;
    }
    return ::CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

// Adjusts the request before the system applies it. A popup asked for at (100, 50) with size 200 x
// 100 becomes 204 x 104 at (100, 49), and the copied rectangle is then (100, 49, 304, 153).
void CWndMenuXP::OnWindowPosChanging(WINDOWPOS* pos)
{
    if (!(pos->flags & SWP_NOSIZE) && !menus::SystemDrawsMenuShadow()) {
        pos->cx += menus::kShadowWidth;
        pos->cy += menus::kShadowWidth;
    }
    if (!(pos->flags & SWP_NOMOVE)) {
        --pos->y;
        m_ptPosition = CPoint(pos->x, pos->y);
    }
    // Wine shows popups without erasing them first, so the screen underneath is copied here,
    // the last moment the popup is not on it.
    if ((pos->flags & SWP_SHOWWINDOW) && !::IsWindowVisible(m_hWnd)) {
        // Starts from the present rectangle, since the request may leave out the position or the
        // size; the parts it does carry are already adjusted above.
        CRect place;
        ::GetWindowRect(m_hWnd, &place);
        if (!(pos->flags & SWP_NOMOVE))
            place = CRect(CPoint(pos->x, pos->y), place.Size());
        if (!(pos->flags & SWP_NOSIZE))
            place = CRect(place.TopLeft(), CSize(pos->cx, pos->cy));
        KeepSnapshot(menus::CopyScreenShadowBand(place));
    }
}

void CWndMenuXP::KeepSnapshot(HBITMAP snapshot)
{
    m_bmpSnapshot.DeleteObject();
    m_bmpSnapshot.Attach(snapshot);
}
