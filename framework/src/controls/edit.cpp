// edit.cpp -- CEdit: the edit control's selection, text limits, lines and clipboard operations.
#include "send.h"

#include "framework/controls.h"

using fw::detail::Send;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"EDIT", L"", style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const
{
    // EM_GETSEL stores full 32-bit positions through these pointers, so this form also works where
    // the packed form below runs out. The end is the position after the last selected character;
    // start equals end when nothing is selected.
    DWORD first = 0, last = 0;
    Send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

// Start in the low word, end in the high word; the answer is -1 if either position is past 65535.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(Send(this, EM_GETSEL)); }

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    // 0 and -1 select all the text; a start of -1 removes the selection.
    Send(this, EM_SETSEL, static_cast<WPARAM>(start), end);
    // EM_SETSEL does not bring the caret into view by itself.
    if (!noScroll)
        Send(this, EM_SCROLLCARET);
}

void CEdit::ReplaceSel(const wchar_t* text, BOOL canUndo)
{
    // With nothing selected the text goes in at the caret; null text becomes empty and so deletes
    // the selection.
    Send(this, EM_REPLACESEL, canUndo, fw::detail::Text(text));
}

void CEdit::SetLimitText(UINT maximum) { Send(this, EM_SETLIMITTEXT, maximum); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(Send(this, EM_GETLIMITTEXT)); }
// Never below 1, even for an empty control.
int CEdit::GetLineCount() const { return static_cast<int>(Send(this, EM_GETLINECOUNT)); }
// Line -1 means the line with the caret. A line past the last answers -1, which GetLine relies on.
int CEdit::LineIndex(int line) const { return static_cast<int>(Send(this, EM_LINEINDEX, static_cast<WPARAM>(line))); }

int CEdit::LineLength(int characterIndex) const
{
    return static_cast<int>(Send(this, EM_LINELENGTH, static_cast<WPARAM>(characterIndex)));
}

int CEdit::GetLine(int line, CString& text) const
{
    int start = LineIndex(line);
    if (start < 0) {
        text.Empty();
        return 0;
    }
    int length = LineLength(start);
    // EM_GETLINE reads the buffer's size from its first character and copies no terminator.
    wchar_t* buffer = text.GetBuffer(length > 0 ? length : 1);
    // Written even for an empty line, which is why at least one character is requested above. For
    // a line of 5 characters the control reads 5 here, then overwrites it with the text.
    buffer[0] = static_cast<wchar_t>(length);
    int copied = length > 0 ? static_cast<int>(Send(this, EM_GETLINE, static_cast<WPARAM>(line),
                                                    reinterpret_cast<LPARAM>(buffer)))
                            : 0;
    // Supplies the missing terminator and sets the length to what was really copied; for an empty
    // line, 0 also wipes the size stored above.
    text.ReleaseBuffer(copied);
    return copied;
}

BOOL CEdit::GetModify() const { return Send(this, EM_GETMODIFY) != 0; }
void CEdit::SetModify(BOOL modified) { Send(this, EM_SETMODIFY, modified); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return Send(this, EM_SETREADONLY, readOnly) != 0; }
// A zero character shows the text as typed.
void CEdit::SetPasswordChar(wchar_t ch) { Send(this, EM_SETPASSWORDCHAR, ch); }
wchar_t CEdit::GetPasswordChar() const { return static_cast<wchar_t>(Send(this, EM_GETPASSWORDCHAR)); }
void CEdit::SetMargins(UINT left, UINT right) { Send(this, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right)); }
BOOL CEdit::CanUndo() const { return Send(this, EM_CANUNDO) != 0; }
BOOL CEdit::Undo() { return Send(this, EM_UNDO) != 0; }
void CEdit::EmptyUndoBuffer() { Send(this, EM_EMPTYUNDOBUFFER); }
// Deletes the selection, not the whole text, and leaves the clipboard alone.
void CEdit::Clear() { Send(this, WM_CLEAR); }
void CEdit::Copy() { Send(this, WM_COPY); }
void CEdit::Cut() { Send(this, WM_CUT); }
void CEdit::Paste() { Send(this, WM_PASTE); }
