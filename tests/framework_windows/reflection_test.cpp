// reflection_test.cpp -- notifications a child sends its parent reach the child's own object
// first: WM_NOTIFY (a real toolbar's TBN_DROPDOWN), WM_COMMAND notifications, WM_CTLCOLOR*
// and owner-draw messages; what the child leaves goes on to the parent's handlers.
#include "test_windows.h"

#include <framework/dc.h>

namespace {

using fw_test::Contains;

// Follows a control's notification from the parent window that receives it to the control's own
// object, and back to the parent if the control leaves it. ParentWnd logs what reaches its
// handlers, and the child classes log or count what reaches theirs, so comparing both sides shows
// who took a message and who did not. Some messages come from real controls, by a click or by
// painting; others are built by hand where a control would not send them. Whether the parent gets
// its turn depends on the child handler's form: void keeps the message, BOOL decides by its return
// value.
enum : UINT { IDC_TOOLS = 1001, IDC_PRESS = 1002, IDC_LABEL = 1003, ID_TOOL_PEN = 500 };

// The parent: records what reaches its own handlers.
class ParentWnd : public CWnd {
public:
    std::vector<std::string> log;
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnToolsDropDown(NMHDR*, LRESULT*) { log.push_back("parent drop down"); }
    void OnPress() { log.push_back("parent press"); }
    // CTLCOLOR_STATIC is 6, so the entry reads "parent colour 6". The base still supplies the
    // brush.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override
    {
        if (ctlColor == CTLCOLOR_STATIC) // buttons ask for theirs whenever they paint
            log.push_back("parent colour " + std::to_string(ctlColor));
        return CWnd::OnCtlColor(dc, wnd, ctlColor);
    }
    // Logs the control type and then the item, so a menu item 77 gives "parent draw 1 77",
    // ODT_MENU being 1. Nothing is drawn.
    void OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw) override
    {
        log.push_back("parent draw " + std::to_string(draw->CtlType) + " " + std::to_string(draw->itemID));
    }
};

// The drop-down is listed for the toolbar as well, though its test expects the parent to stay
// silent: a notification that got through would show up in the log.
const AFX_CMDMAP_ENTRY ParentWnd::commandEntries[] = {
    fw::OnNotify(TBN_DROPDOWN, IDC_TOOLS, &ParentWnd::OnToolsDropDown),
    fw::OnNotify(TBN_DROPDOWN, IDC_PRESS, &ParentWnd::OnToolsDropDown),
    {IDC_PRESS, &ParentWnd::OnPress},
};
const AFX_CMDMAP ParentWnd::commandMap{&CWnd::commandMap, ParentWnd::commandEntries};

// A toolbar object taking its own drop-down notification.
class DropDownToolBar : public CWnd {
public:
    std::vector<std::string> log;
    RECT buttonRect = {};
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // A TBN_DROPDOWN header is the first member of an NMTOOLBAR, which is what makes the cast
    // valid. The rectangle is copied because the structure belongs to the sender and is good just
    // for the length of the call.
    void OnDropDown(NMHDR* header, LRESULT* result)
    {
        auto* toolbar = reinterpret_cast<NMTOOLBARW*>(header);
        log.push_back("toolbar drop down " + std::to_string(toolbar->iItem));
        buttonRect = toolbar->rcButton;
        *result = TBDDRET_DEFAULT;
    }
};

// A reflected entry names the notification code alone; no control identifier is needed, since the
// object answers for itself.
const AFX_CMDMAP_ENTRY DropDownToolBar::commandEntries[] = {
    fw::OnNotifyReflect(TBN_DROPDOWN, &DropDownToolBar::OnDropDown),
};
const AFX_CMDMAP DropDownToolBar::commandMap{&CWnd::commandMap, DropDownToolBar::commandEntries};

TEST(Reflection, ARealToolbarsDropDownReachesTheToolbarObject)
{
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&init));
    ParentWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame, 300, 120));
    DropDownToolBar toolbar;
    ASSERT_TRUE(toolbar.Create(TOOLBARCLASSNAMEW, L"", WS_VISIBLE | TBSTYLE_FLAT | CCS_NORESIZE | CCS_NODIVIDER,
                               CRect(0, 0, 200, 30), &frame, IDC_TOOLS));
    // The toolbar must know the size of TBBUTTON before buttons are added.
    toolbar.SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Gives a BTNS_DROPDOWN button a separate arrow part. A click on the arrow sends TBN_DROPDOWN,
    // while the rest of the button acts as a normal one.
    toolbar.SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    TBBUTTON button = {I_IMAGENONE, ID_TOOL_PEN, TBSTATE_ENABLED, BTNS_DROPDOWN, {}, 0, -1};
    ASSERT_TRUE(toolbar.SendMessage(TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button)));
    RECT rect;
    // The rectangle is in the toolbar's client coordinates, the same ones the mouse messages below
    // carry.
    ASSERT_TRUE(toolbar.SendMessage(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)));
    // The arrow is the button's right part.
    LPARAM arrow = MAKELPARAM(rect.right - 4, (rect.top + rect.bottom) / 2);
    // Press and release are both queued before the pump starts, so the release is already waiting
    // when the toolbar handles the press.
    toolbar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, arrow);
    toolbar.PostMessage(WM_LBUTTONUP, 0, arrow);
    gui_test::PumpMessages();
    EXPECT_EQ(std::vector<std::string>{"toolbar drop down 500"}, toolbar.log);
    // Matching the toolbar's own rectangle shows that the handler read the full structure and not
    // just its header.
    EXPECT_EQ(rect.right, toolbar.buttonRect.right);
    EXPECT_TRUE(frame.log.empty()) << "the void form keeps the notification from the parent";
}

