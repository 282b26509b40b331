// shades.h -- the XP controls' shades under the pinned system colours (highlight
// RGB(0,120,215), face RGB(240,240,240)), written out as the tests expect them.
#pragma once

#include <windows.h>

namespace controls_test {

constexpr COLORREF kPressedFill = RGB(144, 185, 217);    // highlight +50/-50
constexpr COLORREF kHotFill = RGB(190, 212, 229);        // highlight +70/-57
constexpr COLORREF kLightFill = RGB(214, 226, 235);      // highlight +80/-66
constexpr COLORREF kArrowPartFill = RGB(194, 211, 225);  // highlight +70/-66
constexpr COLORREF kIconShadow = RGB(156, 184, 205);     // highlight +50/-66
constexpr COLORREF kButtonFace = RGB(242, 242, 242);     // face +15
constexpr COLORREF kBar = RGB(243, 243, 243);            // face +20
constexpr COLORREF kSeparatorLine = RGB(204, 204, 204);  // face -15
constexpr COLORREF kOpenSilhouette = RGB(192, 192, 192); // face -20
constexpr COLORREF kSilhouette = RGB(175, 175, 175);     // face -27
constexpr COLORREF kPressedText = RGB(240, 240, 240);

} // namespace controls_test
