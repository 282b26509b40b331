// window_test.cpp -- CWnd creation, subclassing, message decoding and destruction, and
// window-class registration.
#include "gui_test.h"

#include <framework/dc.h>
#include <framework/wndclass.h>

#include <string>
#include <vector>

namespace {

using namespace gui_test;

const wchar_t kClass[] = L"LoomkitFrameworkTest";

// Every test that needs the class calls this, in whatever order they run, so a repeated
// registration has to succeed.
bool RegisterTestClass()
{
    WNDCLASSW wc = {};
    // AfxWndProc is what leads a window's messages to its CWnd object; with another procedure the
    // handlers would not be reached.
    wc.lpfnWndProc = AfxWndProc;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClass;
    return AfxRegisterClass(&wc) != FALSE;
}

// Records what its handlers receive, decoded.
class RecordingWnd : public CWnd {
public:
    // One entry per handler call, in the order they came. Creation and showing add entries too, so
    // clear it before counting.
    std::vector<std::string> calls;

protected:
    int OnCreate(CREATESTRUCTW* create) override
    {
        calls.push_back("create " + std::to_string(create->cx) + "x" + std::to_string(create->cy));
        return CWnd::OnCreate(create);
    }
    void OnDestroy() override
    {
        calls.push_back("destroy");
        CWnd::OnDestroy();
    }
    void PostNcDestroy() override { calls.push_back("post-nc-destroy"); }
    void OnPaint() override
    {
        // CPaintDC also validates the window's dirty area; without it WM_PAINT would keep coming
        // back.
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 40, 30, RGB(10, 200, 30));
        calls.push_back("paint");
    }
    int OnEraseBkgnd(CDC* dc) override
    {
        calls.push_back(dc && dc->GetSafeHdc() ? "erase with a context" : "erase without a context");
        // TRUE tells the system that the background is taken care of.
        return TRUE;
    }
    void OnSize(UINT type, int width, int height) override
    {
        calls.push_back("size " + std::to_string(type) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void OnTimer(UINT_PTR id) override { calls.push_back("timer " + std::to_string(id)); }
    void OnMouseMove(UINT flags, CPoint p) override { Record("move", flags, p); }
    void OnLButtonDown(UINT flags, CPoint p) override { Record("down", flags, p); }
    void OnLButtonUp(UINT flags, CPoint p) override { Record("up", flags, p); }
    void OnMouseLeave() override { calls.push_back("leave"); }

private:
    // Gives all mouse handlers one format, such as "down 1 (-3,5)": the name, the key flags as a
    // number, then the point.
    void Record(const char* what, UINT flags, CPoint p)
    {
        calls.push_back(std::string(what) + " " + std::to_string(flags) + " (" + std::to_string(p.x) + "," +
                        std::to_string(p.y) + ")");
    }
};

// Looks for the exact text at any position, for tests in which other messages may come before or
// after the one they care about.
bool Contains(const std::vector<std::string>& calls, const std::string& call)
{
    for (const auto& c : calls)
        if (c == call)
            return true;
    return false;
}

TEST(CWnd, CreatesAChildThatRoutesItsMessagesToTheHandlers)
{
    ASSERT_TRUE(RegisterTestClass());
    HostWindow host(200, 150);
    RecordingWnd wnd;
    // The rectangle holds corners, not a size: from (10,20) to (50,50) is 40 by 30. WS_CHILD is
    // not passed, yet the style check below expects it, so Create has to add it.
    ASSERT_TRUE(wnd.Create(kClass, L"child", WS_VISIBLE, CRect(10, 20, 50, 50), host.Wnd(), 7));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd));
    EXPECT_EQ(DWORD(WS_CHILD), wnd.GetStyle() & WS_CHILD);
    EXPECT_EQ(7, GetDlgCtrlID(wnd));
    EXPECT_EQ(host.Hwnd(), wnd.GetParent()->GetSafeHwnd());
    // WM_CREATE is sent while the window is still being created, so the object must be tied to its
    // handle before Create returns.
    EXPECT_TRUE(Contains(wnd.calls, "create 40x30")) << "WM_CREATE reaches the object";

    snapshot::Image capture = CaptureClient(wnd);
    EXPECT_TRUE(Contains(wnd.calls, "paint"));
    // (39,29) is the last pixel of the 40 by 30 area that OnPaint fills.
    ExpectPixels(capture, {{"painted by OnPaint", 39, 29, RGB(10, 200, 30)}});
}

