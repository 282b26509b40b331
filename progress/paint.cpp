// paint.cpp -- painting the progress window: everything is drawn into the back buffer and
// reaches the screen in one block transfer.
#include "loomkit/progress.h"

namespace {

// A memory context compatible with `dc` that keeps `bitmap` selected for its lifetime.
void HoldSelected(CDC& memory, CDC& dc, const CBitmap& bitmap)
{
    // The old context goes first: it may still hold a bitmap, and a bitmap can be selected into
    // only one context at a time.
    memory.DeleteDC();
    memory.CreateCompatibleDC(&dc);
    memory.SelectObject(&bitmap);
}

} // namespace

void CProgressMsgWnd::CreateLineBmp(CDC& dc)
{
    const int width = m_rcBarBmp.Width(), height = m_rcBarBmp.Height();
    // The context is deleted before its bitmap, because GDI does not delete a bitmap that is still
    // selected.
    m_dcLine.DeleteDC();
    m_bmpLine.DeleteObject();
    m_bmpLine.CreateCompatibleBitmap(&dc, width, height);
    HoldSelected(m_dcLine, dc, m_bmpLine);
    m_dcLine.FillSolidRect(0, 0, width, height, m_clrGradientStart);
    auto channel = [width](int start, int end, int x) {
        // Computed in double, then truncated: from 70 to 197 over a width of 200, column 100 gives
        // 133.5 and so 133. A zero width never gets here, as the loop below does not run.
        return Bound255(start + static_cast<double>(x) * (end - start) / width);
    };
    for (int x = 0; x < width; ++x) {
        CPen pen(PS_SOLID, 1,
                 RGB(channel(GetRValue(m_clrGradientStart), GetRValue(m_clrGradientEnd), x),
                     channel(GetGValue(m_clrGradientStart), GetGValue(m_clrGradientEnd), x),
                     channel(GetBValue(m_clrGradientStart), GetBValue(m_clrGradientEnd), x)));
        fw::SelectGuard selected(m_dcLine, pen);
        m_dcLine.MoveTo(x, 0);
        // LineTo leaves out its end point, so the line covers rows 0 to height - 1.
        m_dcLine.LineTo(x, height);
    }
}

void CProgressMsgWnd::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    // The buffer and its contexts are built at the first paint and reused until
    // ReleasePaintObjects drops them for a new window.
    if (!m_bmpBuffer.GetSafeHandle()) {
        m_bmpBuffer.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
        HoldSelected(m_dcBuffer, paint, m_bmpBuffer);
        m_dcBuffer.SelectObject(&m_Font); // kept too: selecting a font costs ~20 us under Wine
        HoldSelected(m_dcTopRight, paint, m_bmpTopRight);
        HoldSelected(m_dcBottomLeft, paint, m_bmpBottomLeft);
    }
    if (!m_bmpLine.GetSafeHandle())
        CreateLineBmp(paint);
    if (m_bBar)
        Draw(m_dcBuffer, m_dcTopRight, m_dcBottomLeft);
    else
        Draw2(m_dcBuffer, m_dcTopRight, m_dcBottomLeft);
    paint.BitBlt(0, 0, client.Width(), client.Height(), &m_dcBuffer, 0, 0, SRCCOPY);
}

// The back buffer covers every pixel.
int CProgressMsgWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// OnPaint's buffer holds the font already; any other context gets it for the call.
void CProgressMsgWnd::SelectFont(CDC& buffer, std::optional<fw::SelectGuard>& guard)
{
    if (buffer.GetCurrentObject(OBJ_FONT) != m_Font.GetSafeHandle())
        guard.emplace(buffer, m_Font);
}

