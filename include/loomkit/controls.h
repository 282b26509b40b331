// controls.h -- the XP-look controls: the hover tracker the button and the combo box share.
#pragma once

#include "loomkit/export.h"

#include <windows.h>

// Follows the mouse over a control and its children: hot from the first move over them until
// the leave notice of the window the mouse was last in.
class LOOMKIT_API CHoverTracker {
public:
    enum : WORD {
        RepaintOwner = 0x0001, // invalidate the owner, without erasing, when the state changes
    };

    CHoverTracker() = default;
    void Init(HWND owner, WORD flags);
    // Each takes the window the mouse event came from (null: the owner) and answers whether the
    // hover state changed.
    bool OnMouseMove(HWND window = nullptr);
    bool OnMouseLeave(HWND window = nullptr);
    bool IsHover() const { return m_bHover; }

protected:
    void StateChanged();

    HWND m_hOwner = nullptr;
    HWND m_hTracked = nullptr; // whose leave notice is awaited: the owner or one of its children
    WORD m_wFlags = 0;
    bool m_bHover = false;
};
