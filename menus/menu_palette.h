// menu_palette.h -- the colours of the XP-look menus, each derived at paint time from a system
// colour by AdjustHLS.
#pragma once

#include "loomkit/xpui.h"

namespace menus::palette {

inline COLORREF Face(int luminance) { return AdjustHLS(::GetSysColor(COLOR_BTNFACE), luminance, 0); }
inline COLORREF Highlight(int luminance, int saturation)
{
    return AdjustHLS(::GetSysColor(COLOR_HIGHLIGHT), luminance, saturation);
}

inline COLORREF Background() { return Face(75); }          // popup background and inner frame
inline COLORREF IconBand() { return Face(20); }            // also the opened bar item and the seam
inline COLORREF DisabledHighlight() { return Face(73); }   // also a disabled item's check box
inline COLORREF SeparatorAndDisabledText() { return Face(-18); }
inline COLORREF Silhouette() { return Face(-27); }         // also a disabled radio dot
inline COLORREF SelectedItem() { return Highlight(70, -57); } // also the menu check box
inline COLORREF SelectedCheckBox() { return Highlight(50, -50); }
inline COLORREF RaisedIconShadow() { return Highlight(50, -66); }

} // namespace menus::palette
