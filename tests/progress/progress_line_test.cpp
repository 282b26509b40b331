// progress_line_test.cpp -- the progress interface's default slots, the stored position, the
// in-function margins and the channel clamp, without a window.
#include <loomkit/progress.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An implementation that overrides only the pure slots: the defaults must reach its
// SetProgressPos through the virtual table.
class RecordingLine : public CProgressLine {
public:
    void initPercentDone() override {}
    int showPercentDone(int) override { return 7; }
    // Counts the calls as well as storing the value, so a slot that reaches here twice, or not at
    // all, shows up.
    void SetProgressPos(double position) override
    {
        m_position = position;
        ++m_calls;
    }
    double GetProgressPos() override { return m_position; }

    // Starts at a value the test does not set, so an untouched position cannot pass for 0.
    double m_position = -1.0;
    int m_calls = 0;
};

TEST(CProgressLine, DefaultSlotsReachTheImplementationsSetProgressPos)
{
    RecordingLine recording;
    // Calls go through the base type so that its own SetPercentPos and ResetProgressPos run and
    // come back through the virtual table: 37 arrives as 0.37, and the two slots make one call
    // each.
    CProgressLine& line = recording;
    EXPECT_EQ(0, line.QueryStatus());
    line.UpdateStatus();
    EXPECT_EQ(0, recording.m_calls);
    EXPECT_EQ(0, line.SetPercentPos(37));
    EXPECT_DOUBLE_EQ(0.37, recording.m_position);
    line.ResetProgressPos();
    EXPECT_DOUBLE_EQ(0.0, recording.m_position);
    EXPECT_EQ(2, recording.m_calls);
}

TEST(CProgressMsgWnd, StoresPercentagesAndPositionsUnchanged)
{
    struct Case {
        const char* label;
        int percent; // -1: set the position below directly
        double position;
        double expected;
    } cases[] = {
        {"half", 50, 0, 0.5},
        {"none", 0, 0, 0.0},
        {"all", 100, 0, 1.0},
        {"beyond all", 150, 0, 1.5},
        {"negative", -20, 0, -0.2},
        {"position above 1", -1, 1.5, 1.5},
        {"position below 0", -1, -0.25, -0.25},
    };
    for (const Case& c : cases) {
        CProgressMsgWnd wnd; // no window: only the stored value changes
        CProgressLine& line = wnd;
        // Percentages are divided by 100 and not clamped: 150 is stored as 1.5 and -20 as -0.2.
        if (c.percent != -1)
            EXPECT_EQ(0, line.SetPercentPos(c.percent)) << c.label;
        else
            line.SetProgressPos(c.position);
        EXPECT_DOUBLE_EQ(c.expected, line.GetProgressPos()) << c.label;
        line.ResetProgressPos();
        EXPECT_DOUBLE_EQ(0.0, line.GetProgressPos()) << c.label;
    }
}

TEST(CProgressMsgWnd, PercentDoneSlotsChangeNothing)
{
    CProgressMsgWnd wnd;
    wnd.SetProgressPos(0.25);
    wnd.initPercentDone();
    EXPECT_EQ(0, wnd.showPercentDone(80));
    EXPECT_EQ(0, wnd.showPercentDone(-3));
    EXPECT_DOUBLE_EQ(0.25, wnd.GetProgressPos());
}

TEST(CProgressMsgWnd, SetInFuncMarginsClampsAndOrders)
{
    // The margins come out clamped to 0..1 and in order: 2.0 and -1.0 give 0.0 and 1.0. The pair
    // 1.5 and 3.0 gives 1.0 twice, so an empty span is allowed, and NaN counts as 0.0.
    struct Case {
        double a, b, low, high;
    } cases[] = {
        {0.2, 0.8, 0.2, 0.8}, {0.8, 0.2, 0.2, 0.8}, {-1.0, 2.0, 0.0, 1.0}, {2.0, -1.0, 0.0, 1.0},
        {0.4, 0.4, 0.4, 0.4}, {1.5, 3.0, 1.0, 1.0}, {-0.5, 0.3, 0.0, 0.3}, {std::nan(""), 0.5, 0.0, 0.5},
    };
    CProgressMsgWnd wnd;
    EXPECT_DOUBLE_EQ(0.0, wnd.GetInFuncLow());
    EXPECT_DOUBLE_EQ(1.0, wnd.GetInFuncHigh());
    for (const Case& c : cases) {
        wnd.SetInFuncMargins(c.a, c.b);
        EXPECT_DOUBLE_EQ(c.low, wnd.GetInFuncLow()) << c.a << ", " << c.b;
        EXPECT_DOUBLE_EQ(c.high, wnd.GetInFuncHigh()) << c.a << ", " << c.b;
    }
    // The last case left the margins at 0.0 and 0.5, so a position mapped into them would read
    // 0.05 here.
    wnd.SetProgressPos(0.1); // the margins are not applied to the position
    EXPECT_DOUBLE_EQ(0.1, wnd.GetProgressPos());
}

TEST(CProgressMsgWnd, Bound255ClampsAndTruncates)
{
    // The fraction is cut off, not rounded, so 254.99 gives 254, and values outside 0..255 stop at
    // the nearer end.
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {-0.5, 0},    {-300.0, 0},  {0.0, 0},     {12.7, 12}, {254.99, 254},
        {255.0, 255}, {255.9, 255}, {256.0, 255}, {1e9, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CProgressMsgWnd::Bound255(c.value)) << c.value;
}

} // namespace
