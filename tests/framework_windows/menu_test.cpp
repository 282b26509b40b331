// menu_test.cpp -- CMenu over real menus, CCmdUI's menu-item form, and update handlers run over
// a popup as it opens (WM_INITMENUPOPUP from a real TrackPopupMenu).
#include "test_windows.h"

#include <framework/cmdui.h>
#include <framework/menu.h>

namespace {

// Checks three things in turn: which object owns a menu handle, what item queries and changes
// return, and how update handlers set the items of a popup. For the last, UpdatingWnd owns a menu
// that is really tracked: opening it calls OnInitMenuPopup, which hands menu and window to
// fw::UpdatePopupMenu, and the idle notice that follows closes the menu so the test can read the
// item states. The window's command table decides the outcome, since it lists both the command
// handlers and the update handlers. RemovingWnd goes through the same update without a window or
// menu loop and changes the menu meanwhile.
enum : UINT {
    ID_EDIT_CUT = 100,
    ID_EDIT_COPY = 101,
    ID_EDIT_PASTE = 102,
    ID_VIEW_GRID = 103,
    ID_VIEW_RULER = 104,
    ID_ZOOM_IN = 110,
    ID_ZOOM_OUT = 111,
    ID_NOT_HANDLED = 120,
    ID_RENAMED = 121,
};

TEST(CMenu, OwnsWhatItCreatesAndBorrowsWhatItIsHanded)
{
    // The raw handle is kept outside the scope so that IsMenu can still be asked about it once the
    // CMenu is gone.
    HMENU owned;
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        owned = menu;
        EXPECT_EQ(&menu, CMenu::FromHandle(owned));
        EXPECT_EQ(&menu, CMenu::FromHandlePermanent(owned));
        EXPECT_FALSE(menu.CreateMenu()) << "one menu per object";
    }
    EXPECT_FALSE(IsMenu(owned)) << "destroyed with its object";

    HMENU handed = CreatePopupMenu();
    CMenu* borrowed = CMenu::FromHandle(handed);
    ASSERT_NE(nullptr, borrowed);
    EXPECT_EQ(handed, borrowed->GetSafeHmenu());
    EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(handed));
    EXPECT_EQ(borrowed, CMenu::FromHandle(handed)) << "one temporary object per handle";
    {
        CMenu attached;
        // A temporary object already stands for this handle; from here until Detach, FromHandle
        // must return the attached object instead.
        ASSERT_TRUE(attached.Attach(handed));
        EXPECT_EQ(&attached, CMenu::FromHandle(handed));
        // Detach gives up ownership. Without it the end of this scope would destroy the menu, as
        // in the first block, and the IsMenu check below would fail.
        EXPECT_EQ(handed, attached.Detach());
    }
    EXPECT_TRUE(IsMenu(handed)) << "detached before its object went";
    DestroyMenu(handed);
}

