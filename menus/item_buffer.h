// item_buffer.h -- the off-screen surface menu items are drawn on before they reach the popup,
// kept from one item to the next (a new bitmap for each item would cost more than its drawing).
#pragma once

#include <framework/dc.h>

namespace menus {

// Draws one item off-screen in the target's coordinates and copies its rectangle to the target
// when the scope ends, as a CBufferDC over the rectangle would; the context starts each item in
// its default state.
class ItemBuffer {
public:
    ItemBuffer(HDC target, const CRect& rect);
    ~ItemBuffer();
    ItemBuffer(const ItemBuffer&) = delete;
    ItemBuffer& operator=(const ItemBuffer&) = delete;

    CDC& DC() { return *m_dc; }

    // Frees the kept surface (when the engine stops).
    static void Release();

private:
    HDC m_target;
    CRect m_rect;
    CDC* m_dc;      // the kept context, or a context of the target itself when none can be made
    CDCHandle m_direct;
    int m_saved = 0;
};

} // namespace menus
