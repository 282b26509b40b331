// controls.h -- the system controls as window objects.
// Classes in this file: CButton, CStatic, CEdit, CComboBox, CListBox.
//
// Each wraps its control class. Create makes a child control and SubclassDlgItem takes over one
// of a dialog's; both run PreSubclassWindow. The owner-draw messages a control sends its parent
// come back to the control's object (OnChildNotify): DrawItem, and for combo and list boxes
// MeasureItem, CompareItem and DeleteItem. A class that makes an owner-drawn control overrides
// them; the defaults draw nothing, keep the system's item height, compare as equal and delete
// nothing.
#pragma once

#include "framework/wnd.h"

class FW_API CButton : public CWnd {
public:
    BOOL Create(const wchar_t* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    UINT GetState() const; // BST_CHECKED, BST_PUSHED, BST_FOCUS ...
    void SetState(BOOL highlight);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const; // the BS_ type and flags of the low word
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon); // the previous image; the image stays the caller's
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;

    virtual void DrawItem(DRAWITEMSTRUCT* draw); // BS_OWNERDRAW
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class FW_API CStatic : public CWnd {
public:
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    HICON SetIcon(HICON icon); // SS_ICON; the image stays the caller's
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap); // SS_BITMAP
    HBITMAP GetBitmap() const;

    virtual void DrawItem(DRAWITEMSTRUCT* draw); // SS_OWNERDRAW
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class FW_API CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void GetSel(int& start, int& end) const;
    DWORD GetSel() const; // start in the low word, end in the high word
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE);
    void SetLimitText(UINT maximum); // characters; 0 is the system's largest
    UINT GetLimitText() const;
    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineLength(int characterIndex = -1) const;
    int GetLine(int line, CString& text) const; // the length copied
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetPasswordChar(wchar_t ch);
    wchar_t GetPasswordChar() const;
    void SetMargins(UINT left, UINT right);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
};

class FW_API CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Item operations answer an index, or CB_ERR (CB_ERRSPACE when out of memory).
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, const wchar_t* text) const;
    int FindStringExact(int startAfter, const wchar_t* text) const;
    int SelectString(int startAfter, const wchar_t* text);
    int GetLBText(int index, CString& text) const; // the length, or CB_ERR with the text empty
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int GetItemHeight(int index) const; // -1: the selection field
    int SetItemHeight(int index, UINT height);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(RECT* rect) const; // screen coordinates
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT width);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
    BOOL LimitText(int maximum);
    BOOL GetComboBoxInfo(COMBOBOXINFO* info) const;

    virtual void DrawItem(DRAWITEMSTRUCT* draw);
    virtual void MeasureItem(MEASUREITEMSTRUCT* measure);
    virtual int CompareItem(COMPAREITEMSTRUCT* compare); // <0, 0, >0 as item 1 sorts before, with, after item 2
    virtual void DeleteItem(DELETEITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class FW_API CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Item operations answer an index, or LB_ERR (LB_ERRSPACE when out of memory).
    int GetCount() const;
    int GetCurSel() const; // single-selection boxes
    int SetCurSel(int index);
    int GetSel(int index) const; // multiple-selection boxes: positive when selected
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, const wchar_t* text) const;
    int FindStringExact(int startAfter, const wchar_t* text) const;
    int SelectString(int startAfter, const wchar_t* text);
    int GetText(int index, CString& text) const; // the length, or LB_ERR with the text empty
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetItemRect(int index, RECT* rect) const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    // The nearest item to a client point; `outside` tells whether the point missed every item.
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;

    virtual void DrawItem(DRAWITEMSTRUCT* draw);
    virtual void MeasureItem(MEASUREITEMSTRUCT* measure);
    virtual int CompareItem(COMPAREITEMSTRUCT* compare);
    virtual void DeleteItem(DELETEITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
