// raw_toolbar.h -- a plain comctl32 toolbar on a test host, painted by the XP toolbar painting.
#pragma once

#include "gui_test.h"

#include <framework/dc.h>

#include <commctrl.h>

#include <initializer_list>
#include <memory>

namespace controls_test {

// The one image every button shows: a square of kImageColour with a 3-pixel transparent
// margin, so that its place, and its silhouette's, show by pixels.
constexpr COLORREF kImageColour = RGB(200, 40, 40);
constexpr int kImageSize = 16, kImageMargin = 3;

// Non-client borders of the test toolbar (left, top, right, bottom).
constexpr RECT kToolBarBorders = {7, 3, 6, 4};

// A button record with the common fields.
TBBUTTON Button(int command, BYTE state = TBSTATE_ENABLED, BYTE style = TBSTYLE_BUTTON, int image = 0);
TBBUTTON Separator(int width = 8, int command = 0, BYTE state = 0);

class RawToolBar {
public:
    RawToolBar(std::initializer_list<TBBUTTON> buttons, int width = 300, int height = 40);
    ~RawToolBar();

    HWND Hwnd() const { return m_toolbar; }
    CRect ItemRect(int index) const; // client coordinates
    snapshot::Image CaptureClient() const; // after a full repaint
    snapshot::Image CaptureWindow() const; // frame included

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    gui_test::HostWindow m_host;
    HWND m_toolbar = nullptr;
    HIMAGELIST m_images = nullptr;
    WNDPROC m_previous = nullptr;
};

} // namespace controls_test
