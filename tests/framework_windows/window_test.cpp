// window_test.cpp -- CWnd beyond the basics: PreCreateWindow and the plain class,
// PreSubclassWindow for created and subclassed windows, PostNcDestroy on every failure, the
// answers of handlers that pass their message on, styles, relations and placement.
#include "test_windows.h"

#include <framework/menu.h>
#include <framework/wndclass.h>

namespace {

using fw_test::Contains;

// Counts how it got its window.
class PresubclassWnd : public CWnd {
public:
    // These are recorded inside PreSubclassWindow because both conditions concern that moment;
    // after creation the procedure has already been replaced.
    int presubclassed = 0;
    bool attachedWhenPresubclassed = false;
    bool procedureStillTheClasss = false;

protected:
    void PreSubclassWindow() override
    {
        ++presubclassed;
        // The handle must already map to this object, otherwise CWnd calls made from an override
        // could not rely on the attachment.
        attachedWhenPresubclassed = FromHandlePermanent(m_hWnd) == this;
        procedureStillTheClasss =
            ::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(AfxWndProc);
        // A style set here is in place for the window's first paint.
        ModifyStyle(0, BS_FLAT);
    }
};

// Covers the two ways an object gets a window, and checks that each runs the hook exactly once.
// The refused attachments at the end must not run it at all.
TEST(CWnd, PreSubclassWindowRunsForCreatedAndForSubclassedWindows)
{
    gui_test::HostWindow host(200, 150);
    PresubclassWnd created;
    ASSERT_TRUE(created.Create(L"BUTTON", L"a", WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), host.Wnd(), 1));
    EXPECT_EQ(1, created.presubclassed);
    EXPECT_TRUE(created.attachedWhenPresubclassed);
    // The flag was taken during the hook. For the subclassed button the later state is checked
    // too: by then AfxWndProc is in place.
    EXPECT_TRUE(created.procedureStillTheClasss) << "before the procedure is replaced";
    EXPECT_EQ(DWORD(BS_FLAT), created.GetStyle() & BS_FLAT);

    HWND existing = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20, host.Hwnd(),
                                    reinterpret_cast<HMENU>(2), GetModuleHandleW(nullptr), nullptr);
    PresubclassWnd subclassed;
    // Finds the child by its identifier, 2, and attaches to that existing window rather than
    // making a new one.
    ASSERT_TRUE(subclassed.SubclassDlgItem(2, host.Wnd()));
    EXPECT_EQ(existing, subclassed.GetSafeHwnd());
    EXPECT_EQ(1, subclassed.presubclassed);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(AfxWndProc), GetWindowLongPtrW(existing, GWLP_WNDPROC));

    PresubclassWnd second;
    // existing already belongs to subclassed, so a second object is turned away and its counter
    // stays 0.
    EXPECT_FALSE(second.SubclassWindow(existing)) << "a window has one object";
    EXPECT_FALSE(second.SubclassDlgItem(99, host.Wnd())) << "no such item";
    EXPECT_EQ(0, second.presubclassed);
}

// Deletes itself when its window is gone, as heap windows do; refuses creation on request.
class HeapWnd : public CWnd {
public:
    // The counter lives with the caller because the object is gone by the time the count is read.
    HeapWnd(int* postNcDestroys, int refuseAt) : m_postNcDestroys(postNcDestroys), m_refuseAt(refuseAt) {}

protected:
    // The comparison comes first, so a refusal at this stage does not reach the base. The two
    // handlers below follow the same pattern for their own stages.
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override { return m_refuseAt != 0 && CWnd::PreCreateWindow(cs); }
    BOOL OnNcCreate(CREATESTRUCTW* create) override { return m_refuseAt != 1 && CWnd::OnNcCreate(create); }
    // WM_CREATE signals failure with -1, unlike WM_NCCREATE, where FALSE does.
    int OnCreate(CREATESTRUCTW* create) override { return m_refuseAt == 2 ? -1 : CWnd::OnCreate(create); }
    void PostNcDestroy() override
    {
        ++*m_postNcDestroys;
        // This must stay the last statement, since no member may be touched after it.
        delete this;
    }

private:
    int* m_postNcDestroys;
    int m_refuseAt; // 0 PreCreateWindow, 1 WM_NCCREATE, 2 WM_CREATE, 3 nothing
};

