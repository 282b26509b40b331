// target_depth.cpp -- the depth of a context's surface, from its bitmap where it has one.
#include "menus/target_depth.h"

namespace menus {

int TargetDepth(HDC dc)
{
    BITMAP bitmap = {};
    if (::GetObjectType(dc) == OBJ_MEMDC && ::GetObjectW(::GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap))
        return bitmap.bmBitsPixel;
    static const int screen = [] {
        HDC screenDC = ::GetDC(nullptr);
        const int depth = ::GetDeviceCaps(screenDC, BITSPIXEL);
        ::ReleaseDC(nullptr, screenDC);
        return depth;
    }();
    return screen;
}

} // namespace menus