TEST(CMenu, ItemQueriesAndChanges)
{
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    CMenu edit;
    ASSERT_TRUE(edit.CreatePopupMenu());
    ASSERT_TRUE(edit.AppendMenu(MF_STRING, ID_EDIT_CUT, L"Cu&t"));
    ASSERT_TRUE(edit.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(edit.AppendMenu(MF_STRING, ID_EDIT_PASTE, L"&Paste"));
    // Inserting at position 1 gives the order Cut, Copy, separator, Paste at 0 to 3, which the
    // positional calls below rely on.
    ASSERT_TRUE(edit.InsertMenu(1, MF_BYPOSITION | MF_STRING, ID_EDIT_COPY, L"&Copy"));
    // Windows destroys a submenu together with the menu that holds it, so if edit kept the handle,
    // two owners would destroy the same menu.
    HMENU editHandle = edit.Detach(); // the bar owns it from here
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(editHandle), L"&Edit"));

    EXPECT_EQ(1, bar.GetMenuItemCount());
    EXPECT_EQ(UINT(-1), bar.GetMenuItemID(0)) << "a popup item";
    CMenu* popup = bar.GetSubMenu(0);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(editHandle, popup->GetSafeHmenu());
    EXPECT_EQ(4, popup->GetMenuItemCount());
    EXPECT_EQ(ID_EDIT_COPY, popup->GetMenuItemID(1));
    EXPECT_EQ(0u, popup->GetMenuItemID(2)) << "a separator";
    CString text;
    // The length counts the ampersand: "&Copy" is 5 characters.
    EXPECT_EQ(5, popup->GetMenuString(ID_EDIT_COPY, text, MF_BYCOMMAND));
    EXPECT_STREQ(L"&Copy", text);
    // No item has this identifier, so the length is 0 and the "&Copy" left in text by the previous
    // call must be cleared.
    EXPECT_EQ(0, popup->GetMenuString(999, text, MF_BYCOMMAND));
    EXPECT_TRUE(text.IsEmpty());

    // Enabling and checking return the state from before the change, hence MF_ENABLED and
    // MF_UNCHECKED here; the new state is read back on the line after each.
    EXPECT_EQ(UINT(MF_ENABLED), popup->EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | MF_GRAYED));
    EXPECT_EQ(UINT(MF_GRAYED), popup->GetMenuState(ID_EDIT_PASTE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(UINT(MF_UNCHECKED), popup->CheckMenuItem(ID_EDIT_CUT, MF_BYCOMMAND | MF_CHECKED));
    EXPECT_EQ(UINT(MF_CHECKED), popup->GetMenuState(ID_EDIT_CUT, MF_BYCOMMAND) & MF_CHECKED);
    // The radio group runs from Cut to Copy, so choosing Copy also clears the check mark Cut was
    // given above.
    EXPECT_TRUE(popup->CheckMenuRadioItem(ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_COPY, MF_BYCOMMAND));
    EXPECT_EQ(0u, popup->GetMenuState(ID_EDIT_CUT, MF_BYCOMMAND) & MF_CHECKED);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(popup->GetMenuItemInfo(ID_EDIT_COPY, &info));
    EXPECT_EQ(UINT(MFT_RADIOCHECK), info.fType & MFT_RADIOCHECK);
    EXPECT_EQ(UINT(MFS_CHECKED), info.fState & MFS_CHECKED);

    EXPECT_TRUE(popup->ModifyMenu(ID_EDIT_PASTE, MF_BYCOMMAND | MF_STRING, ID_EDIT_PASTE, L"Paste &Special"));
    popup->GetMenuString(ID_EDIT_PASTE, text, MF_BYCOMMAND);
    EXPECT_STREQ(L"Paste &Special", text);
    // Position 2 is the separator. With Cut removed as well, Copy and Paste are left of the four
    // items.
    EXPECT_TRUE(popup->DeleteMenu(2, MF_BYPOSITION));
    EXPECT_TRUE(popup->RemoveMenu(ID_EDIT_CUT, MF_BYCOMMAND));
    EXPECT_EQ(2, popup->GetMenuItemCount());
}

TEST(CMenu, LoadMenuFindsTheResourceOrFails)
{
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(54321u));
    EXPECT_EQ(nullptr, missing.GetSafeHmenu());
}

// A window whose popup items are updated from its own table as they open.
class UpdatingWnd : public CWnd {
public:
    BOOL gridShown = TRUE;
    BOOL pasteAllowed = FALSE;
    UINT zoom = ID_ZOOM_OUT;
    int popupsUpdated = 0;
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // Runs inside TrackPopupMenu, before the popup is shown, so the states set here are the ones
    // it opens with. The window menu is neither updated nor counted. Passing this makes the
    // window's own table answer for the items.
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override
    {
        CWnd::OnInitMenuPopup(popup, index, sysMenu);
        if (sysMenu)
            return;
        ++popupsUpdated;
        fw::UpdatePopupMenu(popup, this, TRUE);
    }
    // The menu loop sends this to the owner when it runs out of messages, which is after
    // WM_INITMENUPOPUP. Ending the menu here lets TrackPopupMenu return with nobody at the
    // keyboard.
    void OnEnterIdle(UINT why, CWnd*) override
    {
        if (why == MSGF_MENU)
            EndMenu(); // the popup has opened and been updated
    }
    void OnTimer(UINT_PTR) override { EndMenu(); } // should the menu never go idle