// A child whose reflected handlers may leave the notification to the parent as well.
class SharingChild : public CWnd {
public:
    std::vector<std::string> log;
    BOOL keep = FALSE;
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // The return value is the decision: TRUE keeps the notification, FALSE lets it go on to the
    // parent. The child has logged it either way.
    BOOL OnDropDown(NMHDR*, LRESULT*)
    {
        log.push_back("child drop down");
        return keep;
    }
    BOOL OnClicked()
    {
        log.push_back("child clicked");
        return keep;
    }
};

// These are the same helpers that take void handlers; the handler's return type picks the form.
const AFX_CMDMAP_ENTRY SharingChild::commandEntries[] = {
    fw::OnNotifyReflect(TBN_DROPDOWN, &SharingChild::OnDropDown),
    fw::OnControlReflect(BN_CLICKED, &SharingChild::OnClicked),
};
const AFX_CMDMAP SharingChild::commandMap{&CWnd::commandMap, SharingChild::commandEntries};

TEST(Reflection, TheBoolFormsLetTheParentSeeTheNotificationUnlessTheyKeepIt)
{
    ParentWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    SharingChild press;
    ASSERT_TRUE(press.Create(L"BUTTON", L"Press", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &frame,
                             IDC_PRESS));
    // A push button does not send TBN_DROPDOWN itself, so the header is made up with the button as
    // sender and passed to the parent directly.
    NMHDR header = {press.GetSafeHwnd(), IDC_PRESS, static_cast<UINT>(TBN_DROPDOWN)};
    struct Case {
        BOOL keep;
        std::vector<std::string> child;
        std::vector<std::string> parent;
    } cases[] = {
        {FALSE, {"child clicked", "child drop down"}, {"parent press", "parent drop down"}},
        {TRUE, {"child clicked", "child drop down"}, {}},
    };
    // Both cases use the same windows, so both logs are cleared before each. The click is sent and
    // not posted, which puts "child clicked" ahead of "child drop down" in the log.
    for (const Case& c : cases) {
        press.keep = c.keep;
        press.log.clear();
        frame.log.clear();
        press.SendMessage(BM_CLICK); // the button's own WM_COMMAND to its parent
        frame.SendMessage(WM_NOTIFY, IDC_PRESS, reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(c.child, press.log) << "keep " << c.keep;
        EXPECT_EQ(c.parent, frame.log) << "keep " << c.keep;
    }
}

// A label painting its own background through the reflected WM_CTLCOLORSTATIC.
class ColouredLabel : public CWnd {
public:
    // A member because the brush is used after CtlColor has returned; a local one would be
    // destroyed before the background is painted.
    CBrush brush{RGB(200, 30, 40)};
    int asked = 0;

protected:
    // The text background is set to the brush's colour too, so that text would not stand out in a
    // box of another colour.
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) override
    {
        ++asked;
        EXPECT_EQ(UINT(CTLCOLOR_STATIC), ctlColor);
        dc->SetBkColor(RGB(200, 30, 40));
        return brush;
    }
};

TEST(Reflection, AControlAnswersItsOwnCtlColorAndOthersAskTheParent)
{
    ParentWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    ColouredLabel coloured;
    // The label is 50 by 20 pixels, so the point 25, 10 checked below is its centre.
    ASSERT_TRUE(coloured.Create(L"STATIC", L"", WS_VISIBLE | SS_LEFT, CRect(10, 10, 60, 30), &frame, IDC_LABEL));
    CWnd plain;
    ASSERT_TRUE(plain.Create(L"STATIC", L"", WS_VISIBLE | SS_LEFT, CRect(10, 40, 60, 60), &frame, IDC_LABEL + 1));

    snapshot::Image capture = gui_test::CaptureClient(coloured);
    gui_test::SaveSnapshot(capture, "coloured");
    EXPECT_GT(coloured.asked, 0);
    gui_test::ExpectPixels(capture, {{"background from the control's brush", 25, 10, RGB(200, 30, 40)}});
    EXPECT_FALSE(Contains(frame.log, "parent colour 6")) << "the control kept its message";

    // Emptied so that a colour entry found below comes from redrawing the plain label.
    frame.log.clear();
    // The redraw has to happen before the call returns, as the log is read next without pumping
    // messages.
    plain.RedrawWindow();
    EXPECT_TRUE(Contains(frame.log, "parent colour 6")) << "a control without CtlColor leaves it to the parent";
}

TEST(Reflection, MenuItemsAreDrawnByTheWindowItself)
{
    ParentWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CWnd child;
    ASSERT_TRUE(fw_test::CreateChild(child, frame, IDC_PRESS));
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_MENU;
    draw.itemID = 77;
    // A menu's handle is no window: even one equal to a child's handle is not reflected.
    draw.hwndItem = child.GetSafeHwnd();
    // For a menu the control identifier in wParam is 0. The parent's handler returns nothing, yet
    // the message must be answered with TRUE.
    EXPECT_EQ(TRUE, frame.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw)));
    EXPECT_EQ(std::vector<std::string>{"parent draw 1 77"}, frame.log);
}

} // namespace
