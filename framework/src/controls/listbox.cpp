// listbox.cpp -- CListBox: items, single and multiple selection, and the owner-drawn forms.
#include "owner_draw.h"
#include "send.h"

#include "framework/controls.h"

using fw::detail::Send;
using fw::detail::Text;

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"LISTBOX", L"", style, rect, parent, id);
}

int CListBox::GetCount() const { return static_cast<int>(Send(this, LB_GETCOUNT)); }
// Meant for single selection; a multiple-selection box answers with its focused item instead, so
// use GetSel and GetSelCount there.
int CListBox::GetCurSel() const { return static_cast<int>(Send(this, LB_GETCURSEL)); }
// For single-selection boxes. An index of -1 clears the selection and still answers LB_ERR.
int CListBox::SetCurSel(int index) { return static_cast<int>(Send(this, LB_SETCURSEL, static_cast<WPARAM>(index))); }
// Positive when selected, 0 when not, LB_ERR (-1) for a bad index, so test for greater than zero
// rather than nonzero.
int CListBox::GetSel(int index) const { return static_cast<int>(Send(this, LB_GETSEL, static_cast<WPARAM>(index))); }
// This message takes the flag in wParam and the index in lParam, the reverse of its neighbours. It
// works on multiple-selection boxes only, where index -1 changes all items.
int CListBox::SetSel(int index, BOOL select) { return static_cast<int>(Send(this, LB_SETSEL, select, index)); }
// LB_ERR for a single-selection box.
int CListBox::GetSelCount() const { return static_cast<int>(Send(this, LB_GETSELCOUNT)); }
// Under LBS_SORT the item lands at its sorted place, so keep the answered index if item data is to
// be attached.
int CListBox::AddString(const wchar_t* text) { return static_cast<int>(Send(this, LB_ADDSTRING, 0, Text(text))); }

int CListBox::InsertString(int index, const wchar_t* text)
{
    // Ignores LBS_SORT; index -1 appends.
    return static_cast<int>(Send(this, LB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
}

// Answers how many items remain. Indexes above the deleted one shift down by one.
int CListBox::DeleteString(UINT index) { return static_cast<int>(Send(this, LB_DELETESTRING, index)); }
void CListBox::ResetContent() { Send(this, LB_RESETCONTENT); }

int CListBox::FindString(int startAfter, const wchar_t* text) const
{
    // A prefix search without regard to case that starts after startAfter and wraps round to it;
    // -1 searches from the first item.
    return static_cast<int>(Send(this, LB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(text)));
}

int CListBox::FindStringExact(int startAfter, const wchar_t* text) const
{
    // The same wrapping search, but the whole item must match; case is still ignored.
    return static_cast<int>(Send(this, LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text)));
}

int CListBox::SelectString(int startAfter, const wchar_t* text)
{
    // Selects the first prefix match; intended for single-selection boxes.
    return static_cast<int>(Send(this, LB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text)));
}

int CListBox::GetText(int index, CString& text) const
{
    // A bad index empties text and answers LB_ERR, so an answer of 0 means an item that really is
    // empty.
    return fw::detail::GetItemText(this, LB_GETTEXTLEN, LB_GETTEXT, index, text);
}

int CListBox::GetTextLen(int index) const { return static_cast<int>(Send(this, LB_GETTEXTLEN, static_cast<WPARAM>(index))); }

DWORD_PTR CListBox::GetItemData(int index) const
{
    // LB_ERR turns into all bits set, the same as stored data of -1.
    return static_cast<DWORD_PTR>(Send(this, LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(Send(this, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CListBox::GetItemHeight(int index) const
{
    return static_cast<int>(Send(this, LB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

int CListBox::SetItemHeight(int index, UINT height)
{
    // Only the low word carries the height. The index counts only under LBS_OWNERDRAWVARIABLE;
    // otherwise pass 0 to set the height of all items.
    return static_cast<int>(Send(this, LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(height, 0)));
}

int CListBox::GetItemRect(int index, RECT* rect) const
{
    // The rectangle is in the list box's client coordinates.
    return static_cast<int>(Send(this, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CListBox::GetTopIndex() const { return static_cast<int>(Send(this, LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return static_cast<int>(Send(this, LB_SETTOPINDEX, static_cast<WPARAM>(index))); }

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const
{
    // The low word is the item nearest to the point and the high word tells whether the point lies
    // outside the client area: 0x00010004 means item 4, outside. The index has only 16 bits.
    DWORD answer = static_cast<DWORD>(Send(this, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
}

void CListBox::DrawItem(DRAWITEMSTRUCT*) {}
void CListBox::MeasureItem(MEASUREITEMSTRUCT*) {}
// Treats all items as equal; a sorted owner-drawn list without strings needs a real comparison.
int CListBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
void CListBox::DeleteItem(DELETEITEMSTRUCT*) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a comparison fills *pResult; messages other than the four owner-draw ones pass to CWnd.
    return fw::detail::NotifyListOwnerDraw(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
