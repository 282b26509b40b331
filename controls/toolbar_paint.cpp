// toolbar_paint.cpp -- painting a toolbar control in the XP look, button by button.
#include "controls/toolbar_paint.h"

#include "xpui/palette.h"
#include "loomkit/xpui.h"

#include <initializer_list>

namespace controls::detail {

namespace {

// A drop-down button's arrow part: the last 13 pixels, framed from the column before them,
// which is also where the divider runs.
constexpr int kArrowPartWidth = 13;
int ArrowPartLeft(const CRect& button) { return button.right - kArrowPartWidth - 1; }

constexpr int kImageOffset = 3;  // a resting or pressed image, and a disabled silhouette
constexpr int kRaisedOffset = 2; // a hot image, which sits 2 pixels above its silhouette

// One paint pass over the buttons; the toolbar state it needs is read once.
class ToolBarPainter {
public:
    ToolBarPainter(HWND toolbar, CDC& dc, CSize imageSize) : m_toolbar(toolbar), m_dc(dc), m_imageSize(imageSize)
    {
        ::GetCursorPos(&m_cursor);
        ::ScreenToClient(toolbar, &m_cursor);
        ::GetClientRect(toolbar, &m_client);
        m_images = reinterpret_cast<HIMAGELIST>(::SendMessageW(toolbar, TB_GETIMAGELIST, 0, 0));
        m_hotIndex = static_cast<int>(::SendMessageW(toolbar, TB_GETHOTITEM, 0, 0));
        // The key state as of the message being handled, so that a press and its paint agree.
        m_mouseDown = ::GetKeyState(VK_LBUTTON) < 0;
    }

    void PaintButton(int index, const CRect& clip);

private:
    void DrawSeparator(const TBBUTTON& button, const CRect& rc);
    void DrawHighlight(const TBBUTTON& button, const CRect& rc, bool hot, bool& pressed);
    void DrawImage(int image, const CRect& rc, bool enabled, bool hot, bool open, bool pressed, bool dimmed);

    HWND m_toolbar;
    CDC& m_dc;
    CSize m_imageSize;
    CPoint m_cursor; // client coordinates
    CRect m_client;
    HIMAGELIST m_images = nullptr;
    int m_hotIndex = -1;
    bool m_mouseDown = false;
};

void ToolBarPainter::PaintButton(int index, const CRect& clip)
{
    TBBUTTON button = {};
    CRect rc;
    if (!::SendMessageW(m_toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)) ||
        (button.fsState & TBSTATE_HIDDEN) ||
        !::SendMessageW(m_toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc)))
        return;
    // A separator that ends its row is drawn across the bar, wherever the control puts it: in
    // a bar one button wide it lies past the client's right edge.
    const bool lineAcross = (button.fsStyle & TBSTYLE_SEP) && (button.fsState & TBSTATE_WRAP);
    const CRect drawn = lineAcross ? CRect(m_client.left, rc.top, m_client.right, rc.bottom) : rc;
    CRect visible;
    if (!::IntersectRect(&visible, &drawn, &clip))
        return;

    if (button.fsStyle & TBSTYLE_SEP) {
        // A separator with an identifier holds an embedded control, which paints itself.
        if (button.idCommand == 0)
            DrawSeparator(button, rc);
        return;
    }

    const bool enabled = (button.fsState & TBSTATE_ENABLED) != 0;
    const bool open = (button.fsState & kOpenState) != 0;
    bool hot = index == m_hotIndex && enabled;
    bool pressed = false;
    if (open) {
        CPenDC pen(m_dc, ::GetSysColor(COLOR_3DDKSHADOW));
        // Down to one row below the button, where the popup's seam meets it.
        m_dc.MoveTo(rc.left, rc.bottom);
        m_dc.LineTo(rc.left, rc.top);
        m_dc.LineTo(rc.right - 1, rc.top);
        m_dc.LineTo(rc.right - 1, rc.bottom - 1);
        m_dc.LineTo(rc.left, rc.bottom - 1);
        hot = true;
    } else if (hot || (button.fsState & TBSTATE_CHECKED)) {
        DrawHighlight(button, rc, hot, pressed);
    }

    if (button.fsStyle & TBSTYLE_DROPDOWN) {
        COLORREF arrow = ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
        if (hot && !open)
            arrow = RGB(0, 0, 0);
        CPenDC pen(m_dc, arrow);
        // Rows of 5, 3 and 1 pixels centred 7 pixels left of the right edge.
        DrawTriangle(&m_dc, rc.right - 7, (rc.top + rc.bottom) / 2 + 1, 3, true);
    }

    if (button.iBitmap >= 0) {
        const bool indeterminate = (button.fsState & TBSTATE_INDETERMINATE) != 0;
        DrawImage(button.iBitmap, rc, enabled, hot, open, pressed, indeterminate && !hot);
    }
}

