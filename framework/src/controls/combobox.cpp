// combobox.cpp -- CComboBox: items, selection, the drop-down list and the owner-drawn forms.
#include "owner_draw.h"
#include "send.h"

#include "framework/controls.h"

using fw::detail::Send;
using fw::detail::Text;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // For the drop-down styles the height of rect covers the opened list as well as the field.
    return CWnd::Create(L"COMBOBOX", L"", style, rect, parent, id);
}

int CComboBox::GetCount() const { return static_cast<int>(Send(this, CB_GETCOUNT)); }
// CB_ERR (-1) when nothing is selected, as when an edit field holds text that was typed.
int CComboBox::GetCurSel() const { return static_cast<int>(Send(this, CB_GETCURSEL)); }
// An index of -1 clears the selection, and the answer is then CB_ERR as well, so that result alone
// does not mean failure.
int CComboBox::SetCurSel(int index) { return static_cast<int>(Send(this, CB_SETCURSEL, static_cast<WPARAM>(index))); }
// Text turns null into an empty string. Under CBS_SORT the item goes to its sorted place, so use
// the index answered here rather than assuming the end of the list.
int CComboBox::AddString(const wchar_t* text) { return static_cast<int>(Send(this, CB_ADDSTRING, 0, Text(text))); }

int CComboBox::InsertString(int index, const wchar_t* text)
{
    // Places the item exactly at index, even under CBS_SORT; -1 appends it.
    return static_cast<int>(Send(this, CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
}

// Answers the number of items left, or CB_ERR for a bad index. Later items move down by one, so
// delete several from the highest index to the lowest.
int CComboBox::DeleteString(UINT index) { return static_cast<int>(Send(this, CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { Send(this, CB_RESETCONTENT); }

int CComboBox::FindString(int startAfter, const wchar_t* text) const
{
    // Matches the start of an item without regard to case. The search begins after startAfter and
    // wraps round: from 2 it tries 3 to the end, then 0 to 2. Pass -1 to begin at the first item.
    return static_cast<int>(Send(this, CB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(text)));
}

int CComboBox::FindStringExact(int startAfter, const wchar_t* text) const
{
    return static_cast<int>(Send(this, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text)));
}

int CComboBox::SelectString(int startAfter, const wchar_t* text)
{
    // Searches by prefix as FindString does, then selects the match; without one the selection
    // stays as it was.
    return static_cast<int>(Send(this, CB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text)));
}

int CComboBox::GetLBText(int index, CString& text) const
{
    return fw::detail::GetItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index, text);
}

int CComboBox::GetLBTextLen(int index) const
{
    return static_cast<int>(Send(this, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    // CB_ERR comes back as a value with all bits set, which cannot be told from stored data of -1.
    return static_cast<DWORD_PTR>(Send(this, CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(Send(this, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CComboBox::GetItemHeight(int index) const
{
    // Index -1 asks for the selection field instead of a list item.
    return static_cast<int>(Send(this, CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemHeight(int index, UINT height)
{
    return static_cast<int>(Send(this, CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height));
}

int CComboBox::GetTopIndex() const { return static_cast<int>(Send(this, CB_GETTOPINDEX)); }
int CComboBox::SetTopIndex(int index) { return static_cast<int>(Send(this, CB_SETTOPINDEX, static_cast<WPARAM>(index))); }
void CComboBox::ShowDropDown(BOOL show) { Send(this, CB_SHOWDROPDOWN, show); }
BOOL CComboBox::GetDroppedState() const { return Send(this, CB_GETDROPPEDSTATE) != 0; }

void CComboBox::GetDroppedControlRect(RECT* rect) const
{
    Send(this, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
}

int CComboBox::GetDroppedWidth() const { return static_cast<int>(Send(this, CB_GETDROPPEDWIDTH)); }
int CComboBox::SetDroppedWidth(UINT width) { return static_cast<int>(Send(this, CB_SETDROPPEDWIDTH, width)); }
// The start is in the low word and the end in the high word: a selection from 2 to 5 answers
// 0x00050002.
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(Send(this, CB_GETEDITSEL)); }
// Each position is cut to 16 bits; an end of -1 still reaches the end of the text. The comparison
// is with TRUE because CB_ERR, the answer of a box without an edit field, is itself nonzero.
BOOL CComboBox::SetEditSel(int start, int end) { return Send(this, CB_SETEDITSEL, 0, MAKELPARAM(start, end)) == TRUE; }
BOOL CComboBox::LimitText(int maximum) { return Send(this, CB_LIMITTEXT, static_cast<WPARAM>(maximum)) == TRUE; }

BOOL CComboBox::GetComboBoxInfo(COMBOBOXINFO* info) const
{
    if (!info)
        return FALSE;
    // Windows rejects the structure unless its size is filled in first, so callers need not set
    // it.
    info->cbSize = sizeof *info;
    return ::GetComboBoxInfo(m_hWnd, info);
}

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}
void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}
// Calls every pair equal, so a sorted owner-drawn box without strings gets no meaningful order
// until a class supplies its own comparison.
int CComboBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
void CComboBox::DeleteItem(DELETEITEMSTRUCT*) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Of the owner-draw messages only WM_COMPAREITEM writes *pResult; the others just answer TRUE.
    return fw::detail::NotifyListOwnerDraw(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
