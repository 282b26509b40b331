// controls_test.cpp -- the control objects over real controls: their operations, and the
// owner-draw messages coming back to the object that made the control (measure and draw of a
// combo box, compare and delete of a sorted list box).
#include "test_windows.h"

#include <framework/controls.h>
#include <framework/dc.h>

#include <algorithm>

namespace {

// These numbers become the child window ids that the parent sees in its messages. The
// multiple-selection list further down takes IDC_LIST + 1, which is 12 and equals IDC_EDIT, so one
// frame must not hold both.
enum : UINT { IDC_COMBO = 10, IDC_LIST = 11, IDC_EDIT = 12, IDC_CHECK = 13 };

TEST(CComboBox, ItemOperations)
{
    // Declared before the control, so it is destroyed after it and the control's object goes while
    // its parent still exists.
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CComboBox combo;
    // For a drop-down combo box the rectangle's height includes the opened list, not just the
    // closed field.
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &frame, IDC_COMBO));
    EXPECT_EQ(0, combo.AddString(L"small"));
    EXPECT_EQ(1, combo.AddString(L"large"));
    // Inserting at 1 pushes "large" from index 1 to 2, which the searches below rely on.
    EXPECT_EQ(1, combo.InsertString(1, L"medium"));
    EXPECT_EQ(3, combo.GetCount());
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    // Starting at -1 searches from the first item. A prefix is enough, so "lar" finds "large" at 2
    // and also selects it.
    EXPECT_EQ(2, combo.SelectString(-1, L"lar"));
    EXPECT_EQ(2, combo.GetCurSel());
    EXPECT_EQ(1, combo.FindStringExact(-1, L"MEDIUM")) << "case does not count";
    EXPECT_EQ(CB_ERR, combo.FindString(-1, L"huge"));
    CString text;
    // The result is the length without the terminator, 6 for "medium".
    EXPECT_EQ(6, combo.GetLBText(1, text));
    EXPECT_STREQ(L"medium", text);
    // Index 9 is past the three items. The string still holds "medium" from the call before, so
    // the check for empty shows that a failed read clears it.
    EXPECT_EQ(CB_ERR, combo.GetLBText(9, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_NE(CB_ERR, combo.SetItemData(0, 0xBEEF));
    EXPECT_EQ(DWORD_PTR(0xBEEF), combo.GetItemData(0));
    combo.ShowDropDown();
    EXPECT_TRUE(combo.GetDroppedState());
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    // Left without its cbSize, which the system call requires, so the member function has to fill
    // it in.
    COMBOBOXINFO info;
    EXPECT_TRUE(combo.GetComboBoxInfo(&info));
    EXPECT_EQ(combo.GetSafeHwnd(), info.hwndCombo);
    // The result is the number of items left, 3 - 1 = 2, not an index.
    EXPECT_EQ(2, combo.DeleteString(0));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}

// An owner-drawn combo box measuring and painting its own items.
class SwatchCombo : public CComboBox {
public:
    std::vector<int> measured; // item identifiers asked for
    int drawn = 0;

    // The height is an answer written into the caller's structure; GetItemHeight later reads the
    // same 24 back.
    void MeasureItem(MEASUREITEMSTRUCT* measure) override
    {
        measured.push_back(static_cast<int>(measure->itemID));
        measure->itemHeight = 24;
    }
    // The item's data is used directly as its colour, so an item whose data is still 0 is painted
    // black.
    void DrawItem(DRAWITEMSTRUCT* draw) override
    {
        ++drawn;
        CDCHandle dc(draw->hDC);
        dc.FillSolidRect(&draw->rcItem, static_cast<COLORREF>(draw->itemData));
    }
};

TEST(CComboBox, OwnerDrawMessagesReachTheObjectThatMadeIt)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    SwatchCombo combo;
    // Measured during its creation, which the object sees since it is attached before.
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CRect(10, 10, 150, 200), &frame,
                             IDC_COMBO));
    EXPECT_FALSE(combo.measured.empty());
    EXPECT_EQ(24, combo.GetItemHeight(0));
    // Without CBS_HASSTRINGS the pointer itself is stored as the item's data, so nullptr adds an
    // item with data 0, replaced by the colour on the next line.
    int index = combo.AddString(nullptr);
    combo.SetItemData(index, RGB(200, 120, 10));
    combo.SetCurSel(index);
    // Painting may wait until the window is captured, so the draw count is checked only
    // afterwards.
    snapshot::Image capture = gui_test::CaptureClient(combo);
    gui_test::SaveSnapshot(capture, "selection");
    EXPECT_GT(combo.drawn, 0);
    gui_test::ExpectPixels(capture, {{"the selection field", 10, 8, RGB(200, 120, 10)}});
}

// A sorted, owner-drawn list box ordering items by their data, largest first.
class DescendingList : public CListBox {
public:
    std::vector<DWORD_PTR> deleted;

    // A negative result puts the first item in front: 50 against 20 gives -1, so 50 comes first.
    // The values are compared rather than subtracted because DWORD_PTR is unsigned and 20 - 50
    // would wrap round.
    int CompareItem(COMPAREITEMSTRUCT* compare) override
    {
        return compare->itemData1 > compare->itemData2 ? -1 : compare->itemData1 < compare->itemData2 ? 1 : 0;
    }
    void DeleteItem(DELETEITEMSTRUCT* item) override { deleted.push_back(item->itemData); }
};

