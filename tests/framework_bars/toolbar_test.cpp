// toolbar_test.cpp -- CToolBar's buttons, resources and the layout a derived bar can steer.
#include "bars_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bars_test;

// Hides the separators in its control's answers while a layout runs, as a bar that hosts
// controls in place of separators does for a vertical layout.
class SeparatorHidingBar : public CToolBar {
public:
    bool hiding = false;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = CToolBar::DefWindowProc(message, wParam, lParam);
        if (hiding && message == TB_GETBUTTON && result) {
            auto* button = reinterpret_cast<TBBUTTON*>(lParam);
            if (button->fsStyle & TBSTYLE_SEP)
                button->fsState |= TBSTATE_HIDDEN;
        }
        return result;
    }
};

TEST(CToolBar, LoadsItsButtonsAndImagesFromAToolbarResource)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    ASSERT_EQ(4, bar.GetCount());
    const UINT ids[] = {ID_TEST_OPEN, ID_TEST_SAVE, ID_SEPARATOR, ID_TEST_CUT};
    const int images[] = {0, 1, 8, 2}; // a separator's is its width
    for (int i = 0; i < 4; ++i) {
        UINT id = 0, style = 0;
        int image = -1;
        bar.GetButtonInfo(i, id, style, image);
        EXPECT_EQ(ids[i], id) << i;
        EXPECT_EQ(ids[i], bar.GetItemID(i)) << i;
        EXPECT_EQ(images[i], image) << i;
        EXPECT_EQ(ids[i] ? TBBS_BUTTON : TBBS_SEPARATOR, LOWORD(style)) << i;
    }
    EXPECT_EQ(3, bar.CommandToIndex(ID_TEST_CUT));
    EXPECT_EQ(-1, bar.CommandToIndex(ID_TEST_PASTE));
    EXPECT_EQ(CSize(23, 22), bar.m_sizeButton);
    EXPECT_EQ(CSize(16, 15), bar.m_sizeImage);
    auto images16 = reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETIMAGELIST));
    ASSERT_NE(nullptr, images16);
    EXPECT_EQ(4, ImageList_GetImageCount(images16));
    CRect save;
    bar.GetItemRect(1, &save);
    EXPECT_EQ(CRect(23, 0, 46, 22), save) << save.left << "," << save.top << "," << save.right << "," << save.bottom;
    // The bitmap's grey is transparent: the button face shows through around the image.
    const snapshot::Image image = gui_test::CaptureClient(bar.GetSafeHwnd());
    gui_test::ExpectPixels(image, {{"around the first image", 4, 4, ::GetSysColor(COLOR_BTNFACE)},
                                   {"inside the first image", 3 + 8, 3 + 8, RGB(200, 30, 30)}});
}

