// controls.h -- the XP-look controls: CToolBarXP, CStatusBarXP, CButtonXP, CComboBoxXP with its
// edit CComboEditXP, and the hover tracker the button and the combo box share.
// For the host's user-interface thread, which owns the windows.
#pragma once

#include "loomkit/export.h"

#include <framework/controls.h>
#include <framework/statusbar.h>
#include <framework/toolbar.h>

// Follows the mouse over a control and its children: hot from the first move over them until
// the leave notice of the window the mouse was last in.
class LOOMKIT_API CHoverTracker {
public:
    enum : WORD {
        RepaintOwner = 0x0001, // invalidate the owner, without erasing, when the state changes
    };

    CHoverTracker() = default;
    void Init(HWND owner, WORD flags);
    // Each takes the window the mouse event came from (null: the owner) and answers whether the
    // hover state changed.
    bool OnMouseMove(HWND window = nullptr);
    bool OnMouseLeave(HWND window = nullptr);
    bool IsHover() const { return m_bHover; }

protected:
    void StateChanged();

    HWND m_hOwner = nullptr;
    HWND m_hTracked = nullptr; // whose leave notice is awaited: the owner or one of its children
    WORD m_wFlags = 0;
    bool m_bHover = false;
};

// A toolbar in the flat XP look whose separators may hold child controls (InsertControl):
// they sit in their placeholders while the bar lies horizontally and hide while it stands.
// A drop-down button's arrow sends its identifier negated in WM_COMMAND's 16-bit identifier
// field as a command (for button 32775 the host receives 32761); the host answers it, typically
// with TrackPopupMenu, and writes it as DropDownCommand(button) wherever it names it. An arrow
// whose command nobody handles acts as a plain click. A popup opened that way hangs from its
// button as from a menu bar.
class LOOMKIT_API CToolBarXP : public CToolBar {
public:
    CToolBarXP() = default;

    // The command a drop-down button's arrow sends, as WM_COMMAND carries it: the button's
    // identifier negated in 16 bits. A command table entry or a switch case names it so:
    //   {CToolBarXP::DropDownCommand(ID_COLOUR), &CMyFrame::OnColourDropDown},
    static constexpr UINT DropDownCommand(UINT buttonId) { return static_cast<WORD>(0x10000u - (buttonId & 0xFFFFu)); }

    // Loads the bar and gives it the XP borders and drop-down arrows; the base's failure passes.
    BOOL LoadToolBar(const wchar_t* resourceName);
    BOOL LoadToolBar(UINT resourceId) { return LoadToolBar(MAKEINTRESOURCEW(resourceId)); }
    // Puts an existing child control of the bar in a placeholder at `index` (appended for -1 or
    // beyond the last button); false when the toolbar refuses the placeholder.
    bool InsertControl(int index, CWnd* control);
    // Shows `menu` under the button with the identifier and returns once it is closed. While it
    // is up the button carries TBSTATE_MARKED, the open marker (TBSTATE_INDETERMINATE stays the
    // third check state, drawn dimmed), and the button's tip is gone.
    void TrackPopupMenu(UINT commandId, HMENU menu);

    CSize CalcDynamicLayout(int length, DWORD mode) override;
    // The bar's own queries to its control come here; during a layout the placeholders' answers
    // are changed.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // The reflected TBN_DROPDOWN: answers TBDDRET_DEFAULT when the negated command was handled.
    void OnButtonDropDown(NMHDR* notify, LRESULT* result);
    void OnNcPaint() override;
    void OnPaint() override;

    // Where the bar's commands go when no dock bar holds it, and who owns its popups.
    CWnd* CommandTarget() const;

    BYTE m_nLayoutMode = 0; // 1 while laying out for a vertical dock, 2 for any other layout
};

// A status bar whose panes have flat one-pixel frames, and whose panes follow their texts:
// whenever a pane's text is set (a translation, a host's message), an indicator pane (one named
// by a string identifier) becomes as wide as its text, as SetIndicators made it, and a free-text
// pane (ID_SEPARATOR) keeps the width it was given unless its text needs more. Stretching panes
// take the room that is left, as always.
class LOOMKIT_API CStatusBarXP : public CStatusBar {
public:
    // The base's panes, at least 20 pixels high, every pane without its own border.
    BOOL SetIndicators(const UINT* ids, int count);

protected:
    void OnPaint() override;
    // Every pane text the bar shows passes here (SB_SETTEXT), and its pane is fitted to it.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FitPaneToText(int index);
};

// An owner-drawn push button in the XP look: hot under the mouse, pressed, focused and the
// dialog's default button each have their own colours; a disabled button stays resting.
// In a dialog it is a push button to the dialog manager: it answers WM_GETDLGCODE as a default
// or other push button, and BM_SETSTYLE with BS_DEFPUSHBUTTON or BS_PUSHBUTTON makes it the
// default or not (the dialog moves the default to the focused push button that way), so that
// Enter runs the button with the focus and the default look follows it. The window's type stays
// BS_OWNERDRAW throughout.
class LOOMKIT_API CButtonXP : public CButton {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;
    // Whether it holds its dialog's default now (made BS_DEFPUSHBUTTON, by its template or the
    // dialog manager).
    bool IsDefault() const { return m_bDefault; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT OnGetDlgCode() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { OnMouseOut(); }
    void OnMouseOut();

    CHoverTracker m_tracker;
    bool m_bDefault = false;
};

class CComboBoxXP;

// The edit of a CComboBoxXP: its mouse moves keep the combo box hot.
class LOOMKIT_API CComboEditXP : public CEdit {
public:
    CComboBoxXP* GetComboBox() const;

protected:
    void OnKillFocus(CWnd* newWnd) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { OnMouseOut(); }
    void OnMouseOut();
};

// A combo box with a flat border and the flat arrow button. It is sized by its closed box
// (border included) and drops a list of 7 items. Placed in a toolbar it shows its focus, sends
// Enter as its identifier to the toolbar and gives the focus back to the frame on Escape. In a
// dialog Enter with the list closed is the dialog's (its default button runs); with the list
// dropped it only closes the list.
class LOOMKIT_API CComboBoxXP : public CComboBox {
public:
    CComboBoxXP() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    friend class CComboEditXP;

    void PreSubclassWindow() override;
    UINT OnGetDlgCode() override;
    void OnPaint() override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override { OnMouseOut(); }
    void OnMouseOut();
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    void OnWindowPosChanged(WINDOWPOS* pos) override;

    // Its parent is a control bar that can be docked.
    bool IsInToolBar() const;
    void SubclassEdit();

    int m_nVisibleItems = 7;
    int m_nFieldHeight = -1; // CB_GETITEMHEIGHT of the field, read at the first resize
    int m_nSavedHeight = -1; // the closed height asked for by a resize under way
    CComboEditXP m_Edit;
    CHoverTracker m_tracker;
};
