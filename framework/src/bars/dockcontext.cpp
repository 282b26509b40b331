// dockcontext.cpp -- dragging a bar: the mouse loop, the outline and where the bar lands.
#include "framework/dockcontext.h"
#include "framework/dc.h"
#include "framework/dockbar.h"
#include "framework/frame.h"
#include "framework/miniframe.h"

#include <algorithm>

namespace {

constexpr int kDockOutline = 1;  // the outline of a place to dock
constexpr int kFloatOutline = 3; // of a floating frame

// Inverts a frame of the given thickness through a half-tone pattern, so that drawing it
// twice leaves the screen as it was.
void InvertOutline(const CRect& rect, int thickness)
{
    static const WORD kHalftone[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    CBitmap pattern;
    pattern.Attach(::CreateBitmap(8, 8, 1, 1, kHalftone));
    CBrush brush;
    brush.Attach(::CreatePatternBrush(pattern));
    CClientDC screen(nullptr);
    fw::SelectGuard selected(screen, brush);
    const int width = rect.Width(), height = rect.Height();
    ::PatBlt(screen, rect.left, rect.top, width, thickness, PATINVERT);
    ::PatBlt(screen, rect.left, rect.bottom - thickness, width, thickness, PATINVERT);
    ::PatBlt(screen, rect.left, rect.top + thickness, thickness, height - 2 * thickness, PATINVERT);
    ::PatBlt(screen, rect.right - thickness, rect.top + thickness, thickness, height - 2 * thickness, PATINVERT);
}

// A mouse message's point on the screen.
CPoint ScreenPoint(const MSG& msg)
{
    POINT point = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    ::ClientToScreen(msg.hwnd, &point);
    return point;
}

} // namespace

CSize CDockContext::SizeFor(DWORD mode, bool floating) const
{
    // The gripper comes and goes with docking: measure the bar as it would be there.
    const DWORD style = m_pBar->m_dwStyle;
    m_pBar->m_dwStyle = floating ? style | CBRS_FLOATING : style & ~CBRS_FLOATING;
    const CSize size = m_pBar->CalcDynamicLayout(-1, mode);
    m_pBar->m_dwStyle = style;
    return size;
}

void CDockContext::StartDrag(CPoint point)
{
    m_pDockSite = m_pBar->GetDockingFrame();
    if (!m_pDockSite || m_bDragging)
        return;
    // The window that moves: the bar, or a floating bar's small frame.
    CRect grabbed;
    CWnd* floatingFrame = m_pBar->IsFloating() ? m_pBar->GetParentFrame() : nullptr;
    (floatingFrame ? static_cast<CWnd*>(floatingFrame) : m_pBar)->GetWindowRect(&grabbed);
    const CPoint offset(point.x - grabbed.left, point.y - grabbed.top);
    // Each outline keeps the cursor where it holds the window, as far as the outline reaches.
    auto underCursor = [&](CSize size) {
        return CRect(CPoint(point.x - std::min<LONG>(offset.x, size.cx - 1),
                            point.y - std::min<LONG>(offset.y, size.cy - 1)),
                     size);
    };
    m_rectDragHorz = underCursor(SizeFor(LM_HORZ | LM_HORZDOCK, false));
    m_rectDragVert = underCursor(SizeFor(LM_VERTDOCK, false));
    m_rectFrameDragHorz =
        floatingFrame ? grabbed
                      : underCursor(CMiniDockFrameWnd::WindowSizeFor(SizeFor(LM_HORZ | LM_MRUWIDTH, true),
                                                                     (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0));
    m_ptLast = point;
    m_bDragging = TRUE;
    m_bForceFrame = ::GetKeyState(VK_CONTROL) < 0;
    m_nShownThickness = 0;
    DrawOutline();
    Track();
}

void CDockContext::Track()
{
    const HWND capture = m_pBar->m_hWnd;
    ::SetCapture(capture);
    while (m_bDragging) {
        MSG msg;
        if (::GetCapture() != capture) {
            CancelDrag();
            break;
        }
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam)); // the loop above us ends too
            CancelDrag(); // -1: the queue cannot be read, and msg holds nothing
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE:
            Move(ScreenPoint(msg));
            break;
        case WM_LBUTTONUP:
            Move(ScreenPoint(msg));
            EndDrag();
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (msg.wParam == VK_CONTROL) {
                m_bForceFrame = msg.message == WM_KEYDOWN;
                DrawOutline();
            } else if (msg.wParam == VK_ESCAPE) {
                CancelDrag();
            }
            break;
        case WM_RBUTTONDOWN:
            CancelDrag();
            break;
        default:
            ::DispatchMessageW(&msg);
            break;
        }
    }
}

