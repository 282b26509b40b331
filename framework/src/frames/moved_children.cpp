// moved_children.cpp -- repainting what a layout moved among a window's children.
#include "moved_children.h"

namespace fw::detail {

CRect PlaceInParent(HWND child)
{
    CRect rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

MovedChildren::MovedChildren(HWND parent) : m_parent(parent)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        m_before.push_back({child, PlaceInParent(child)});
}

void MovedChildren::RepaintMoved() const
{
    CRect damaged;
    for (const Place& place : m_before) {
        if (!::IsWindow(place.hwnd) || ::GetParent(place.hwnd) != m_parent)
            continue;
        const CRect now = PlaceInParent(place.hwnd);
        const bool grewInPlace = now.TopLeft() == place.rect.TopLeft() && now.right >= place.rect.right &&
                                 now.bottom >= place.rect.bottom;
        if (now == place.rect || grewInPlace)
            continue;
        ::UnionRect(&damaged, &damaged, &place.rect);
        ::UnionRect(&damaged, &damaged, &now);
    }
    if (!damaged.IsRectEmpty())
        ::RedrawWindow(m_parent, &damaged, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace fw::detail
