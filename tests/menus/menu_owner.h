// menu_owner.h -- a marked top-level window that owns the menus of the real-popup tests: it
// forwards the menu messages to CMenuXP as a host does, paints a known pattern for shadows to
// fall on, and runs a test's steps inside the menu loop.
#pragma once

#include "menu_test.h"

#include <functional>
#include <vector>

namespace menu_test {

class MenuOwner {
public:
    using Step = std::function<void()>;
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

    // Opens a popup at a screen point and runs the steps inside its menu loop: the first at the
    // owner's first WM_ENTERIDLE, each next one on a later timer tick (after what the one before
    // posted has been handled); then the menu is closed by EndMenu from a timer. Answers
    // TrackPopupMenu's result.
    int TrackPopup(HMENU menu, POINT at, std::vector<Step> steps);
    // Types the keys (SendInput) to open the menu bar, then runs the steps as above.
    void TrackMenuBar(std::initializer_list<WORD> keys, std::vector<Step> steps);

    // Where the owner last saw a menu loop's steps finish; false when the loop never became idle.
    bool StepsRan() const { return m_stepsRan; }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Arm(std::vector<Step> steps);
    void NextStep();

    HWND m_hwnd = nullptr;
    HBITMAP m_pattern = nullptr;
    std::vector<Step> m_steps;
    size_t m_nextStep = 0;
    bool m_inMenu = false;
    bool m_stepsRan = false;
};

// The popup-menu window showing a menu, or null.
HWND PopupWindowOf(HMENU menu);
// A subclassed popup's window procedure before the engine's, or null when it is not subclassed.
WNDPROC PreviousProcedure(HWND popup);

} // namespace menu_test