// Paints the shadow first and the box over it, so that only strips at the right and bottom stay
// visible. The caller must have selected the frame pen. The result is the area less 2 pixels on
// each side: (0, 0, 104, 50) gives (2, 2, 102, 48).
CRect CProgressMsgWnd::DrawBox(CDC& buffer, CRect area)
{
    CRect shadow = area;
    shadow.OffsetRect(m_nBorder, m_nBorder);
    buffer.FillSolidRect(&shadow, m_clrShadow);
    buffer.Rectangle(&area); // the frame pen, the context's default brush
    area.DeflateRect(1, 1);
    buffer.FillSolidRect(&area, m_clrBackground);
    area.DeflateRect(1, 1);
    return area;
}

// m_Lines and m_LineSizes run in parallel. Each line is centred by its own width: 60 pixels in a
// width of 100 start 20 from the left.
void CProgressMsgWnd::DrawLines(CDC& buffer, const CRect& text, int y)
{
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        buffer.TextOut(text.left + (text.Width() - m_LineSizes[i].cx) / 2, y, m_Lines[i]);
        y += m_LineSizes[i].cy;
    }
}

// The box and its offset shadow leave two m_nBorder squares of the client area uncovered; the
// saved screen patches fill them, so they look transparent.
void CProgressMsgWnd::DrawCorners(CDC& buffer, CDC& topRight, CDC& bottomLeft)
{
    CRect client;
    GetClientRect(&client);
    buffer.BitBlt(client.right - m_nBorder, 0, m_nBorder, m_nBorder, &topRight, 0, 0, SRCCOPY);
    buffer.BitBlt(0, client.bottom - m_nBorder, m_nBorder, m_nBorder, &bottomLeft, 0, 0, SRCCOPY);
}

void CProgressMsgWnd::Draw(CDC& buffer, CDC& topRight, CDC& bottomLeft)
{
    CPen frame(PS_SOLID, 1, m_clrFrame);
    buffer.SetBkMode(TRANSPARENT);
    // Declared after the pen, so the guard ends before the pen is destroyed.
    fw::SelectGuard pen(buffer, frame);
    std::optional<fw::SelectGuard> font;
    SelectFont(buffer, font);
    const int h = m_nBarHeight;
    CRect text = DrawBox(buffer, CRect(0, 0, m_rcBox.Width(), m_rcBox.Height() + h));
    DrawLines(buffer, text, text.top);

    // The outline lies in the bar's strip below the message. Its edges leave one blank pixel
    // around the fill, which starts at 7 and is h - 13 high: 11 rows for a bar height of 24.
    buffer.Rectangle(5, text.bottom - h + 5, text.right - 4, text.bottom - 4);
    // Positions outside 0..1 are kept as given; the bar shows them as empty or full.
    double shown = m_dPos > 0.0 ? (m_dPos < 1.0 ? m_dPos : 1.0) : 0.0; // NaN too shows empty
    // With text.right at 202, a full bar is 189 pixels wide and a half-full one 94. The gradient
    // is uncovered from the left, not stretched.
    int filled = static_cast<int>((text.right - 13) * shown);
    if (!m_dcLine.GetSafeHdc())
        CreateLineBmp(buffer);
    buffer.BitBlt(7, text.bottom - h + 7, filled, h - 13, &m_dcLine, 0, 0, SRCCOPY);

    DrawCorners(buffer, topRight, bottomLeft);
}

void CProgressMsgWnd::Draw2(CDC& buffer, CDC& topRight, CDC& bottomLeft)
{
    CPen frame(PS_SOLID, 1, m_clrFrame);
    buffer.SetBkMode(TRANSPARENT);
    fw::SelectGuard pen(buffer, frame);
    std::optional<fw::SelectGuard> font;
    SelectFont(buffer, font);
    CRect text = DrawBox(buffer, CRect(0, 0, m_rcBox.Width(), m_rcBox.Height()));
    int total = 0;
    for (INT_PTR i = 0; i < m_LineSizes.GetSize(); ++i)
        total += m_LineSizes[i].cy;
    // Centres the lines vertically: CenteredBox adds 16 pixels of height when there is no bar, so
    // the text starts about 8 lower.
    DrawLines(buffer, text, text.top + (text.Height() - total) / 2);

    DrawCorners(buffer, topRight, bottomLeft);
}