    // The bodies are empty because it is enough that a handler exists: Cut has one and stays
    // enabled, while ID_NOT_HANDLED has none and is grayed.
    void OnEditCut() {}
    void OnEditCopy() {}
    void OnEditPaste() {}
    void OnViewGrid() {}
    void OnZoom(UINT) {}
    void OnUpdateEditPaste(CCmdUI* cmdUI) { cmdUI->Enable(pasteAllowed); }
    void OnUpdateViewGrid(CCmdUI* cmdUI) { cmdUI->SetCheck(gridShown); }
    // One handler serves the whole range and compares identifiers: with zoom at 111, item 110 gets
    // FALSE and item 111 gets TRUE.
    void OnUpdateZoom(CCmdUI* cmdUI) { cmdUI->SetRadio(cmdUI->m_nID == zoom); }
    void OnUpdateRenamed(CCmdUI* cmdUI) { cmdUI->SetText(L"&Renamed"); }
    void OnUpdateEditCopy(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); } // would disable the Edit item
};

// The handler's signature tells the kinds of entry apart, so an identifier may appear twice:
// ID_EDIT_PASTE has a command handler and, taking a CCmdUI, an update handler. A pair of
// identifiers covers a range.
const AFX_CMDMAP_ENTRY UpdatingWnd::commandEntries[] = {
    {ID_EDIT_CUT, &UpdatingWnd::OnEditCut},
    {ID_EDIT_COPY, &UpdatingWnd::OnEditCopy},
    {ID_EDIT_PASTE, &UpdatingWnd::OnEditPaste},
    {ID_VIEW_GRID, &UpdatingWnd::OnViewGrid},
    {ID_ZOOM_IN, ID_ZOOM_OUT, &UpdatingWnd::OnZoom},
    {ID_EDIT_PASTE, &UpdatingWnd::OnUpdateEditPaste},
    {ID_VIEW_GRID, &UpdatingWnd::OnUpdateViewGrid},
    {ID_ZOOM_IN, ID_ZOOM_OUT, &UpdatingWnd::OnUpdateZoom},
    {ID_RENAMED, &UpdatingWnd::OnUpdateRenamed},
    {ID_EDIT_COPY, &UpdatingWnd::OnUpdateEditCopy},
};
const AFX_CMDMAP UpdatingWnd::commandMap{&CWnd::commandMap, UpdatingWnd::commandEntries};

// The expected fields hold the flag bits themselves, not TRUE or FALSE, because they are compared
// with the state masked by the same flag.
struct ItemState {
    const char* label;
    UINT id;
    UINT expectedGrayed;  // MF_GRAYED or 0
    UINT expectedChecked; // MF_CHECKED or 0
};

