// measure.cpp -- CProgressMsgWnd::PrepareData: measure the message, place the box and keep what
// the screen shows under the window's two uncovered corners.
#include "loomkit/progress.h"

#include "progress/layout.h"

namespace {

// Copies the size x size square of `screen` at (x, y) into `patch`.
void CopyPatch(CDC& screen, CBitmap& patch, int x, int y, int size)
{
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    fw::SelectGuard selected(memory, patch);
    memory.BitBlt(0, 0, size, size, &screen, x, y, SRCCOPY);
}

} // namespace

void CProgressMsgWnd::PrepareData(CWnd* parent)
{
    CWindowDC screen(nullptr);
    CRect parentClient;
    if (parent)
        parent->GetClientRect(&parentClient);

    const INT_PTR first = m_Lines.GetSize();
    progress::detail::SplitLines(m_strMessage, m_Lines);
    CSize text;
    {
        fw::SelectGuard font(screen, m_Font);
        // An empty line still takes a line's height. Windows measures "" as the font's height,
        // Wine as 0, so the height comes from the font's metrics.
        TEXTMETRICW metrics = {};
        screen.GetTextMetrics(&metrics);
        for (INT_PTR i = first; i < m_Lines.GetSize(); ++i)
            m_LineSizes.Add(m_Lines[i].IsEmpty() ? CSize(0, metrics.tmHeight) : screen.GetTextExtent(m_Lines[i]));
    }
    for (INT_PTR i = 0; i < m_LineSizes.GetSize(); ++i) {
        if (m_LineSizes[i].cx > text.cx)
            text.cx = m_LineSizes[i].cx;
        text.cy += m_LineSizes[i].cy;
    }
    CRect box = progress::detail::CenteredBox(parentClient, text, m_bBar);
    m_rcBarBmp.SetRect(0, 0, box.Width() - 4, m_nBarHeight);

    if (!m_bmpTopRight.GetSafeHandle())
        m_bmpTopRight.CreateCompatibleBitmap(&screen, m_nBorder, m_nBorder);
    if (!m_bmpBottomLeft.GetSafeHandle())
        m_bmpBottomLeft.CreateCompatibleBitmap(&screen, m_nBorder, m_nBorder);
    // The window does not exist yet: the screen still shows what will lie under its corners.
    CRect window = progress::detail::WindowRect(box, m_nBorder, m_nBarHeight, m_bBar);
    if (parent)
        parent->ClientToScreen(&window);
    CopyPatch(screen, m_bmpTopRight, window.right - m_nBorder, window.top, m_nBorder);
    CopyPatch(screen, m_bmpBottomLeft, window.left, window.bottom - m_nBorder, m_nBorder);
    m_rcBox = box;
}
