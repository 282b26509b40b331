// hover_tracker_test.cpp -- CHoverTracker under the real mouse: a box and its child share one
// hover state, late leave notices change nothing, and the owner is repainted on each change.
#include "gui_test.h"
#include "real_input.h"

#include <loomkit/controls.h>

#include <algorithm>
#include <string>

namespace {

using namespace gui_test;
using namespace controls_test;

const wchar_t kClass[] = L"LoomkitHoverProbe";

// A box with a child in its right half; both report their mouse events to the box's tracker.
class HoverProbe {
public:
    HoverProbe() : m_host(200, 100)
    {
        WNDCLASSW probeClass = {};
        probeClass.lpfnWndProc = &HoverProbe::Procedure;
        probeClass.hInstance = GetModuleHandleW(nullptr);
        probeClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        probeClass.lpszClassName = kClass;
        RegisterClassW(&probeClass);
        m_box = Make(m_host.Hwnd(), 10, 10, 120, 60);
        m_child = Make(m_box, 60, 10, 50, 40);
        m_tracker.Init(m_box, CHoverTracker::RepaintOwner);
    }
    ~HoverProbe() { DestroyWindow(m_box); }

    HWND Box() const { return m_box; }
    HWND Child() const { return m_child; }
    CHoverTracker& Tracker() { return m_tracker; }
    // What each tracker call answered, in order: 'M'/'m' a move that did/didn't change the
    // state, 'L'/'l' likewise for a leave.
    const std::string& Answers() const { return m_answers; }
    // Whether the box was repainted since the last call.
    bool TakeRepaint()
    {
        PumpMessages();
        const bool repainted = m_boxPaints != 0;
        m_boxPaints = 0;
        return repainted;
    }

private:
    HWND Make(HWND parent, int x, int y, int w, int h)
    {
        return CreateWindowExW(0, kClass, L"", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, nullptr,
                               GetModuleHandleW(nullptr), this);
    }

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<HoverProbe*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_PAINT && self && hwnd == self->m_box)
            ++self->m_boxPaints;
        if (message == WM_MOUSEMOVE && self)
            self->m_answers += self->m_tracker.OnMouseMove(hwnd == self->m_box ? nullptr : hwnd) ? 'M' : 'm';
        if (message == WM_MOUSELEAVE && self)
            self->m_answers += self->m_tracker.OnMouseLeave(hwnd == self->m_box ? nullptr : hwnd) ? 'L' : 'l';
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HostWindow m_host;
    HWND m_box = nullptr;
    HWND m_child = nullptr;
    CHoverTracker m_tracker;
    std::string m_answers;
    int m_boxPaints = 0;
};

TEST(CHoverTracker, KeepsTheHoverFromTheBoxIntoItsChildUntilTheMouseLeavesBoth)
{
    ParkMouse();
    HoverProbe probe;
    EXPECT_FALSE(probe.Tracker().IsHover());
    UpdateWindow(probe.Box());
    probe.TakeRepaint();

    MoveMouse(probe.Box(), POINT{20, 30});
    ASSERT_TRUE(PumpUntil([&] { return probe.Tracker().IsHover(); }));
    EXPECT_TRUE(probe.TakeRepaint()) << "the box repaints when it becomes hot";
    MoveMouse(probe.Box(), POINT{25, 30});
    EXPECT_FALSE(probe.TakeRepaint()) << "moving within the box changes nothing";

    MoveMouse(probe.Child(), POINT{20, 20});
    PumpUntil([&] { return probe.Answers().find('l') != std::string::npos; });
    EXPECT_TRUE(probe.Tracker().IsHover()) << "the child keeps the box hot";
    EXPECT_FALSE(probe.TakeRepaint());

    MoveMouse(POINT{HostWindow::kLeft + 190, HostWindow::kTop + 90});
    ASSERT_TRUE(PumpUntil([&] { return !probe.Tracker().IsHover(); })) << "leaving the child clears the hover";
    EXPECT_TRUE(probe.TakeRepaint());
    // Hot on the first move, quiet moves, the box's late leave ignored, the child's leave counted.
    const std::string& answers = probe.Answers();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ('M', answers.front()) << answers;
    EXPECT_EQ('L', answers.back()) << answers;
    EXPECT_EQ(1, std::count(answers.begin(), answers.end(), 'M')) << answers;
    EXPECT_EQ(1, std::count(answers.begin(), answers.end(), 'L')) << answers;
    EXPECT_NE(std::string::npos, answers.find('l')) << "the box's own leave notice came: " << answers;
    ParkMouse();
}

TEST(CHoverTracker, AnswersWhetherTheStateChanged)
{
    HostWindow host(100, 100);
    CHoverTracker tracker;
    tracker.Init(host.Hwnd(), 0);
    EXPECT_FALSE(tracker.OnMouseLeave()) << "no hover yet";
    EXPECT_TRUE(tracker.OnMouseMove());
    EXPECT_FALSE(tracker.OnMouseMove());
    EXPECT_FALSE(tracker.OnMouseLeave(reinterpret_cast<HWND>(0x1234))) << "a window it does not track";
    EXPECT_TRUE(tracker.IsHover());
    EXPECT_TRUE(tracker.OnMouseLeave());
    EXPECT_FALSE(tracker.IsHover());
    EXPECT_FALSE(tracker.OnMouseLeave()) << "a second notice";
    RECT update;
    EXPECT_FALSE(GetUpdateRect(host.Hwnd(), &update, FALSE)) << "without RepaintOwner nothing is invalidated";
}

} // namespace