// What OutputDebugStringW sends while it lives: Wine raises DBG_PRINTEXCEPTION_C with the
// text converted to 8 bits, which a vectored handler sees first and may end.
class DebugOutput {
public:
    DebugOutput() { s_text = &m_text, m_handler = ::AddVectoredExceptionHandler(1, &Catch); }
    ~DebugOutput() { ::RemoveVectoredExceptionHandler(m_handler), s_text = nullptr; }
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    // What came since the last call.
    std::string Take() { return std::exchange(m_text, std::string()); }

private:
    static LONG CALLBACK Catch(EXCEPTION_POINTERS* info)
    {
        const EXCEPTION_RECORD* record = info->ExceptionRecord;
        if (record->ExceptionCode != DBG_PRINTEXCEPTION_C || record->NumberParameters < 2 || !s_text)
            return EXCEPTION_CONTINUE_SEARCH;
        s_text->append(reinterpret_cast<const char*>(record->ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_EXECUTION;
    }

    static inline std::string* s_text = nullptr;
    std::string m_text;
    void* m_handler;
};

TEST(CToolBar, ADamagedOrMissingResourceIsRefusedAndSaysWhy)
{
    OpenFrame frame;
    CToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get()));
    DebugOutput output;
    const struct {
        const char* label;
        UINT id;
        const char* message;
    } cases[] = {
        {"counts more buttons than it holds", IDR_SHORTBAR,
         "loomfw: LoadToolBar of resource 102: the resource is shorter than the button count it gives\n"},
        {"missing", 999, "loomfw: LoadToolBar of resource 999: no toolbar resource (type 241) of that name in the "
                         "resource module\n"},
        {"no bitmap", IDR_NOBITMAPBAR, "loomfw: LoadBitmap of resource 104: no bitmap resource of that name\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(bar.LoadToolBar(c.id)) << c.label;
        EXPECT_EQ(c.message, output.Take()) << c.label;
    }
    EXPECT_FALSE(bar.LoadBitmap(L"NAMED"));
    EXPECT_EQ("loomfw: LoadBitmap of resource \"NAMED\": no bitmap resource of that name\n", output.Take());
}

TEST(CToolBar, ReadsTheMacrosLayoutAndWindresOwn)
{
    OpenFrame frame;
    CToolBar& macroBar = frame->m_wndSecondBar; // IDR_SECONDBAR, written with FW_TOOLBAR
    CToolBar windresBar;
    ASSERT_TRUE(windresBar.Create(frame.get()));
    ASSERT_TRUE(windresBar.LoadToolBar(IDR_WINDRESBAR));
    const struct {
        const char* label;
        CToolBar& bar;
        std::vector<UINT> ids;
    } cases[] = {
        {"FW_TOOLBAR", macroBar, {ID_TEST_PASTE, ID_SEPARATOR, ID_TEST_NOHANDLER}},
        {"windres's TOOLBAR statement", windresBar, {ID_TEST_OPEN, ID_SEPARATOR, ID_TEST_SAVE}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(static_cast<int>(c.ids.size()), c.bar.GetCount()) << c.label;
        for (int i = 0; i < c.bar.GetCount(); ++i)
            EXPECT_EQ(c.ids[i], c.bar.GetItemID(i)) << c.label << " " << i;
        EXPECT_EQ(CSize(16, 15), c.bar.m_sizeImage) << c.label;
        EXPECT_EQ(4, ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(c.bar.SendMessage(TB_GETIMAGELIST))))
            << c.label; // the 64-pixel bitmap of the same name
    }
}

// A frame whose creation fails as a host's does when its toolbar resource is refused.
class FrameWithDamagedBar : public CFrameWnd {
protected:
    int OnCreate(CREATESTRUCTW* create) override
    {
        if (CFrameWnd::OnCreate(create) == -1 || !m_bar.Create(this) || !m_bar.LoadToolBar(IDR_SHORTBAR))
            return -1;
        return 0;
    }
    CToolBar m_bar;
};

TEST(CFrameWnd, AFailedLoadFrameSaysWhyAfterTheBarThatMadeItFail)
{
    DebugOutput output;
    auto* frame = new FrameWithDamagedBar;
    EXPECT_FALSE(frame->LoadFrame(IDR_TESTFRAME)); // the frame deleted itself
    const std::string said = output.Take();
    const std::string bar = "loomfw: LoadToolBar of resource 102: the resource is shorter than the button count it gives";
    const std::string loadFrame = "loomfw: LoadFrame of resource 100: the window was not created (system error ";
    EXPECT_EQ(0u, said.find(bar)) << said;
    EXPECT_NE(std::string::npos, said.find("\n" + loadFrame)) << said;
}

TEST(CToolBar, StylesKeepTheStateInTheHighWord)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    const UINT style = bar.GetButtonStyle(0);
    EXPECT_EQ(0u, style & TBBS_DISABLED); // enabled
    bar.SetButtonStyle(0, style | 0x100000);
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONINDETERMINATE, ID_TEST_OPEN));
    EXPECT_EQ(style | 0x100000, bar.GetButtonStyle(0));
    bar.SetButtonStyle(0, style | TBBS_DISABLED);
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, ID_TEST_OPEN));
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONINDETERMINATE, ID_TEST_OPEN));
    bar.SetButtonStyle(0, style);
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONENABLED, ID_TEST_OPEN));
}

TEST(CToolBar, NewButtonsAreLaidOutAtTheNextPaint)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    const int before = RectInParent(bar).Width();
    const UINT ids[] = {ID_TEST_OPEN, ID_TEST_SAVE};
    ASSERT_TRUE(bar.SetButtons(ids, 2));
    EXPECT_TRUE(bar.m_bDelayedButtonLayout);
    EXPECT_EQ(before, RectInParent(bar).Width()); // not yet
    bar.UpdateWindow();
    EXPECT_FALSE(bar.m_bDelayedButtonLayout);
    EXPECT_EQ(before - 8 - 23, RectInParent(bar).Width());
}

