// gui_test.h -- the GUI test harness: pinned system colours, a host window, exact-pixel asserts
// at named points and PNG snapshots.
//
// Including this header pins the system colours for the whole test program (SetSysColors is
// global to the wineserver) and restores the earlier ones when it ends. Tests that use it are
// added with loomkit_add_test(... GUI), which runs them one at a time.
#pragma once

#include <snapshot/snapshot.h>

#include <framework/wnd.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace gui_test {

// The colours every GUI test sees.
constexpr COLORREF kHighlight = RGB(0, 120, 215);
constexpr COLORREF kBtnFace = RGB(240, 240, 240);
constexpr COLORREF kInfoBk = RGB(255, 255, 225);
constexpr COLORREF k3DDkShadow = RGB(105, 105, 105);
constexpr COLORREF kBtnShadow = RGB(160, 160, 160);
constexpr COLORREF kWindow = RGB(255, 255, 255);
constexpr COLORREF kMenuText = RGB(0, 0, 0);
constexpr COLORREF kGrayText = RGB(109, 109, 109);
constexpr COLORREF kBtnText = RGB(0, 0, 0);

class PinnedSystemColours : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    int m_changed = 0;
    int m_indices[16] = {};
    COLORREF m_previous[16] = {};
};

inline ::testing::Environment* const kPinnedSystemColours =
    ::testing::AddGlobalTestEnvironment(new PinnedSystemColours);

// A top-level popup at a fixed place on the screen, with its client area painted by `paint`
// (a plain fill by default). Destroyed with the object.
class HostWindow {
public:
    using Painter = std::function<void(HDC dc, const RECT& client)>;

    HostWindow(int width, int height, COLORREF fill = RGB(255, 255, 255));
    HostWindow(int width, int height, Painter paint);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    CWnd* Wnd() const { return CWnd::FromHandle(m_hwnd); } // borrowed, as a host would pass it
    static constexpr int kLeft = 100;
    static constexpr int kTop = 80;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    Painter m_paint;
    HWND m_hwnd = nullptr;
};

// Handles every message waiting for this thread.
void PumpMessages();

// How long a test waits for what its input should cause. Wall time, not a count of turns: on a
// loaded machine with two processors, X, the Wine server and other tests take their share first.
constexpr DWORD kPatienceMs = 10000;

// Runs `pump` (PumpMessages unless told otherwise) until `done` answers true or `limitMs` have
// passed, and answers `done`. It returns as soon as `done` holds, so a long limit costs nothing
// when things go well; a wait for something that must NOT happen passes a short limit instead.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD limitMs = kPatienceMs,
                       const std::function<void()>& pump = PumpMessages);

// The client area of a window after a synchronous repaint.
snapshot::Image CaptureClient(HWND hwnd);

struct NamedPixel {
    const char* name;
    int x;
    int y;
    COLORREF expected;
};

// One expectation per point, each reported with its name, place and both colours.
void ExpectPixels(const snapshot::Image& image, std::initializer_list<NamedPixel> points);

// "RGB(r,g,b)", for messages.
std::string ColourText(COLORREF colour);

// Writes <exe folder>\snapshots\<suite>.<test>.<state>.png for a person to look at; a failure
// to write is a test failure.
void SaveSnapshot(const snapshot::Image& image, const char* state);

} // namespace gui_test
