// thread_test.cpp -- the message loop: PreTranslateMessage from the target window up to its
// top-level window, the main window's turn for other top-level windows, idle updates sent to
// the main window, its descendants and the windows it owns, and the exit code of WM_QUIT.
#include "test_windows.h"

#include <framework/app.h>

namespace {

using fw_test::Contains;

// It is shared because the tests compare the order between windows, which separate logs could not
// show. It outlives each test, so those that compare it clear it before posting their key.
std::vector<std::string> g_seen; // who saw a message, in order, across the objects below

// Sees keys before they are dispatched; takes them if told to.
class TranslatingWnd : public CWnd {
public:
    // The name is kept as a pointer, not copied, so it must outlive the window; the tests pass
    // string literals.
    explicit TranslatingWnd(const char* name, bool take = false) : m_name(name), m_take(take) {}
    int idleUpdates = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Other messages pass through the loop at times the test does not control, such as paints.
        // Logging them would make the expected sequences unstable.
        if (pMsg->message != WM_KEYDOWN)
            return FALSE;
        g_seen.push_back(std::string(m_name) + " pre-translates");
        // TRUE ends the walk towards the top-level window and keeps the message from being
        // dispatched, so no "key" entry follows.
        return m_take;
    }

protected:
    // Reached through dispatch, so an entry here shows that no window took the key beforehand.
    void OnKeyDown(UINT key, UINT, UINT) override { g_seen.push_back(std::string(m_name) + " key " + std::to_string(key)); }
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) override
    {
        ++idleUpdates;
        // Checks the argument the idle walk passes along with each update.
        EXPECT_EQ(WPARAM(TRUE), wParam);
        return 0;
    }

private:
    const char* m_name;
    bool m_take;
};

// Runs until the queue is empty, then quits from its idle time.
class QuittingThread : public CWinThread {
public:
    int idleCalls = 0;
    CWinThread* currentDuringIdle = nullptr;
    CWnd* mainDuringIdle = nullptr;

    // The current thread and main window are recorded here because the loop is running at this
    // moment; the test compares them after Run has returned.
    BOOL OnIdle(LONG lCount) override
    {
        ++idleCalls;
        currentDuringIdle = AfxGetThread();
        mainDuringIdle = AfxGetMainWnd();
        // The base sends the idle updates, so it has to run before the quit message is posted.
        BOOL more = CWinThread::OnIdle(lCount);
        // Quits on the first call of a quiet spell. The 7 is simply a recognisable exit code,
        // distinct from 0, that Run is expected to return.
        if (lCount == 0)
            ::PostQuitMessage(7);
        return more;
    }
};

// The flags decide which window takes the key, and seen is the full expected contents of g_seen in
// order.
struct Translation {
    const char* label;
    bool childTakes;
    bool parentTakes;
    std::vector<std::string> seen;
};

TEST(CWinThread, PreTranslateMessageRunsFromTheTargetUpToItsTopLevelWindow)
{
    // In the first row frame is both the top-level window and the main window, yet it is listed
    // once: it gets no second turn. In the third row the panel takes the key, so neither the frame
    // nor the edit's key handler sees it.
    const Translation cases[] = {
        {"nobody takes it", false, false,
         {"edit pre-translates", "panel pre-translates", "frame pre-translates", "edit key 65"}},
        {"the child takes it", true, false, {"edit pre-translates"}},
        {"the parent takes it", false, true, {"edit pre-translates", "panel pre-translates"}},
    };
    for (const Translation& c : cases) {
        // The windows are made anew for each row and declared from the outside in, so they are
        // destroyed from the inside out, children before parents.
        TranslatingWnd frame("frame");
        ASSERT_TRUE(fw_test::CreateTopLevel(frame));
        TranslatingWnd panel("panel", c.parentTakes);
        ASSERT_TRUE(fw_test::CreateChild(panel, frame, 1, CRect(0, 0, 200, 100)));
        TranslatingWnd edit("edit", c.childTakes);
        ASSERT_TRUE(fw_test::CreateChild(edit, panel, 2));
        QuittingThread thread;
        thread.m_pMainWnd = &frame;
        g_seen.clear();
        // Posted rather than sent: a sent message goes straight to the window procedure and would
        // bypass the loop's PreTranslateMessage walk.
        edit.PostMessage(WM_KEYDOWN, 'A', 1);
        EXPECT_EQ(7, thread.Run()) << c.label << ": the exit code of WM_QUIT";
        EXPECT_EQ(c.seen, g_seen) << c.label;
    }
}

