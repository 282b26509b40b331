// menu_owner.h -- a marked top-level window that owns the menus of the real-popup tests: it
// forwards the menu messages to CMenuXP as a host does, paints a known pattern for shadows to
// fall on, and runs a test's steps inside the menu loop.
#pragma once

#include "menu_test.h"

#include <functional>
#include <vector>

namespace menu_test {

using Step = std::function<void()>;

// Runs a test's steps inside the menu loop of an owner window: the first at the owner's first
// WM_ENTERIDLE, each next one on a later tick of the owner's timer (after what the one before
// posted has been handled); then the menu is closed by EndMenu from the timer. The owner hands
// its messages to Handle first.
class MenuLoop {
public:
    explicit MenuLoop(HWND& owner) : m_owner(owner) {}

    // Opens a popup at a screen point; answers TrackPopupMenu's result.
    int TrackPopup(HMENU menu, POINT at, std::vector<Step> steps);
    // Types the keys (SendInput) that open the menu bar.
    void TrackMenuBar(std::initializer_list<WORD> keys, std::vector<Step> steps);
    // Whether the last loop's steps all ran; false when it never became idle.
    bool StepsRan() const { return m_stepsRan; }

    // True when the message was the loop's.
    bool Handle(UINT message, WPARAM wParam);

private:
    void Arm(std::vector<Step> steps);
    void NextStep();

    HWND& m_owner;
    std::vector<Step> m_steps;
    size_t m_nextStep = 0;
    bool m_inMenu = false;
    bool m_stepsRan = false;
};

class MenuOwner {
public:
    static constexpr int kLeft = 100, kTop = 80, kWidth = 500, kHeight = 400;

    // With a menu bar when `bar` is given (the window takes it over).
    explicit MenuOwner(HMENU bar = nullptr);
    ~MenuOwner();
    MenuOwner(const MenuOwner&) = delete;
    MenuOwner& operator=(const MenuOwner&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    CWnd* Wnd() const { return CWnd::FromHandle(m_hwnd); }

    // The colour the window shows at a screen point.
    static COLORREF PatternAt(int screenX, int screenY);

    int TrackPopup(HMENU menu, POINT at, std::vector<Step> steps)
    {
        return m_loop.TrackPopup(menu, at, std::move(steps));
    }
    void TrackMenuBar(std::initializer_list<WORD> keys, std::vector<Step> steps)
    {
        m_loop.TrackMenuBar(keys, std::move(steps));
    }
    bool StepsRan() const { return m_loop.StepsRan(); }
    MenuLoop& Loop() { return m_loop; }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    HBITMAP m_pattern = nullptr;
    MenuLoop m_loop{m_hwnd};
};

// The popup-menu window showing a menu, or null.
HWND PopupWindowOf(HMENU menu);
// A subclassed popup's window procedure before the engine's, or null when it is not subclassed.
WNDPROC PreviousProcedure(HWND popup);

} // namespace menu_test
