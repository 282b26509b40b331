// palette.h -- the shades of the XP controls, each derived from a system colour when painted.
#pragma once

#include <windows.h>

namespace controls::detail {

// One entry per use; several uses may share a value, never a name.
enum class Shade {
    PressedFill,    // a pressed push or toolbar button, a hot checked toolbar button
    HotFill,        // a hot toolbar button
    LightFill,      // a hot push button, a checked toolbar button that is not hot
    ArrowPartFill,  // a drop-down button's arrow part while its main part is pressed
    IconShadow,     // the silhouette under a raised (hot) toolbar image
    ButtonFace,     // a resting push button
    BarBackground,  // the toolbar's client area
    Separator,      // toolbar separator lines
    OpenSilhouette, // the silhouette under the image of a button whose menu is open
    Silhouette,     // the silhouette of a disabled toolbar image
};

COLORREF XPColour(Shade shade);

} // namespace controls::detail
