// layout.cpp -- the progress window's geometry: message lines, the centred box and the window
// rectangle.
#include "progress/layout.h"

namespace progress::detail {

void SplitLines(const CString& message, CStringArray& lines)
{
    int start = 0;
    for (int lf = message.Find(L'\n'); lf >= 0; lf = message.Find(L'\n', start)) {
        lines.Add(message.Mid(start, lf - start));
        start = lf + 1;
    }
    if (start < message.GetLength())
        lines.Add(message.Mid(start));
}

CRect CenteredBox(const RECT& parent, CSize text, bool bar)
{
    int width = text.cx, height = text.cy;
    if (!bar) {
        width += 34;
        height += 16;
    }
    // Integer halving truncates toward zero, as C++ division does.
    return CRect((parent.left + parent.right - width) / 2 - 2, (parent.top + parent.bottom - height) / 2 - 2,
                 (parent.left + parent.right + width) / 2 + 2, (parent.top + parent.bottom + height) / 2 + 2);
}

CRect WindowRect(const CRect& box, int border, int barHeight, bool bar)
{
    return CRect(box.left, box.top, box.right + border, box.bottom + border + (bar ? barHeight : 0));
}

} // namespace progress::detail