TEST(CCmdUI, UpdateHandlersSetTheItemsOfAPopupAsItOpens)
{
    UpdatingWnd owner;
    ASSERT_TRUE(fw_test::CreateTopLevel(owner));
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_EDIT_CUT, L"Cu&t");
    // Paste starts out grayed so that its update handler has something to change; an item enabled
    // from the start would prove nothing.
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_EDIT_PASTE, L"&Paste");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_VIEW_GRID, L"&Grid");
    popup.AppendMenu(MF_STRING, ID_ZOOM_IN, L"Zoom &in");
    popup.AppendMenu(MF_STRING, ID_ZOOM_OUT, L"Zoom &out");
    popup.AppendMenu(MF_STRING, ID_NOT_HANDLED, L"&Nothing");
    popup.AppendMenu(MF_STRING, ID_RENAMED, L"&Old name");
    HMENU nested = CreatePopupMenu();
    AppendMenuW(nested, MF_STRING, ID_EDIT_COPY, L"&Copy");
    popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(nested), L"&More");
    owner.pasteAllowed = TRUE;

    owner.SetForegroundWindow();
    // Has to be set before the call below, which does not return until the menu closes; after two
    // seconds OnTimer ends a menu that never went idle.
    owner.SetTimer(1, 2000, nullptr);
    // With TPM_RETURNCMD a choice would come back as the return value instead of being sent as a
    // command, so no command handler runs here.
    popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 150, 120, &owner);
    owner.KillTimer(1);
    ASSERT_EQ(1, owner.popupsUpdated) << "WM_INITMENUPOPUP came from the menu loop";

    const ItemState items[] = {
        {"handled, no update handler", ID_EDIT_CUT, 0, 0},
        {"enabled by its update handler", ID_EDIT_PASTE, 0, 0},
        {"checked by its update handler", ID_VIEW_GRID, 0, MF_CHECKED},
        {"radio, not current", ID_ZOOM_IN, 0, 0},
        {"radio, current", ID_ZOOM_OUT, 0, MF_CHECKED},
        {"no handler at all", ID_NOT_HANDLED, MF_GRAYED, 0},
        {"renamed by an update handler that leaves its state", ID_RENAMED, 0, 0},
    };
    for (const ItemState& item : items) {
        UINT state = popup.GetMenuState(item.id, MF_BYCOMMAND);
        EXPECT_EQ(item.expectedGrayed, state & MF_GRAYED) << item.label;
        EXPECT_EQ(item.expectedChecked, state & MF_CHECKED) << item.label;
    }
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    popup.GetMenuItemInfo(ID_ZOOM_OUT, &info);
    EXPECT_EQ(UINT(MFT_RADIOCHECK), info.fType & MFT_RADIOCHECK) << "drawn as a radio item";
    CString text;
    popup.GetMenuString(ID_RENAMED, text, MF_BYCOMMAND);
    EXPECT_STREQ(L"&Renamed", text);
    // Position 8 is "More". Its first command, Copy, has an update handler that disables, and that
    // must not spread to the item that opens the submenu. For such an item GetMenuState puts the
    // number of subitems in the high byte, so masking with MF_GRAYED leaves just the state.
    EXPECT_EQ(0u, popup.GetMenuState(8, MF_BYPOSITION) & MF_GRAYED)
        << "a popup item is never disabled through its first command";
}

// Removes its first item the first time it is updated.
class RemovingWnd : public CWnd {
public:
    // Borrowed from the test, which must set it before updating: OnUpdate uses it without a check.
    CMenu* popup = nullptr;
    std::vector<UINT> updated;
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // Records the identifier before deleting, so the removed item still counts as updated.
    // Deleting Cut moves Copy from position 1 to 0 and Paste from 2 to 1 in the middle of the
    // walk; a plain step to position 1 would then miss Copy.
    void OnUpdate(CCmdUI* cmdUI)
    {
        updated.push_back(cmdUI->m_nID);
        if (cmdUI->m_nID == ID_EDIT_CUT)
            popup->DeleteMenu(ID_EDIT_CUT, MF_BYCOMMAND);
    }
};

const AFX_CMDMAP_ENTRY RemovingWnd::commandEntries[] = {{ID_EDIT_CUT, ID_EDIT_PASTE, &RemovingWnd::OnUpdate}};
const AFX_CMDMAP RemovingWnd::commandMap{&CWnd::commandMap, RemovingWnd::commandEntries};

TEST(CCmdUI, AnUpdateHandlerMayRemoveItemsWhileThePopupIsUpdated)
{
    // The target is never given a window; the update needs no more than the object and its table.
    RemovingWnd target;
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_EDIT_CUT, L"a");
    popup.AppendMenu(MF_STRING, ID_EDIT_COPY, L"b");
    popup.AppendMenu(MF_STRING, ID_EDIT_PASTE, L"c");
    target.popup = &popup;
    fw::UpdatePopupMenu(&popup, &target, TRUE);
    EXPECT_EQ((std::vector<UINT>{ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}), target.updated)
        << "no item skipped, none updated twice";
}

} // namespace