void ToolBarPainter::DrawSeparator(const TBBUTTON& button, const CRect& rc)
{
    CPenDC pen(m_dc, xpui::ShadeColour(xpui::Shade::BarSeparator));
    if (button.fsState & TBSTATE_WRAP) {
        // The separator ends a row: a line across the whole bar.
        m_dc.MoveTo(m_client.left + 2, rc.bottom - 4);
        m_dc.LineTo(m_client.right - 2, rc.bottom - 4);
    } else {
        const int x = (rc.left + rc.right) / 2 - 1;
        m_dc.MoveTo(x, rc.top + 2);
        m_dc.LineTo(x, rc.bottom - 2);
    }
}

// The frame and fill of a hot or checked button. A drop-down button pressed on its main part
// shows that part pressed beside a lighter arrow part; pressed on its arrow part it shows the
// whole button hot, with the divider.
void ToolBarPainter::DrawHighlight(const TBBUTTON& button, const CRect& rc, bool hot, bool& pressed)
{
    const bool checked = (button.fsState & TBSTATE_CHECKED) != 0;
    const bool dropDown = (button.fsStyle & TBSTYLE_DROPDOWN) != 0;
    pressed = m_mouseDown && rc.PtInRect(m_cursor);
    CRect body = rc;
    bool mainPartPressed = false;
    if (dropDown && pressed) {
        mainPartPressed = m_cursor.x < rc.right - kArrowPartWidth;
        if (mainPartPressed)
            body.right = rc.right - kArrowPartWidth;
        pressed = mainPartPressed;
    }

    xpui::Shade fill = xpui::Shade::LightFill; // checked, not hot
    if (pressed || (hot && checked))
        fill = xpui::Shade::PressedFill;
    else if (hot)
        fill = xpui::Shade::HotFill;
    CPenDC pen(m_dc, ::GetSysColor(COLOR_HIGHLIGHT));
    CBrushDC brush(m_dc, xpui::ShadeColour(fill));
    m_dc.Rectangle(&body);
    if (!dropDown)
        return;
    if (mainPartPressed) {
        brush.SetColor(xpui::ShadeColour(xpui::Shade::ArrowPartFill));
        m_dc.Rectangle(ArrowPartLeft(rc), rc.top, rc.right, rc.bottom);
    } else {
        m_dc.MoveTo(ArrowPartLeft(rc), rc.top);
        m_dc.LineTo(ArrowPartLeft(rc), rc.bottom);
    }
}

// A disabled or dimmed image is only its grey silhouette; a hot one is raised over a coloured
// silhouette.
void ToolBarPainter::DrawImage(int image, const CRect& rc, bool enabled, bool hot, bool open, bool pressed,
                               bool dimmed)
{
    const bool raised = hot && !pressed;
    if (!enabled || dimmed || raised) {
        xpui::Shade shade = xpui::Shade::Silhouette;
        if (hot)
            shade = open ? xpui::Shade::OpenSilhouette : xpui::Shade::IconShadow;
        const int offset = kImageOffset + (hot ? 1 : 0);
        if (HICON icon = ::ImageList_GetIcon(m_images, image, ILD_NORMAL)) {
            CBrush brush(xpui::ShadeColour(shade));
            ::DrawStateW(m_dc, brush, nullptr, reinterpret_cast<LPARAM>(icon), 0, rc.left + offset, rc.top + offset,
                         m_imageSize.cx, m_imageSize.cy, DST_ICON | DSS_MONO);
            ::DestroyIcon(icon);
        }
    }
    if (enabled && !dimmed) {
        const int offset = raised ? kRaisedOffset : kImageOffset;
        ::ImageList_Draw(m_images, image, m_dc, rc.left + offset, rc.top + offset, ILD_TRANSPARENT);
    }
}

} // namespace

void PaintToolBarButtons(HWND toolbar, CDC& dc, const CRect& clip, CSize imageSize)
{
    dc.SetBkMode(TRANSPARENT);
    CFontDC font(dc, DEFAULT_GUI_FONT);
    dc.FillSolidRect(&clip, xpui::ShadeColour(xpui::Shade::BarBackground));
    ToolBarPainter painter(toolbar, dc, imageSize);
    const int count = static_cast<int>(::SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        painter.PaintButton(i, clip);
}

void PaintToolBarFrame(HWND toolbar, CDC& windowDC)
{
    CRect screen;
    ::GetWindowRect(toolbar, &screen);
    const CRect window(0, 0, screen.Width(), screen.Height());
    // The client area is the buttons' own: painting it here would wipe them until the next
    // client paint.
    CRect client;
    ::GetClientRect(toolbar, &client);
    ::MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&client), 2);
    client.OffsetRect(-screen.left, -screen.top);
    windowDC.ExcludeClipRect(&client);

    windowDC.FillSolidRect(&window, ::GetSysColor(COLOR_BTNFACE));
    CPenDC pen(windowDC, ::GetSysColor(COLOR_BTNSHADOW));
    for (int x : {2, 4}) {
        windowDC.MoveTo(x, 1);
        windowDC.LineTo(x, window.bottom - 1);
    }
}

} // namespace controls::detail
