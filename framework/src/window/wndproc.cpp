// wndproc.cpp -- message decoding: the framework's window procedure and CWnd::WindowProc.
//
// Every message's parameters are unpacked here, once, into the arguments of the On... handlers
// (the packing is the one mingw-w64's windowsx.h documents per message). A handler without a
// result answers what Default() answered if it passed the message on, and the message's
// "handled" value otherwise.
#include "current_message.h"
#include "menu_route_check.h"
#include "app/temporary_objects.h"

#include "framework/dc.h"
#include "framework/menu.h"
#include "framework/wnd.h"
#include "framework/wndclass.h"

namespace {

// Signed coordinates from a mouse message.
CPoint PointFrom(LPARAM lParam)
{
    // The casts to short keep the sign, because points can lie left of or above the origin on a
    // second monitor or while the mouse is captured. An lParam of 0xFFF60014 gives x = 0x0014 = 20
    // and y = 0xFFF6 = -10; without the casts y would be 65526.
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// The overloads are told apart by WPARAM being unsigned and LPARAM signed, so hand over the
// message parameter itself; a LOWORD of it would fit both equally well and not compile.
CWnd* WndFrom(WPARAM wParam) { return CWnd::FromHandle(reinterpret_cast<HWND>(wParam)); }
CWnd* WndFrom(LPARAM lParam) { return CWnd::FromHandle(reinterpret_cast<HWND>(lParam)); }
CMenu* MenuFrom(WPARAM wParam) { return CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)); }
CMenu* MenuFrom(LPARAM lParam) { return CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)); }
UINT Key(WPARAM wParam) { return static_cast<UINT>(wParam); }
UINT Repeat(LPARAM lParam) { return LOWORD(lParam); }
// The scan code is in the low byte and the state bits are above it. For lParam 0xC01E0001, Repeat
// gives 1 and this gives 0xC01E: scan code 0x1E, with the top bit marking a release.
UINT KeyFlags(LPARAM lParam) { return HIWORD(lParam); }
UINT Flags(WPARAM wParam) { return static_cast<UINT>(wParam); }

template <class T>
T* As(LPARAM lParam)
{
    // Nothing checks the type: it follows from the message alone, so each case must name the
    // structure that its message carries.
    return reinterpret_cast<T*>(lParam);
}

} // namespace

// Being noexcept, this ends the process if a handler's exception gets this far, rather than
// letting it unwind through the system code that called the procedure.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    // Only a permanent object takes messages. A window without one gets the system's default
    // treatment, and no temporary object is made for it.
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    fw::detail::MessageScope scope;
    return wnd->WindowProc(message, wParam, lParam);
}

