// wndtree.cpp -- a window's relations: parents, owners, children and siblings, placement
// relative to them, and messages sent down the tree.
#include "window_style.h"

#include "framework/wnd.h"

namespace {

using fw::detail::IsChildWindow;

// A child's parent, a top-level window's owner.
HWND ParentOrOwner(HWND hwnd) { return IsChildWindow(hwnd) ? ::GetParent(hwnd) : ::GetWindow(hwnd, GW_OWNER); }

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

RECT WorkAreaOf(HWND hwnd)
{
    MONITORINFO monitor = {};
    // GetMonitorInfoW fails unless the size is set first.
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// The walks below go by handle: a window without an object gets no temporary one on the way.
HWND FindDescendant(HWND parent, int id, bool onlyPermanent)
{
    // Depth first: a child's whole subtree is searched before its next sibling, so with equal
    // identifiers a deeper window under the first child wins over the second child.
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // A match without a permanent object is passed over when one is required, but its own
        // children are still searched.
        if (::GetDlgCtrlID(child) == id && (!onlyPermanent || CWnd::FromHandlePermanent(child)))
            return child;
        if (HWND found = FindDescendant(child, id, onlyPermanent))
            return found;
    }
    return nullptr;
}

void SendToDescendants(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, bool deep, bool onlyPermanent)
{
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!onlyPermanent) {
            ::SendMessageW(child, message, wParam, lParam);
        } else if (CWnd* wnd = CWnd::FromHandlePermanent(child)) {
            // Goes straight to the object, whatever procedure the window has at the moment.
            AfxCallWndProc(wnd, child, message, wParam, lParam);
        }
        // Outside the test above, so that windows without an object are skipped but not their
        // descendants.
        if (deep)
            SendToDescendants(child, message, wParam, lParam, deep, onlyPermanent);
    }
}

} // namespace

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent)
{
    // Without a new parent the desktop becomes the parent. The result is the former parent.
    return FromHandle(::SetParent(m_hWnd, newParent ? newParent->m_hWnd : nullptr));
}

// The owner set with SetOwner comes first; it is kept only in this object and is separate from the
// system's GW_OWNER relation. SetOwner(nullptr) brings back the parent.
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

void CWnd::SetOwner(CWnd* owner) { m_hWndOwner = owner ? owner->m_hWnd : nullptr; }

CWnd* CWnd::GetTopLevelParent() const
{
    if (!m_hWnd)
        return nullptr;
    HWND top = m_hWnd;
    // Owners are followed as well as parents: a button in a dialog that a frame owns leads to the
    // dialog and then to the frame, which is the result.
    for (HWND up = ParentOrOwner(top); up; up = ParentOrOwner(top))
        top = up;
    return FromHandle(top);
}

CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const
{
    HWND found = FindDescendant(m_hWnd, id, onlyPermanent != FALSE);
    return found ? FromHandle(found) : nullptr;
}

// True for descendants at any depth, false for the window itself.
BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd && ::IsChild(m_hWnd, wnd->m_hWnd); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id)
{
    // Returns the former identifier.
    return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(id)));
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL onlyPermanent)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, deep != FALSE, onlyPermanent != FALSE);
}

void CWnd::CenterWindow(CWnd* alternate)
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    RECT area;   // where the window may go
    RECT centre; // what it is centred over
    // SetWindowPos takes a child's position in its parent's client coordinates, so all three
    // rectangles are brought into that system here; for a top-level window they stay in screen
    // coordinates.
    if (IsChildWindow(m_hWnd)) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&window), 2);
        centre = area;
        if (alternate && alternate->m_hWnd) {
            ::GetWindowRect(alternate->m_hWnd, &centre);
            ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&centre), 2);
        }
    } else {
        area = WorkAreaOf(m_hWnd);
        // An alternate given without a window leaves this null, and the window is centred in the
        // work area; its owner is not tried.
        HWND over = alternate ? alternate->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
        // An owner that cannot be seen is no place to centre over.
        if (over && ::IsWindowVisible(over) && !::IsIconic(over))
            ::GetWindowRect(over, &centre);
        else
            centre = area;
    }
    // For an area from 0 to 400, a window 100 wide goes to x = 150. One 500 wide starts at -50, is
    // moved to -100 to fit the right edge, and then to 0 by the left edge test, which therefore
    // has to come last.
    int x = centre.left + (Width(centre) - Width(window)) / 2;
    int y = centre.top + (Height(centre) - Height(window)) / 2;
    // Keep it inside the area, the top left corner first when it is too large.
    x = (x + Width(window) > area.right) ? area.right - Width(window) : x;
    y = (y + Height(window) > area.bottom) ? area.bottom - Height(window) : y;
    x = x < area.left ? area.left : x;
    y = y < area.top ? area.top : y;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