TEST(CWinThread, TheMainWindowGetsItsTurnAtAnotherTopLevelWindowsKeys)
{
    TranslatingWnd frame("frame");
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    TranslatingWnd tool("tool"); // a floating palette, say: owned, not a child
    ASSERT_TRUE(tool.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"tool", WS_POPUP | WS_VISIBLE, 500, 100, 80, 60,
                              frame.GetSafeHwnd(), nullptr));
    QuittingThread thread;
    thread.m_pMainWnd = &frame;
    g_seen.clear();
    tool.PostMessage(WM_KEYDOWN, 'B', 1);
    thread.Run();
    // The walk from tool ends at tool itself, as it is a top-level window. The main window is
    // asked next, and since neither takes the key it is dispatched as 66, the code of 'B'.
    EXPECT_EQ((std::vector<std::string>{"tool pre-translates", "frame pre-translates", "tool key 66"}), g_seen);
}

TEST(CWinThread, IdleUpdatesReachTheMainWindowItsDescendantsAndWhatItOwns)
{
    TranslatingWnd frame("frame");
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    TranslatingWnd bar("bar");
    ASSERT_TRUE(fw_test::CreateChild(bar, frame, 1, CRect(0, 0, 200, 30)));
    TranslatingWnd button("button");
    ASSERT_TRUE(fw_test::CreateChild(button, bar, 2));
    TranslatingWnd floating("floating");
    ASSERT_TRUE(floating.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP | WS_VISIBLE, 500, 100, 80, 60,
                                  frame.GetSafeHwnd(), nullptr));
    // Owned by the frame like floating, but created without WS_VISIBLE, which is what should leave
    // it out of the updates.
    TranslatingWnd hidden("hidden");
    ASSERT_TRUE(hidden.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP, 500, 200, 80, 60, frame.GetSafeHwnd(),
                                nullptr));
    // Visible but without an owner, so neither the descendants of the main window nor its owned
    // windows include it.
    TranslatingWnd stranger("stranger");
    ASSERT_TRUE(stranger.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 600, 100, 80, 60, nullptr, nullptr));

    QuittingThread thread;
    thread.m_pMainWnd = &frame;
    EXPECT_EQ(7, thread.Run());
    EXPECT_EQ(&thread, thread.currentDuringIdle) << "the running thread is the thread's";
    EXPECT_EQ(&frame, thread.mainDuringIdle);
    const struct {
        const char* name;
        int updates;
        int expected;
    } windows[] = {
        {"main window", frame.idleUpdates, 1},   {"its child", bar.idleUpdates, 1},
        {"a grandchild", button.idleUpdates, 1}, {"a visible owned window", floating.idleUpdates, 1},
        {"a hidden owned window", hidden.idleUpdates, 0}, {"a window of no concern", stranger.idleUpdates, 0},
    };
    for (const auto& w : windows)
        EXPECT_EQ(w.expected, w.updates) << w.name;
    // With a single idle call, the update counts above also show that one idle pass reaches a
    // window no more than once.
    EXPECT_EQ(1, thread.idleCalls) << "one idle call per quiet spell; the thread's asks for no more";
}

// Closes itself as soon as the loop runs.
class ClosingWnd : public CWnd {
protected:
    void OnTimer(UINT_PTR) override { SendMessage(WM_CLOSE); }
};

TEST(CWinThread, DestroyingTheMainWindowEndsTheLoop)
{
    // The C++ object outlives its window, so the test deletes it itself after the loop has ended.
    auto* frame = new ClosingWnd;
    ASSERT_TRUE(fw_test::CreateTopLevel(*frame));
    CWinThread thread;
    thread.m_pMainWnd = frame;
    // The timer delays the close until Run is dispatching messages, so that the window goes away
    // from inside the loop.
    frame->SetTimer(1, 10);
    // Nothing posts a quit message explicitly here; the loop ends because the main window is
    // destroyed, with exit code 0.
    EXPECT_EQ(0, thread.Run());
    EXPECT_EQ(nullptr, thread.m_pMainWnd) << "the thread no longer names it";
    delete frame;
}

TEST(CWinThread, MouseMovesToTheSamePlaceAndPaintsAreNoInput)
{
    CWinThread thread;
    // The thread remembers the last mouse position between calls, so the same MSG answers TRUE
    // first and FALSE the second time. Moving x from 10 to 11 is enough to count as input again.
    MSG move = {nullptr, WM_MOUSEMOVE, 0, 0, 0, {10, 20}};
    EXPECT_TRUE(thread.IsIdleMessage(&move));
    EXPECT_FALSE(thread.IsIdleMessage(&move)) << "the same place again";
    move.pt.x = 11;
    EXPECT_TRUE(thread.IsIdleMessage(&move));
    // Paints do not count, so drawing caused by an idle update does not start another round of
    // idle work.
    MSG paint = {nullptr, WM_PAINT, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(thread.IsIdleMessage(&paint));
    MSG key = {nullptr, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_TRUE(thread.IsIdleMessage(&key));
}

} // namespace
