// toolbar_paint.h -- the XP look of a toolbar control: its buttons in every state, and the face
// and gripper of its non-client area. Both work on any "ToolbarWindow32" window.
#pragma once

#include <framework/dc.h>
#include <framework/geometry.h>

#include <commctrl.h>

namespace controls::detail {

// The state bit that marks a button whose popup menu is open. The control leaves
// TBSTATE_MARKED to its application and no update handler sets it, whereas
// TBSTATE_INDETERMINATE is a button's third check state (CCmdUI::SetCheck(2)).
constexpr BYTE kOpenState = TBSTATE_MARKED;

// Paints the buttons of `toolbar` that meet `clip` into `dc`, the buffer of one paint pass in
// client coordinates: the background, frames and fills by state, separators, drop-down arrows
// and the images (raised over their silhouette when hot; an indeterminate button's resting image
// dimmed to its grey silhouette). Button texts are not drawn.
void PaintToolBarButtons(HWND toolbar, CDC& dc, const CRect& clip, CSize imageSize);

// Paints the non-client area of a docked toolbar into its window context: the face colour and
// a two-line gripper at the left. The client area is left alone.
void PaintToolBarFrame(HWND toolbar, CDC& windowDC);

} // namespace controls::detail