TEST(CWnd, DecodesMessageParametersOnce)
{
    ASSERT_TRUE(RegisterTestClass());
    HostWindow host(200, 150);
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.Create(kClass, L"child", WS_VISIBLE, CRect(0, 0, 60, 40), host.Wnd(), 1));
    // The expected texts pin down the decoding. Coordinates are signed 16-bit halves: -3 is stored
    // as 0xFFFD and would read as 65533 if taken as unsigned.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;
    } cases[] = {
        {WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(12, 34), "move 4 (12,34)"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 5), "down 1 (-3,5)"}, // signed coordinates
        {WM_LBUTTONUP, 0, MAKELPARAM(7, -9), "up 0 (7,-9)"},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), "size 2 640x480"},
        {WM_TIMER, 42, 0, "timer 42"},
        {WM_MOUSELEAVE, 0, 0, "leave"},
    };
    for (const Case& c : cases) {
        wnd.calls.clear();
        wnd.SendMessage(c.message, c.wParam, c.lParam);
        // Exactly one entry: a message must not reach its handler twice. The ASSERT also protects
        // the access to calls[0].
        ASSERT_EQ(1u, wnd.calls.size()) << c.expected;
        EXPECT_EQ(c.expected, wnd.calls[0]);
    }
    wnd.calls.clear();
    // WM_ERASEBKGND carries a context in wParam that belongs to the sender. The handler sees it
    // through a CDC, which must not delete it.
    HDC dc = GetDC(wnd);
    wnd.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc));
    ReleaseDC(wnd, dc);
    EXPECT_EQ("erase with a context", wnd.calls.at(0));
    EXPECT_EQ(OBJ_DC, GetObjectType(dc)) << "the borrowed context outlives the handler";
}

TEST(CWnd, DestroyingTheObjectDestroysItsWindowAndDetaches)
{
    ASSERT_TRUE(RegisterTestClass());
    HostWindow host(200, 150);
    HWND hwnd;
    std::vector<std::string> calls;
    {
        RecordingWnd wnd;
        ASSERT_TRUE(wnd.Create(kClass, L"child", WS_VISIBLE, CRect(0, 0, 20, 20), host.Wnd(), 1));
        hwnd = wnd;
        ASSERT_TRUE(wnd.DestroyWindow());
        // Copied because the object, and its list with it, ends with the block, while the order is
        // checked afterwards.
        calls = wnd.calls;
        EXPECT_EQ(nullptr, wnd.GetSafeHwnd());
        // The handle must also leave the permanent map, or a later window given the same handle
        // value would be taken for this object.
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hwnd));
    }
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(Contains(calls, "destroy"));
    // PostNcDestroy has to be the very last call, since it is the point from which an object may
    // delete itself.
    EXPECT_EQ("post-nc-destroy", calls.back());

    {
        // This time DestroyWindow is not called, so the destructor has to do it.
        CWnd plain;
        ASSERT_TRUE(plain.Create(kClass, L"child", WS_VISIBLE, CRect(0, 0, 20, 20), host.Wnd(), 2));
        hwnd = plain;
    }
    EXPECT_FALSE(IsWindow(hwnd)) << "the object's destructor takes its window along";
}

TEST(CWnd, SubclassesASystemControlAndPassesTheRestOn)
{
    HostWindow host(200, 150);
    RecordingWnd button;
    ASSERT_TRUE(button.Create(L"BUTTON", L"Press", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 85, 35), host.Wnd(), 3));
    // The class has its own window procedure, so Create must have put AfxWndProc in its place.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(AfxWndProc), GetWindowLongPtrW(button, GWLP_WNDPROC));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_TRUE(Contains(button.calls, "down 1 (4,4)"));
    // Messages without a handler go to the button's own procedure.
    wchar_t text[16] = L"";
    button.SendMessage(WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(L"Press", text);

    HWND hwnd = button;
    // Gives the window its own procedure back and lets go of it. The window lives on without an
    // object, so the test destroys it through the raw handle.
    HWND released = button.UnsubclassWindow();
    EXPECT_EQ(hwnd, released);
    EXPECT_NE(reinterpret_cast<LONG_PTR>(AfxWndProc), GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hwnd));
    DestroyWindow(hwnd);
}

TEST(AfxRegisterClass, RegistersOnceAndAcceptsTheSameClassAgain)
{
    ASSERT_TRUE(RegisterTestClass());
    EXPECT_TRUE(RegisterTestClass());
    // Everything but the class name would do, so the refusal is down to the missing name.
    WNDCLASSW nameless = {};
    nameless.lpfnWndProc = AfxWndProc;
    EXPECT_FALSE(AfxRegisterClass(&nameless));
    EXPECT_FALSE(AfxRegisterClass(nullptr));
}

TEST(CWnd, CreateFailsForAnUnknownClassAndStaysEmpty)
{
    HostWindow host(200, 150);
    CWnd wnd;
    EXPECT_FALSE(wnd.Create(L"NoSuchClassAnywhere", L"", WS_VISIBLE, CRect(0, 0, 10, 10), host.Wnd(), 1));
    // A failed Create must leave no handle behind, so that the object still counts as having no
    // window.
    EXPECT_EQ(nullptr, wnd.GetSafeHwnd());
}

} // namespace
