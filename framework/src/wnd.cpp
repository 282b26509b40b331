// wnd.cpp -- window objects, the handle maps and the thin window operations.
#include "framework/wnd.h"

#include <unordered_map>

namespace {

// Being a local static, the map is made on first use, so window objects with static lifetime can
// use it during start-up. It does not own the objects it points to.
std::unordered_map<HWND, CWnd*>& PermanentMap()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

std::unordered_map<HWND, CWnd*>& TemporaryMap()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

} // namespace

CWnd::~CWnd()
{
    // Only the permanent object of a window destroys it. A temporary one fails this test, because
    // FromHandle sets its handle without entering it in the permanent map.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        // The derived parts are gone already: the window's last messages reach only the
        // default handlers of this class.
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        // Tested again because DestroyWindow sends WM_NCDESTROY, whose handler normally detaches
        // the object and clears m_hWnd.
        if (m_hWnd)
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    // Looking up with find adds no entry, and a null handle is never found because Attach refuses
    // it.
    auto found = PermanentMap().find(hwnd);
    return found == PermanentMap().end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    // Permanent objects come first, so a caller gets the real derived object whenever there is
    // one.
    if (CWnd* permanent = FromHandlePermanent(hwnd))
        return permanent;
    // The index operator adds a null entry for a new handle, and the reference lets the new object
    // be stored without a second lookup. Later calls with the same handle return the same object.
    CWnd*& temporary = TemporaryMap()[hwnd];
    if (!temporary) {
        temporary = new CWnd;
        temporary->m_hWnd = hwnd;
    }
    return temporary;
}

BOOL CWnd::Attach(HWND hwnd)
{
    // An object holds one window at a time: it has to be detached before it can take another.
    if (!hwnd || m_hWnd)
        return FALSE;
    m_hWnd = hwnd;
    PermanentMap()[hwnd] = this;
    return TRUE;
}

// Ends the link without destroying the window, and returns null if there was none.
HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    if (hwnd)
        PermanentMap().erase(hwnd);
    m_hWnd = nullptr;
    return hwnd;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    HWND item = ::GetDlgItem(m_hWnd, id);
    return item ? FromHandle(item) : nullptr;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

void CWnd::SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }

void CWnd::GetWindowText(CString& text) const
{
    // The length leaves out the terminating null, while the call below counts it: for five
    // characters it is told 6. The reported length may exceed the real one, so ReleaseBuffer sets
    // the final length.
    int length = GetWindowTextLength();
    ::GetWindowTextW(m_hWnd, text.GetBuffer(length), length + 1);
    text.ReleaseBuffer();
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }

void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }

// A RECT is converted as two points, hence the count of 2.
void CWnd::ClientToScreen(RECT* rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2); }

void CWnd::ScreenToClient(RECT* rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2); }

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    // A null insertAfter is the same as HWND_TOP, so the window is raised unless flags contain
    // SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

// The result says whether the window was visible before, not whether the call succeeded.
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

// Marks the whole client area only; painting waits for the next WM_PAINT, which UpdateWindow sends
// at once.
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(const RECT* update, HRGN region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, update, region, flags);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returns before the message is handled, so whatever the parameters point to must live on
    // until then.
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
