// controls.h -- the XP-look controls: CButtonXP, and the hover tracker the controls share.
#pragma once

#include "loomkit/export.h"

#include <framework/controls.h>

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

// An owner-drawn push button in the XP look: hot under the mouse, pressed, focused and the
// dialog's default button each have their own colours; a disabled button stays resting.
class LOOMKIT_API CButtonXP : public CButton {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    void PreSubclassWindow() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { OnMouseOut(); }
    void OnMouseOut();

    CHoverTracker m_tracker;
};
