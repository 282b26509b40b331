// combo_paint.h -- the XP look of a combo box: a flat border and the flat arrow button, drawn
// over what the control paints itself.
#pragma once

#include <framework/dc.h>
#include <framework/geometry.h>

namespace controls::detail {

// Where the arrow button goes: the thumb-wide strip at the right of the client area.
CRect ComboButtonArea(HWND combo);

// Draws the arrow button, the border and the inner frame that covers the control's own 3D
// edge. `inBar`: the combo box sits in a toolbar (a focused one looks hot there); `hover`: the
// mouse is over it or its edit.
void PaintComboFrame(HWND combo, CDC& dc, bool inBar, bool hover);

} // namespace controls::detail