TEST(CListBox, SortsAndDeletesThroughItsObject)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    DescendingList list;
    // Without LBS_HASSTRINGS the "string" is the item's data.
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_SORT | LBS_OWNERDRAWFIXED, CRect(10, 10, 150, 150), &frame, IDC_LIST));
    // The order 20, 50, 10 is neither rising nor falling, so the result 50, 20, 10 shows that
    // CompareItem decided it.
    for (DWORD_PTR data : {DWORD_PTR(20), DWORD_PTR(50), DWORD_PTR(10)})
        list.AddString(reinterpret_cast<const wchar_t*>(data));
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(DWORD_PTR(50), list.GetItemData(0));
    EXPECT_EQ(DWORD_PTR(20), list.GetItemData(1));
    EXPECT_EQ(DWORD_PTR(10), list.GetItemData(2));
    list.ResetContent();
    // Every item once; Wine deletes from the last one, so the order is not asked.
    std::sort(list.deleted.begin(), list.deleted.end());
    EXPECT_EQ((std::vector<DWORD_PTR>{10, 20, 50}), list.deleted);
}

TEST(CListBox, ItemAndSelectionOperations)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CListBox single;
    // There is no LBS_SORT here, so items keep the order in which they are added.
    ASSERT_TRUE(single.Create(WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 100, 150), &frame, IDC_LIST));
    single.AddString(L"alpha");
    single.AddString(L"beta");
    EXPECT_EQ(1, single.SetCurSel(1));
    EXPECT_EQ(1, single.GetCurSel());
    CString text;
    EXPECT_EQ(4, single.GetText(1, text));
    EXPECT_STREQ(L"beta", text);
    CRect item;
    ASSERT_NE(LB_ERR, single.GetItemRect(1, &item));
    // Starts as TRUE so that the later check proves the call wrote to it.
    BOOL outside = TRUE;
    EXPECT_EQ(1u, single.ItemFromPoint(CPoint(item.left + 2, item.top + 2), outside));
    EXPECT_FALSE(outside);

    CListBox multiple;
    ASSERT_TRUE(multiple.Create(WS_VISIBLE | LBS_MULTIPLESEL, CRect(110, 10, 200, 150), &frame, IDC_LIST + 1));
    multiple.AddString(L"one");
    multiple.AddString(L"two");
    multiple.AddString(L"three");
    multiple.SetSel(0);
    multiple.SetSel(2);
    EXPECT_EQ(2, multiple.GetSelCount());
    // A selected item gives a positive value and an error gives LB_ERR, which is -1, so a test for
    // nonzero would accept a failure.
    EXPECT_GT(multiple.GetSel(2), 0);
    EXPECT_EQ(0, multiple.GetSel(1));
}

TEST(CEdit, SelectionLinesAndLimits)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_MULTILINE, CRect(10, 10, 200, 100), &frame, IDC_EDIT));
    edit.SetWindowText(L"first\r\nsecond line");
    EXPECT_EQ(2, edit.GetLineCount());
    CString line;
    // Lines count from 0, and "second line" has 11 characters without its line break.
    EXPECT_EQ(11, edit.GetLine(1, line));
    EXPECT_STREQ(L"second line", line);
    EXPECT_EQ(0, edit.GetLine(5, line));
    EXPECT_TRUE(line.IsEmpty());
    // The end position is exclusive: 0 to 5 covers the five letters of "first" and leaves the line
    // break alone.
    edit.SetSel(0, 5);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(5, end);
    // TRUE makes the replacement undoable, which the CanUndo check below depends on.
    edit.ReplaceSel(L"1st", TRUE);
    CString all;
    edit.GetWindowText(all);
    EXPECT_STREQ(L"1st\r\nsecond line", all);
    edit.SetModify(TRUE);
    EXPECT_TRUE(edit.GetModify());
    EXPECT_TRUE(edit.CanUndo());
    // The limit restrains what a user can type and does not cut the 16 characters already there;
    // only the reported value is checked.
    edit.SetLimitText(4);
    EXPECT_EQ(4u, edit.GetLimitText());
    EXPECT_TRUE(edit.SetReadOnly());
    EXPECT_EQ(DWORD(ES_READONLY), edit.GetStyle() & ES_READONLY);
}

TEST(CButton, CheckStateAndStyle)
{
    CWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CButton check;
    ASSERT_TRUE(check.Create(L"&Grid", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 100, 30), &frame, IDC_CHECK));
    EXPECT_EQ(UINT(BS_AUTOCHECKBOX), check.GetButtonStyle() & BS_TYPEMASK);
    EXPECT_EQ(BST_UNCHECKED, check.GetCheck());
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(BST_CHECKED, check.GetCheck());
    // The state also carries focus and highlight bits, so the check bit is masked out before
    // comparing.
    EXPECT_EQ(UINT(BST_CHECKED), check.GetState() & BST_CHECKED);
    // Changes the type of the existing window; the mask drops the style bits that are not part of
    // the type.
    check.SetButtonStyle(BS_AUTORADIOBUTTON);
    EXPECT_EQ(UINT(BS_AUTORADIOBUTTON), check.GetButtonStyle() & BS_TYPEMASK);
}

} // namespace