// In the first and last rows no window ever exists, so no WM_NCDESTROY can arrive and the
// framework has to call PostNcDestroy itself. In the middle two the window is partly created and
// then torn down. Each way has to end in exactly one call: none would leak the object, two would
// delete it twice.
TEST(CWnd, EveryFailedCreationEndsInOnePostNcDestroy)
{
    gui_test::HostWindow host(200, 150);
    const struct {
        const char* label;
        int refuseAt;
        const wchar_t* className;
    } cases[] = {
        {"refused by PreCreateWindow", 0, nullptr},
        {"refused in WM_NCCREATE", 1, nullptr},
        {"refused in WM_CREATE", 2, nullptr},
        {"unknown class", 3, L"NoSuchClassAnywhere"},
    };
    for (const auto& c : cases) {
        int postNcDestroys = 0;
        // The object deletes itself during the failed Create, so the pointer is dangling
        // afterwards and is neither used nor deleted here.
        auto* wnd = new HeapWnd(&postNcDestroys, c.refuseAt);
        EXPECT_FALSE(wnd->Create(c.className, L"", WS_VISIBLE, CRect(0, 0, 10, 10), host.Wnd(), 1)) << c.label;
        EXPECT_EQ(1, postNcDestroys) << c.label;
    }
    int postNcDestroys = 0;
    // With 3 no stage refuses. The count stays 0 while the window lives and becomes 1 through
    // DestroyWindow, which also frees the object.
    auto* wnd = new HeapWnd(&postNcDestroys, 3);
    ASSERT_TRUE(wnd->Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 10, 10), host.Wnd(), 1));
    EXPECT_EQ(0, postNcDestroys);
    wnd->DestroyWindow();
    EXPECT_EQ(1, postNcDestroys) << "and a destroyed window ends in one too";
}

// A window class whose own procedure answers a telling number for the messages below.
LRESULT CALLBACK AnsweringProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // 1234 is returned without calling DefWindowProcW, so seeing it in a result proves that the
    // window's original procedure supplied the answer.
    switch (message) {
    case WM_NCCALCSIZE:
    case WM_WINDOWPOSCHANGING:
    case WM_MENUSELECT:
        return 1234;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

class PassingOnWnd : public CWnd {
public:
    // Switches between handing the message to the base and swallowing it, so one window can show
    // both results.
    bool passOn = true;

protected:
    // The handler returns nothing, so the default's result has to reach the sender by way of the
    // base call rather than a return value.
    void OnWindowPosChanging(WINDOWPOS* pos) override
    {
        if (passOn)
            CWnd::OnWindowPosChanging(pos);
    }
};

// A child of the class of AnsweringProcedure.
HWND CreateAnsweringChild(HWND parent)
{
    WNDCLASSW answering = {};
    answering.lpfnWndProc = AnsweringProcedure;
    answering.lpszClassName = L"LoomkitAnswering";
    // The result is ignored because a repeated registration fails while leaving the class usable.
    RegisterClassW(&answering); // once; later calls find it registered
    return CreateWindowExW(0, L"LoomkitAnswering", L"", WS_CHILD, 0, 0, 20, 20, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

TEST(CWnd, AHandlerWithoutAResultAnswersWhatTheDefaultAnswered)
{
    gui_test::HostWindow host(200, 150);
    HWND hwnd = CreateAnsweringChild(host.Hwnd());
    PassingOnWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hwnd));
    WINDOWPOS pos = {};
    NCCALCSIZE_PARAMS sizes = {};
    // With wParam FALSE, lParam points to a single RECT, hence the address of the first rectangle
    // rather than of the whole structure.
    EXPECT_EQ(1234, wnd.SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&sizes.rgrc[0])))
        << "not overridden";
    EXPECT_EQ(1234, wnd.SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos)))
        << "overridden, passed on";
    // The override now skips the base, so the original procedure is not asked and the sender gets
    // 0 instead of 1234.
    wnd.passOn = false;
    EXPECT_EQ(0, wnd.SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos)))
        << "overridden, handled";
    EXPECT_EQ(1234, wnd.SendMessage(WM_MENUSELECT, MAKEWPARAM(5, MF_HILITE), 0));
    wnd.DestroyWindow();
}

