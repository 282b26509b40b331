// moved_children.h -- repainting what a layout moved among a window's children.
#pragma once

#include "framework/geometry.h"

#include <windows.h>

#include <vector>

namespace fw::detail {

// A child window's rectangle in its parent's client coordinates.
CRect PlaceInParent(HWND child);

// Notes where each child of a window lies before a layout; RepaintMoved then repaints the old
// and new places of every child that moved or shrank, with the windows inside them and their
// frames. Under Wine a moved window's old picture is copied along and what it left, or what its
// children show, stays unpainted (a strip where a bar was, an MDI child's caption, a bar pushed
// along its row). A child that only grew from the same corner has its new part painted as usual.
class MovedChildren {
public:
    explicit MovedChildren(HWND parent);
    void RepaintMoved() const;

private:
    struct Place {
        HWND hwnd;
        CRect rect; // in the parent's client coordinates
    };

    HWND m_parent;
    std::vector<Place> m_before;
};

} // namespace fw::detail