void CDockContext::Move(CPoint point)
{
    const int dx = point.x - m_ptLast.x, dy = point.y - m_ptLast.y;
    m_rectDragHorz.OffsetRect(dx, dy);
    m_rectDragVert.OffsetRect(dx, dy);
    m_rectFrameDragHorz.OffsetRect(dx, dy);
    m_ptLast = point;
    DrawOutline();
}

CDockBar* CDockContext::DropTarget() const
{
    if (m_bForceFrame)
        return nullptr;
    const DWORD sides = m_pBar->m_dwDockStyle;
    CDockBar* horz = (sides & CBRS_ORIENT_HORZ) ? m_pDockSite->CanDock(m_rectDragHorz, sides & CBRS_ORIENT_HORZ) : nullptr;
    CDockBar* vert = (sides & CBRS_ORIENT_VERT) ? m_pDockSite->CanDock(m_rectDragVert, sides & CBRS_ORIENT_VERT) : nullptr;
    // Where both would do, the bar keeps its orientation.
    if (horz && vert)
        return (m_pBar->m_dwStyle & CBRS_ORIENT_HORZ) ? horz : vert;
    return horz ? horz : vert;
}

void CDockContext::DrawOutline()
{
    CRect rect = m_rectFrameDragHorz;
    int thickness = kFloatOutline;
    if (m_bDragging) {
        if (CDockBar* target = DropTarget()) {
            rect = (target->m_dwStyle & CBRS_ORIENT_HORZ) ? m_rectDragHorz : m_rectDragVert;
            thickness = kDockOutline;
        }
    } else {
        thickness = 0; // only the removal of what is shown
    }
    if (m_nShownThickness && rect == m_rectShown && thickness == m_nShownThickness)
        return;
    if (m_nShownThickness)
        InvertOutline(m_rectShown, m_nShownThickness);
    m_rectShown = rect;
    m_nShownThickness = thickness;
    if (thickness)
        InvertOutline(rect, thickness);
}

void CDockContext::CancelDrag()
{
    m_bDragging = FALSE;
    DrawOutline();
    if (::GetCapture() == m_pBar->m_hWnd)
        ::ReleaseCapture();
}

void CDockContext::EndDrag()
{
    CDockBar* target = DropTarget();
    CancelDrag();
    RememberPlace();
    if (target) {
        CRect place = (target->m_dwStyle & CBRS_ORIENT_HORZ) ? m_rectDragHorz : m_rectDragVert;
        m_pDockSite->DockControlBar(m_pBar, target, &place);
    } else {
        m_pDockSite->FloatControlBar(m_pBar, m_rectFrameDragHorz.TopLeft(), CBRS_ALIGN_TOP);
    }
}

void CDockContext::RememberPlace()
{
    CRect window;
    if (m_pBar->IsFloating()) {
        m_pBar->GetParentFrame()->GetWindowRect(&window);
        m_ptMRUFloatPos = window.TopLeft();
        m_bFloatedBefore = TRUE;
    } else if (m_pBar->m_pDockBar) {
        // Kept in the dock bar's coordinates: the frame may have moved by the time it returns.
        m_pBar->GetWindowRect(&window);
        m_pBar->m_pDockBar->ScreenToClient(&window);
        m_uMRUDockID = static_cast<UINT>(m_pBar->m_pDockBar->GetDlgCtrlID());
        m_rectMRUDockPos = window;
    }
}

void CDockContext::ToggleDocking()
{
    CFrameWnd* site = m_pBar->GetDockingFrame();
    if (!site)
        return;
    const bool floating = m_pBar->IsFloating() != FALSE;
    CRect window;
    m_pBar->GetWindowRect(&window);
    RememberPlace(); // what it leaves; where it goes was remembered when it left there
    if (floating) {
        CDockBar* dockBar = m_uMRUDockID ? dynamic_cast<CDockBar*>(site->GetControlBar(m_uMRUDockID)) : nullptr;
        if (dockBar && !m_rectMRUDockPos.IsRectEmpty()) {
            CRect place = m_rectMRUDockPos;
            dockBar->ClientToScreen(&place);
            site->DockControlBar(m_pBar, dockBar, &place);
        } else {
            site->DockControlBar(m_pBar, m_uMRUDockID, nullptr);
        }
    } else {
        site->FloatControlBar(m_pBar, m_bFloatedBefore ? m_ptMRUFloatPos : window.TopLeft(), CBRS_ALIGN_TOP);
    }
}
