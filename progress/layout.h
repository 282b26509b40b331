// layout.h -- the progress window's geometry: message lines, the centred box and the window
// rectangle, apart from any window or device context.
#pragma once

#include <framework/collections.h>
#include <framework/cstring.h>
#include <framework/geometry.h>

namespace progress::detail {

// Appends the pieces of `message` between LF characters: every piece that ends at a LF, even
// empty, and the piece after the last LF when it is not empty.
void SplitLines(const CString& message, CStringArray& lines);

// The box around a text block of `text` size, centred on `parent` and 2 pixels larger on each
// side; without the bar the text block counts 34 pixels wider and 16 taller.
CRect CenteredBox(const RECT& parent, CSize text, bool bar);

// The window's rectangle for a box: the border added at the right and the bottom, and the
// bar's height at the bottom too when there is a bar.
CRect WindowRect(const CRect& box, int border, int barHeight, bool bar);

} // namespace progress::detail
