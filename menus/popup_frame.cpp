// popup_frame.cpp -- the frame of a subclassed popup menu: its dark outline, the 2-pixel inner
// ring, the seam under the opened menu-bar item and the drop shadow.
#include "menus/wnd_menu.h"

#include "menus/shadow.h"
#include "menus/shadow_geometry.h"
#include "xpui/palette.h"

#include <framework/dc.h>

namespace {

using menus::kShadowWidth;

// The whole window's context, released at the end of the scope.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : m_hwnd(hwnd), m_dc(::GetWindowDC(hwnd)) {}
    ~WindowDC()
    {
        if (m_dc)
            ::ReleaseDC(m_hwnd, m_dc);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};

// The window's size, as the rectangle (0, 0, width, height), and its screen position.
CRect WindowSize(HWND hwnd, CPoint* position = nullptr)
{
    CRect window;
    ::GetWindowRect(hwnd, &window);
    if (position)
        *position = window.TopLeft();
    window.OffsetRect(-window.left, -window.top);
    return window;
}

} // namespace

void CWndMenuXP::PaintOwnFrame()
{
    const CRect window = WindowSize(m_hWnd, &m_ptPosition);
    // The shadow darkens what it finds: painted once per size.
    if (window == m_rcLastPainted)
        return;
    m_rcLastPainted = window;
    WindowDC dc(m_hWnd);
    PaintFrame(dc, window.Size(), true);
    PaintShadow(dc, window.Size());
}

void CWndMenuXP::PaintFrameInto(HDC dc, bool itemsDrawn)
{
    m_rcLastPainted = WindowSize(m_hWnd);
    PaintFrame(dc, m_rcLastPainted.Size(), itemsDrawn);
    PaintShadow(dc, m_rcLastPainted.Size());
}

void CWndMenuXP::RepaintFrameOverClient()
{
    POINT clientOrigin = {0, 0};
    ::ClientToScreen(m_hWnd, &clientOrigin);
    CPoint position;
    const CRect window = WindowSize(m_hWnd, &position);
    if (position != clientOrigin)
        return;
    WindowDC dc(m_hWnd);
    PaintFrame(dc, window.Size(), true);
}

void CWndMenuXP::PaintFrame(HDC dc, CSize size, bool seam) const
{
    CBrushDC hollow(dc, XP_NOFILL);
    CPenDC pen(dc, ::GetSysColor(COLOR_3DDKSHADOW));
    CRect frame(0, 0, size.cx, size.cy);
    if (!menus::SystemDrawsMenuShadow())
        frame.DeflateRect(0, 0, kShadowWidth, kShadowWidth);
    ::Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    pen.SetColor(xpui::ShadeColour(xpui::Shade::MenuBackground));
    for (int ring = 0; ring < 2; ++ring) {
        frame.DeflateRect(1, 1);
        ::Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    }
    // A popup hanging from the opened menu-bar item (its top one pixel above the item's bottom)
    // opens its top edge where the two meet.
    const CRect& item = CMenuXP::ms_rcMRUMenuBarItem;
    if (seam && !item.IsRectEmpty() && item.bottom == m_ptPosition.y + 1) {
        pen.SetColor(xpui::ShadeColour(xpui::Shade::MenuSeam));
        ::MoveToEx(dc, item.left - m_ptPosition.x - 3, 0, nullptr);
        ::LineTo(dc, item.right - m_ptPosition.x - 5, 0);
    }
}

// From the snapshot of the screen under the popup when there is one that covers it: the band then
// shows what lies underneath, darkened, even where the system never put the screen's pixels into
// the window (Wine). Otherwise the window's own pixels are darkened where they are.
void CWndMenuXP::PaintShadow(HDC dc, CSize size) const
{
    if (menus::SystemDrawsMenuShadow())
        return;
    const int width = size.cx, height = size.cy;
    BITMAP snapshotSize = {};
    if (!m_bmpSnapshot.GetBitmap(&snapshotSize) || snapshotSize.bmWidth < width || snapshotSize.bmHeight < height) {
        menus::ShadePopupShadow(dc, dc, width, height);
        return;
    }
    CDCHandle target(dc);
    CDC snapshot;
    if (!snapshot.CreateCompatibleDC(&target)) {
        menus::ShadePopupShadow(dc, dc, width, height);
        return;
    }
    fw::SelectGuard selected(snapshot, m_bmpSnapshot);
    // The corners of the band that the shadow leaves light.
    ::BitBlt(dc, 0, height - kShadowWidth, 2 * kShadowWidth, kShadowWidth, snapshot, 0, height - kShadowWidth, SRCCOPY);
    ::BitBlt(dc, width - kShadowWidth, height - kShadowWidth, kShadowWidth, kShadowWidth, snapshot,
             width - kShadowWidth, height - kShadowWidth, SRCCOPY);
    ::BitBlt(dc, width - kShadowWidth, 0, kShadowWidth, 2 * kShadowWidth, snapshot, width - kShadowWidth, 0, SRCCOPY);
    menus::ShadePopupShadow(snapshot, dc, width, height);
}