TEST(CToolBar, ItsLayoutAsksTheControlThroughDefWindowProc)
{
    OpenFrame frame;
    SeparatorHidingBar bar;
    ASSERT_TRUE(bar.Create(frame.get()));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TESTFRAME));
    const CSize shown = bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
    // Not flat: the control starts its row 2 pixels down, and the bar is as much higher.
    EXPECT_EQ(22 + 2 + 3 + 3 + 2, shown.cy);
    bar.hiding = true;
    const CSize hidden = bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);
    EXPECT_EQ(shown.cx - 8, hidden.cx);
    EXPECT_EQ(shown.cy, hidden.cy);
    // Committing writes back the wrap states only, never what the answers made up.
    bar.CalcDynamicLayout(-1, LM_VERTDOCK | LM_COMMIT);
    bar.hiding = false;
    EXPECT_EQ(0u, bar.GetButtonStyle(2) & TBBS_HIDDEN);
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_WRAPPED);
}

TEST(CToolBar, AFloatingDynamicBarWrapsItsRowsAtTheWidthAsked)
{
    OpenFrame frame;
    CToolBar& bar = frame->m_wndToolBar;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    frame->FloatControlBar(&bar, CPoint(500, 300));
    // Open and Save on the first row; the separator where the row breaks becomes a line under
    // it, two thirds of its width high; Cut on the second row.
    const int borders = 6 + 6, borderHeight = 3 + 3 + 2;
    const CSize size = bar.CalcDynamicLayout(46 + borders, LM_HORZ | LM_COMMIT);
    EXPECT_EQ(46 + borders, size.cx);
    EXPECT_EQ(2 * 22 + 8 * 2 / 3 + borderHeight, size.cy);
    EXPECT_EQ(0u, bar.GetButtonStyle(1) & TBBS_WRAPPED);
    EXPECT_TRUE(bar.GetButtonStyle(2) & TBBS_WRAPPED);
    // Asked by height instead: the narrowest rows that fit into it, here one button a row.
    const CSize byHeight = bar.CalcDynamicLayout(3 * 22 + 8 * 2 / 3 + borderHeight, LM_HORZ | LM_LENGTHY);
    EXPECT_EQ(23 + borders, byHeight.cx);
    EXPECT_EQ(46 + borders, bar.CalcDynamicLayout(3 * 22 + 8 * 2 / 3 + borderHeight - 1, LM_HORZ | LM_LENGTHY).cx);
}

TEST(CToolBar, AControlsPlaceWrapsAsAButtonAndNeverEndsARow)
{
    // A host puts a control on the bar in the place of a separator with the control's
    // identifier and width (ID_TEST_PASTE, 60 pixels here). Open, Save and Cut are 23 pixels
    // wide, the separator 8.
    constexpr UINT kPlace = ID_TEST_PASTE;
    const int borders = 6 + 6, borderHeight = 3 + 3 + 2;
    struct Case {
        const char* name;
        UINT ids[5];
        int width;
        CSize rows;   // the rows' size, the bar's borders left out
        int wrapped;  // the item that ends the first row: a button, or a separator drawn as a line
    } const cases[] = {
        // The place passes the width: the row ends on Cut before it.
        {"last", {ID_TEST_OPEN, ID_TEST_SAVE, ID_SEPARATOR, ID_TEST_CUT, kPlace}, 77, {77, 2 * 22}, 3},
        // Cut after the place passes it: the row cannot end on the place, so it ends on the
        // separator before it, and the place starts the new row with Cut.
        {"inside", {ID_TEST_OPEN, ID_TEST_SAVE, ID_SEPARATOR, kPlace, ID_TEST_CUT}, 114, {83, 2 * 22 + 8 * 2 / 3}, 2},
    };
    for (const Case& c : cases) {
        OpenFrame frame;
        CToolBar& bar = frame->m_wndToolBar;
        ASSERT_TRUE(bar.SetButtons(c.ids, 5)) << c.name;
        const int place = c.ids[3] == kPlace ? 3 : 4;
        bar.SetButtonInfo(place, kPlace, TBBS_SEPARATOR, 60);
        bar.SetBarStyle(bar.GetBarStyle() | CBRS_SIZE_DYNAMIC);
        frame->FloatControlBar(&bar, CPoint(500, 300));
        const CSize size = bar.CalcDynamicLayout(c.width + borders, LM_HORZ | LM_COMMIT);
        EXPECT_EQ(c.rows.cx + borders, size.cx) << c.name;
        EXPECT_EQ(c.rows.cy + borderHeight, size.cy) << c.name;
        for (int i = 0; i < 5; ++i) {
            const bool wraps = (bar.GetButtonStyle(i) & TBBS_WRAPPED) != 0;
            EXPECT_EQ(i == c.wrapped, wraps) << c.name << ", item " << i;
        }
    }
}

} // namespace