// Delivers a message to an object directly, without going through the window's current procedure;
// SendToDescendants uses it for windows that have permanent objects. An exception from a handler
// reaches the caller here, unlike in AfxWndProc.
LRESULT AfxCallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WindowProc works on m_hWnd, not on hwnd, so an object that has been detached or holds
    // another window must not get this message; the answer is then 0.
    if (!wnd || wnd->m_hWnd != hwnd)
        return 0;
    fw::detail::MessageScope scope;
    return wnd->WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Must exist before any handler runs: Default() and the dispatch functions below find it
    // through Innermost(). It is given the packed parameters, so a handler that changes its own
    // arguments does not change what Default() passes on.
    fw::detail::CurrentMessage current(m_hWnd, message, wParam, lParam);
    switch (message) {
    // Creation and destruction.
    case WM_NCCREATE:
        // Returned as it is, because FALSE here makes the creation fail.
        return OnNcCreate(As<CREATESTRUCTW>(lParam));
    case WM_CREATE:
        // The handler's number decides: -1 destroys the window and makes the creation call fail, 0
        // lets it go on.
        return OnCreate(As<CREATESTRUCTW>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return current.Answer(0);
    case WM_NCDESTROY:
        OnNcDestroy();
        // A fixed 0 rather than current.Answer: OnNcDestroy has passed the message on itself and
        // then detached the object, so m_hWnd is no longer set here.
        return 0;
    case WM_CLOSE:
        OnClose();
        return current.Answer(0);

    // Painting and the non-client area.
    case WM_PAINT:
        OnPaint();
        return current.Answer(0);
    case WM_ERASEBKGND: {
        CDCHandle dc(reinterpret_cast<HDC>(wParam));
        // Non-zero tells the system that the background is done; after 0 the next BeginPaint
        // reports that it still needs erasing.
        return OnEraseBkgnd(&dc);
    }
    case WM_NCPAINT:
        OnNcPaint();
        return current.Answer(0);
    case WM_NCCALCSIZE:
        // lParam points to NCCALCSIZE_PARAMS only when wParam is TRUE. When it is FALSE there is a
        // single RECT, which coincides with rgrc[0], so a handler must then touch nothing but that
        // first rectangle.
        OnNcCalcSize(static_cast<BOOL>(wParam), As<NCCALCSIZE_PARAMS>(lParam));
        return current.Answer(0);
    case WM_NCHITTEST:
        // The point is in screen coordinates. Hit codes may be negative, such as HTTRANSPARENT
        // (-1), so the result goes back as a signed number.
        return OnNcHitTest(PointFrom(lParam));
    case WM_NCACTIVATE:
        // When the window is being deactivated, FALSE from the handler prevents the change; TRUE
        // lets it proceed.
        return OnNcActivate(static_cast<BOOL>(wParam));
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        return current.Answer(0);
    case WM_SETTINGCHANGE:
        // The section name may be null, so a handler has to test it before comparing.
        OnSettingChange(Flags(wParam), As<const wchar_t>(lParam));
        return current.Answer(0);

    // Size, position and state.
    case WM_SIZE:
        // Width and height stay unsigned, unlike the position in WM_MOVE, where a word of 0xFFF8
        // has to be read as -8.
        OnSize(Flags(wParam), LOWORD(lParam), HIWORD(lParam));
        return current.Answer(0);
    case WM_MOVE:
        OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return current.Answer(0);
    case WM_WINDOWPOSCHANGING:
        // The structure is the system's own: what the handler writes into it changes the coming
        // move, size or z-order.
        OnWindowPosChanging(As<WINDOWPOS>(lParam));
        return current.Answer(0);
    case WM_WINDOWPOSCHANGED:
        // The default procedure sends WM_SIZE and WM_MOVE from this message, so a handler that
        // does not call Default() also keeps OnSize and OnMove from being called for the change.
        OnWindowPosChanged(As<WINDOWPOS>(lParam));
        return current.Answer(0);
    case WM_GETMINMAXINFO:
        // The limits go back through the structure, not through the result. This message can come
        // before WM_NCCREATE, so a handler must not count on anything that OnCreate sets up.
        OnGetMinMaxInfo(As<MINMAXINFO>(lParam));
        return current.Answer(0);
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        return current.Answer(0);
    case WM_ENABLE:
        OnEnable(static_cast<BOOL>(wParam));
        return current.Answer(0);
    case WM_ACTIVATE:
        // The low word is the activation state; the high word is non-zero while the window is
        // minimized.
        OnActivate(LOWORD(wParam), WndFrom(lParam), HIWORD(wParam) != 0);
        return current.Answer(0);
    case WM_ACTIVATEAPP:
        OnActivateApp(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));
        return current.Answer(0);
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(WndFrom(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_SETFOCUS:
        OnSetFocus(WndFrom(wParam));
        return current.Answer(0);
    case WM_KILLFOCUS:
        OnKillFocus(WndFrom(wParam));
        return current.Answer(0);
    case WM_CANCELMODE:
        OnCancelMode();
        return current.Answer(0);
    case WM_CAPTURECHANGED:
        OnCaptureChanged(WndFrom(lParam));
        return current.Answer(0);
    case WM_TIMER:
        // The timer identifier keeps its full pointer width, since it may be larger than a UINT in
        // a 64-bit build.
        OnTimer(wParam);
        return current.Answer(0);
    case WM_IDLEUPDATECMDUI:
        return OnIdleUpdateCmdUI(wParam, lParam);

    // Keyboard.
    case WM_GETDLGCODE:
        return OnGetDlgCode();
    case WM_KEYDOWN:
        OnKeyDown(Key(wParam), Repeat(lParam), KeyFlags(lParam));
        return current.Answer(0);
    case WM_KEYUP:
        OnKeyUp(Key(wParam), Repeat(lParam), KeyFlags(lParam));
        return current.Answer(0);
    case WM_CHAR:
        OnChar(Key(wParam), Repeat(lParam), KeyFlags(lParam));
        return current.Answer(0);
    case WM_SYSKEYDOWN:
        OnSysKeyDown(Key(wParam), Repeat(lParam), KeyFlags(lParam));
        return current.Answer(0);
    case WM_SYSKEYUP:
        OnSysKeyUp(Key(wParam), Repeat(lParam), KeyFlags(lParam));
        return current.Answer(0);
    case WM_SYSCHAR:
        OnSysChar(Key(wParam), Repeat(lParam), KeyFlags(lParam));
        return current.Answer(0);
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command itself, and they are not removed here.
        // A handler compares after masking with 0xFFF0: 0xF012 then becomes 0xF010, SC_MOVE.
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return current.Answer(0);

    // Mouse.
    case WM_SETCURSOR:
        // lParam is no point here: its low word is the hit code and its high word the mouse
        // message that led to this one. TRUE ends the search for a cursor.
        return OnSetCursor(WndFrom(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_MOUSEMOVE:
        OnMouseMove(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_LBUTTONDOWN:
        OnLButtonDown(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_LBUTTONUP:
        OnLButtonUp(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_RBUTTONDOWN:
        OnRButtonDown(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_RBUTTONUP:
        OnRButtonUp(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_MBUTTONDOWN:
        OnMButtonDown(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_MBUTTONUP:
        OnMButtonUp(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_MOUSEWHEEL:
        // The wheel distance is signed: a high word of 0xFF88 is -120, one notch towards the user.
        // The point is in screen coordinates, whereas the button messages above give client
        // coordinates.
        return OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), PointFrom(lParam));
    case WM_MOUSEHOVER:
        OnMouseHover(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return current.Answer(0);
    case WM_NCMOUSEMOVE:
        // In the non-client messages wParam is the hit code, not the key flags, and the point is
        // in screen coordinates.
        OnNcMouseMove(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_NCLBUTTONUP:
        OnNcLButtonUp(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_NCLBUTTONDBLCLK:
        OnNcLButtonDblClk(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_NCRBUTTONDOWN:
        OnNcRButtonDown(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_NCRBUTTONUP:
        OnNcRButtonUp(Flags(wParam), PointFrom(lParam));
        return current.Answer(0);
    case WM_CONTEXTMENU:
        // A menu asked for by keyboard comes with lParam -1. Both words are then 0xFFFF and the
        // handler sees the point (-1, -1), for which it has to choose a place itself.
        OnContextMenu(WndFrom(wParam), PointFrom(lParam));
        return current.Answer(0);

    // Menus.
    case WM_INITMENU:
        OnInitMenu(MenuFrom(wParam));
        return current.Answer(0);
    case WM_INITMENUPOPUP: {
        const fw::detail::MenuRouteCheck route(current);
        // The low word is the position of the item that opens the popup; the high word is non-zero
        // for the window menu.
        OnInitMenuPopup(MenuFrom(wParam), LOWORD(lParam), HIWORD(lParam) != 0);
        LRESULT prepared = 0;
        route.AnswerIfLeft(&prepared);
        return current.Answer(0);
    }
    case WM_MENUSELECT:
        // The menu stays a bare handle. When a menu closes, the flags are 0xFFFF and the handle is
        // null.
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return current.Answer(0);
    case WM_MENUCHAR: {
        const fw::detail::MenuRouteCheck route(current);
        // The result is packed: the action to take in the high word, the item's position in the
        // low word.
        return OnMenuChar(LOWORD(wParam), HIWORD(wParam), MenuFrom(lParam));
    }
    case WM_ENTERMENULOOP:
        OnEnterMenuLoop(static_cast<BOOL>(wParam));
        return current.Answer(0);
    case WM_EXITMENULOOP:
        OnExitMenuLoop(static_cast<BOOL>(wParam));
        return current.Answer(0);
    case WM_ENTERIDLE:
        OnEnterIdle(static_cast<UINT>(wParam), WndFrom(lParam));
        return current.Answer(0);
    case WM_MDIACTIVATE:
        // lParam names the child being activated and wParam the one being deactivated. Both get
        // the message, so comparing lParam with m_hWnd tells this window which of the two it is.
        OnMDIActivate(reinterpret_cast<HWND>(lParam) == m_hWnd, WndFrom(lParam), WndFrom(wParam));
        return current.Answer(0);

    // Notifications from children, offered to the child first.
    case WM_COMMAND:
        // Non-zero when handled, so that a sender can tell whether its command was taken (a
        // toolbar asks so for the command of a drop-down button).
        if (OnCommand(wParam, lParam))
            return 1;
        return DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        // Whether the notification was handled is kept apart from its result, because 0 can be a
        // real answer; result counts only when OnNotify returns non-zero.
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
        return DispatchOwnerDraw(message, wParam, lParam);

    case WM_SETFONT:
        // Only the low word carries the redraw flag.
        OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
        return current.Answer(0);
    default:
        // The colour messages are a range rather than single cases, so they are tested before the
        // rest go to the default procedure.
        if (fw::detail::IsCtlColorMessage(message))
            return DispatchCtlColor(message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DispatchOwnerDraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This is the record WindowProc has just made, so the function relies on being called from
    // there, while that message is still the innermost one.
    fw::detail::CurrentMessage& current = fw::detail::CurrentMessage::Innermost();
    LRESULT result = TRUE;
    const int idCtl = static_cast<int>(wParam);
    switch (message) {
    case WM_DRAWITEM: {
        auto* draw = As<DRAWITEMSTRUCT>(lParam);
        // For a menu item hwndItem holds a menu handle, not a window, so it must not be offered to
        // a child. When a child takes the message, the answer is TRUE whatever it left in result.
        if (draw->CtlType != ODT_MENU && ReflectToChild(draw->hwndItem, message, wParam, lParam, &result))
            return TRUE;
        const fw::detail::MenuRouteCheck route(current);
        OnDrawItem(idCtl, draw);
        return current.Answer(TRUE);
    }
    case WM_MEASUREITEM: {
        // The structure names no window: the control is found by its identifier.
        auto* measure = As<MEASUREITEMSTRUCT>(lParam);
        if (measure->CtlType != ODT_MENU &&
            ReflectToChild(::GetDlgItem(m_hWnd, static_cast<int>(measure->CtlID)), message, wParam, lParam, &result))
            return TRUE;
        const fw::detail::MenuRouteCheck route(current);
        OnMeasureItem(idCtl, measure);
        return current.Answer(TRUE);
    }
    case WM_COMPAREITEM: {
        auto* compare = As<COMPAREITEMSTRUCT>(lParam);
        // The answer is a sort order (-1, 0 or 1), not a handled flag. The TRUE set above would
        // mean that the first item sorts after the second, so result starts again from "equal",
        // and the child's own value is returned.
        result = 0;
        if (ReflectToChild(compare->hwndItem, message, wParam, lParam, &result))
            return result;
        return OnCompareItem(idCtl, compare);
    }
    // This stands for WM_DELETEITEM, the one message left of the four that WindowProc sends here.
    // Another message added there needs its own case, or its lParam would be read as a
    // DELETEITEMSTRUCT.
    default: {
        auto* item = As<DELETEITEMSTRUCT>(lParam);
        if (ReflectToChild(item->hwndItem, message, wParam, lParam, &result))
            return TRUE;
        OnDeleteItem(idCtl, item);
        return current.Answer(TRUE);
    }
    }
}

LRESULT CWnd::DispatchCtlColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND child = reinterpret_cast<HWND>(lParam);
    // A dialog asks itself for its own background: that is no child's to answer.
    if (child != m_hWnd) {
        // A child that handles the message puts its brush handle in result, and this window's
        // OnCtlColor is then not asked.
        LRESULT result = 0;
        if (ReflectToChild(child, message, wParam, lParam, &result))
            return result;
    }
    CDCHandle dc(reinterpret_cast<HDC>(wParam));
    // The seven messages are consecutive, so the difference is the control type from 0 to 6:
    // WM_CTLCOLORMSGBOX gives 0 and WM_CTLCOLORSTATIC gives 6. The brush handle itself is the
    // message's answer.
    return reinterpret_cast<LRESULT>(OnCtlColor(&dc, FromHandle(child), message - WM_CTLCOLORMSGBOX));
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window has its former procedure here, which must get what the object leaves
    // alone, or a system control would stop working. CallWindowProcW is needed because the stored
    // value may be a special handle rather than a plain function address.
    if (m_pfnSuper)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    fw::detail::CurrentMessage& current = fw::detail::CurrentMessage::Innermost();
    // Only the window handling the innermost message may pass it on: another object (or a
    // call outside any message) would hand that window's message to its own procedure.
    if (!m_hWnd || current.hwnd != m_hWnd)
        return 0;
    // Defaulted is given the answer so that current.Answer in WindowProc can return it for
    // handlers that have no result of their own.
    return current.Defaulted(DefWindowProc(current.message, current.wParam, current.lParam));
}