// Passes its own WM_WINDOWPOSCHANGING on through another object's Default().
class BorrowingDefaultWnd : public CWnd {
public:
    CWnd* other = nullptr;
    // Starts at -1 so that the 0 the test expects can only come from the Default() call.
    LRESULT otherAnswered = -1;

protected:
    // Calls Default() on an object whose own window is not the one handling a message at this
    // moment.
    void OnWindowPosChanging(WINDOWPOS*) override { otherAnswered = other->Default(); }
};

// The other window would answer 1234 if the borrowed message were forwarded to it, so a 0 shows
// that Default() refused. The last send confirms that the same object still forwards a message of
// its own.
TEST(CWnd, DefaultPassesOnOnlyTheMessageOfItsOwnWindow)
{
    gui_test::HostWindow host(200, 150);
    HWND hwnd = CreateAnsweringChild(host.Hwnd());
    PassingOnWnd answeringWnd;
    ASSERT_TRUE(answeringWnd.SubclassWindow(hwnd));
    BorrowingDefaultWnd borrower;
    ASSERT_TRUE(fw_test::CreateChild(borrower, *host.Wnd(), 2));
    borrower.other = &answeringWnd;
    WINDOWPOS pos = {};
    borrower.SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(0, borrower.otherAnswered) << "the message was the borrower's, not its window's";
    EXPECT_EQ(0, answeringWnd.Default()) << "outside any message";
    EXPECT_EQ(1234, answeringWnd.SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos)));
    answeringWnd.DestroyWindow();
}

// A procedure put on top of an object's subclass, as another library or the host might.
WNDPROC g_underneath = nullptr;
// Counts the messages that enter by the top procedure. The test resets it before the call it wants
// to observe.
int g_seenOnTop = 0;
LRESULT CALLBACK OnTopProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_seenOnTop;
    // Forwards everything to the procedure it replaced, so the object below keeps working.
    return CallWindowProcW(g_underneath, hwnd, message, wParam, lParam);
}

TEST(CWnd, UnsubclassWindowLeavesAProcedurePutOnTopOfItsOwn)
{
    gui_test::HostWindow host(200, 150);
    HWND button = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD, 0, 0, 50, 20, host.Hwnd(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    // Saved before any subclassing, to compare with what is left at the end.
    const auto classProcedure = GetWindowLongPtrW(button, GWLP_WNDPROC);
    CWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(button));
    g_underneath = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OnTopProcedure)));

    // Putting the class's procedure back now would cut out OnTopProcedure, which sits above the
    // object's own. The call therefore changes nothing and returns null.
    EXPECT_EQ(nullptr, wnd.UnsubclassWindow());
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(OnTopProcedure), GetWindowLongPtrW(button, GWLP_WNDPROC));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(button)) << "still attached, still called";
    g_seenOnTop = 0;
    // The text goes through OnTopProcedure, then the object, then the button's own procedure.
    // Reading it back shows that the whole chain still works.
    wnd.SetWindowText(L"still working");
    EXPECT_GT(g_seenOnTop, 0);
    EXPECT_STREQ(L"still working", [&] {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }());

    // Once the other procedure has gone, ours comes out and the class's is back.
    SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_underneath));
    // AfxWndProc is the window's current procedure again, so this time the object can detach and
    // returns the handle. The button itself survives and is destroyed separately.
    EXPECT_EQ(button, wnd.UnsubclassWindow());
    EXPECT_EQ(classProcedure, GetWindowLongPtrW(button, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(button));
    DestroyWindow(button);
}

