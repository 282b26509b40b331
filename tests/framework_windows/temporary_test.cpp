// temporary_test.cpp -- the temporary objects of FromHandle: made for handles no object holds,
// deleted when the outermost window procedure returns or at idle time, never destroying their
// handle, not made by the framework's own walks, and kept per thread like the permanent map.
#include "test_windows.h"

#include <framework/app.h>
#include <framework/imagelist.h>
#include <framework/menu.h>

#include <thread>

namespace {

// A plain child window without an object, as a system control or a host's window would be.
HWND RawChild(HWND parent, int id)
{
    return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
}

// Wraps the windows it is told about while it handles WM_APP, and asks a second object (if
// any) to do the same inside that message.
class WrappingWnd : public CWnd {
public:
    std::vector<HWND> wrap;
    CWnd* nested = nullptr;
    size_t countInside = 0;      // the thread's temporaries at the end of the handler
    size_t countAfterNested = 0; // ... once the nested message returned

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_APP)
            return CWnd::WindowProc(message, wParam, lParam);
        for (HWND hwnd : wrap)
            EXPECT_EQ(hwnd, CWnd::FromHandle(hwnd)->GetSafeHwnd());
        if (nested) {
            nested->SendMessage(WM_APP);
            countAfterNested = AfxGetTemporaryObjectCount();
        }
        countInside = AfxGetTemporaryObjectCount();
        return 0;
    }
};

TEST(TemporaryObjects, MadeDuringAMessageGoWhenTheOutermostWindowProcedureReturns)
{
    WrappingWnd outer;
    ASSERT_TRUE(fw_test::CreateTopLevel(outer));
    WrappingWnd inner;
    ASSERT_TRUE(fw_test::CreateChild(inner, outer, 1));
    HWND first = RawChild(outer, 2);
    HWND second = RawChild(outer, 3);
    outer.wrap = {first};
    outer.nested = &inner;
    inner.wrap = {second, first}; // the first is found again, not made twice

    const size_t before = AfxGetTemporaryObjectCount();
    outer.SendMessage(WM_APP);
    EXPECT_EQ(before + 2, inner.countInside);
    EXPECT_EQ(before + 2, outer.countAfterNested) << "the nested message returned into another one";
    EXPECT_EQ(before, AfxGetTemporaryObjectCount()) << "the outermost message returned";
    EXPECT_TRUE(::IsWindow(first) && ::IsWindow(second));
}

TEST(TemporaryObjects, MadeOutsideAMessageLastUntilIdleAndNeverDestroyTheirHandle)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    HWND raw = RawChild(frame, 2);
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING, 1, L"item");
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    ASSERT_TRUE(raw && menu && list);

    CWinThread thread;
    thread.OnIdle(0);
    const size_t before = AfxGetTemporaryObjectCount();
    CWnd* wnd = CWnd::FromHandle(raw);
    CMenu* popup = CMenu::FromHandle(menu);
    CImageList* images = CImageList::FromHandle(list);
    EXPECT_EQ(before + 3, AfxGetTemporaryObjectCount());
    EXPECT_EQ(wnd, CWnd::FromHandle(raw)) << "one temporary per handle";

    frame.SendMessage(WM_NULL); // a message that comes and goes leaves the caller's temporaries
    EXPECT_EQ(before + 3, AfxGetTemporaryObjectCount());
    EXPECT_EQ(raw, wnd->GetSafeHwnd());
    EXPECT_EQ(1, popup->GetMenuItemCount());
    EXPECT_EQ(0, images->GetImageCount());

    thread.OnIdle(0);
    EXPECT_EQ(before, AfxGetTemporaryObjectCount());
    EXPECT_TRUE(::IsWindow(raw));
    EXPECT_TRUE(::IsMenu(menu)) << "a temporary only borrowed the menu";
    EXPECT_EQ(0, ImageList_GetImageCount(list)) << "... and the image list";
    EXPECT_TRUE(ImageList_Destroy(list));
    EXPECT_TRUE(::DestroyMenu(menu));
}

TEST(TemporaryObjects, TheFrameworksWalksMakeNone)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    HWND panel = RawChild(frame, 1); // a window without an object, with children of its own
    HWND deep = RawChild(panel, 7);
    RawChild(panel, 8);
    CWinThread thread;
    thread.OnIdle(0);
    const size_t before = AfxGetTemporaryObjectCount();

    frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    frame.SendMessageToDescendants(WM_NULL);
    EXPECT_EQ(before, AfxGetTemporaryObjectCount());
    EXPECT_EQ(deep, frame.GetDescendantWindow(7)->GetSafeHwnd());
    EXPECT_EQ(before + 1, AfxGetTemporaryObjectCount()) << "only the window answered";
    EXPECT_EQ(nullptr, frame.GetDescendantWindow(7, TRUE));
    thread.OnIdle(0);
}

TEST(TemporaryObjects, EachThreadHasMapsOfItsOwn)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    HWND raw = RawChild(frame, 1);
    CWnd* here = CWnd::FromHandle(raw);
    CWnd* permanentThere = &frame;
    CWnd* temporaryThere = nullptr;
    size_t countThere = 1;
    std::thread other([&] {
        permanentThere = CWnd::FromHandlePermanent(frame.GetSafeHwnd());
        temporaryThere = CWnd::FromHandle(raw);
        countThere = AfxGetTemporaryObjectCount();
    });
    other.join();
    EXPECT_EQ(nullptr, permanentThere) << "the object is attached on the thread that made the window";
    EXPECT_NE(nullptr, temporaryThere);
    EXPECT_NE(here, temporaryThere);
    EXPECT_EQ(1u, countThere) << "the child's, made there";
    EXPECT_EQ(&frame, CWnd::FromHandlePermanent(frame.GetSafeHwnd()));
    CWinThread().OnIdle(0);
}

} // namespace