TEST(CWnd, StylesRelationsAndPlacement)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame, 300, 200));
    EXPECT_STREQ(L"LoomfwWnd", frame.GetClassName()) << "the plain class for a window without one";
    CWnd panel;
    ASSERT_TRUE(fw_test::CreateChild(panel, frame, 10, CRect(0, 0, 200, 100)));
    CWnd button;
    ASSERT_TRUE(button.Create(L"BUTTON", L"x", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 45, 25), &panel, 11));
    CWnd tool;
    // Passing the frame as parent of a WS_POPUP window makes it the owner. That is why the tool
    // finds the frame as its top-level parent and yet is not its child.
    ASSERT_TRUE(tool.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP, 0, 0, 40, 30, frame.GetSafeHwnd(), nullptr));

    // The system reports the class name as registered, not in the capitals used to create the
    // button.
    EXPECT_STREQ(L"Button", button.GetClassName());
    EXPECT_EQ(11, button.GetDlgCtrlID());
    EXPECT_EQ(&frame, button.GetTopLevelParent());
    EXPECT_EQ(&frame, tool.GetTopLevelParent()) << "through the owner";
    EXPECT_EQ(&frame, frame.GetTopLevelParent());
    EXPECT_TRUE(frame.IsChild(&button));
    EXPECT_FALSE(frame.IsChild(&tool));
    // The button is a grandchild of the frame, so the search has to go below the direct children.
    EXPECT_EQ(&button, frame.GetDescendantWindow(11));
    EXPECT_EQ(nullptr, frame.GetDescendantWindow(99));
    EXPECT_EQ(&panel, frame.GetWindow(GW_CHILD));
    EXPECT_EQ(&panel, button.GetOwner());
    button.SetOwner(&frame);
    EXPECT_EQ(&frame, button.GetOwner()) << "a given owner wins over the parent";

    // The result tells whether any style bit changed, so repeating the same call returns FALSE.
    EXPECT_TRUE(frame.ModifyStyleEx(0, WS_EX_TOOLWINDOW));
    EXPECT_FALSE(frame.ModifyStyleEx(0, WS_EX_TOOLWINDOW)) << "no change";
    EXPECT_EQ(DWORD(WS_EX_TOOLWINDOW), frame.GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(button.ModifyStyle(WS_VISIBLE, 0, SWP_FRAMECHANGED));
    EXPECT_FALSE(button.IsWindowVisible());

    panel.SetDlgCtrlID(12);
    EXPECT_EQ(12, panel.GetDlgCtrlID());
    // Item 11 is the button inside the panel, and the number becomes its text. Reading it as text
    // therefore gives a length of 2, for "42".
    panel.SetDlgItemInt(11, 42);
    EXPECT_EQ(42u, panel.GetDlgItemInt(11));
    CString text;
    EXPECT_EQ(2, panel.GetDlgItemText(11, text));
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    button.SetFont(font, FALSE);
    EXPECT_EQ(font, button.GetFont());

    // A child is centred in its parent's client area.
    CWnd centred;
    ASSERT_TRUE(fw_test::CreateChild(centred, frame, 13, CRect(0, 0, 100, 50)));
    centred.CenterWindow();
    CRect placed;
    centred.GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates, while the expected rectangle is relative to the
    // frame's client area.
    frame.ScreenToClient(&placed);
    // The borderless frame has a client area of 300 by 200 and the child is 100 by 50. That gives
    // a left edge of (300 - 100) / 2 = 100 and a top edge of (200 - 50) / 2 = 75.
    EXPECT_EQ(CRect(100, 75, 200, 125), placed);
}

TEST(CWnd, SendMessageToDescendantsReachesEveryLevelOrOnlyTheObjects)
{
    class CountingWnd : public CWnd {
    public:
        // No timer is set in this test, so the count rises just for the messages sent down from
        // the frame.
        int timers = 0;

    protected:
        void OnTimer(UINT_PTR) override { ++timers; }
    };
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CountingWnd child;
    ASSERT_TRUE(fw_test::CreateChild(child, frame, 1, CRect(0, 0, 100, 100)));
    CountingWnd grandchild;
    ASSERT_TRUE(fw_test::CreateChild(grandchild, child, 2));
    // FALSE for the deep argument stops at the direct children, so the grandchild's count stays 0.
    frame.SendMessageToDescendants(WM_TIMER, 5, 0, FALSE);
    EXPECT_EQ(1, child.timers);
    EXPECT_EQ(0, grandchild.timers) << "not deep";
    // Goes to every level but only to windows that have an object. Both do, so the child reaches 2
    // and the grandchild 1.
    frame.SendMessageToDescendants(WM_TIMER, 5, 0, TRUE, TRUE);
    EXPECT_EQ(2, child.timers);
    EXPECT_EQ(1, grandchild.timers);
}

} // namespace
