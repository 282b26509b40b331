// table_line.h -- how a string table is cut into lines and how one line is read: as an entry
// (id and text) or as an ignored line, with the reason. The table loader and the string-table
// checker share it.
#pragma once

#include <framework/cstring.h>

#include <cwctype>

namespace loomkit::detail {

constexpr unsigned int kHighestStringId = 99999;

enum class TableLine {
    Entry,          // accepted: the line now holds its text
    NoEquals,       // header, "---(Common)---" divider and comment lines
    NonDigitKey,    // a blank, sign, letter or anything but a digit before the first "="
    IdAboveLimit,   // a key above kHighestStringId
    EmptyText,      // nothing after the "="
    Divider,        // a title framed by "=" signs, such as "====( File menu 100-199 )===="
};

// Lines end at any run of CR, LF and NUL.
inline bool EndsLine(wchar_t ch) { return ch == L'\r' || ch == L'\n' || ch == L'\0'; }

// Skips the line ends at `position`, then takes the characters up to the next one (or the end)
// as `line`; `position` is left on the character that ended it. 1 when the line is not empty.
inline int ReadTableLine(const wchar_t* chars, int size, int& position, CString& line)
{
    while (position < size && EndsLine(chars[position]))
        ++position;
    int start = position;
    while (position < size && !EndsLine(chars[position]))
        ++position;
    line = CString(chars + start, position - start);
    return line.IsEmpty() ? 0 : 1;
}

// White space as the trimming of an entry's text takes it (iswspace), without a call into the
// C runtime for the printable ASCII characters that most texts are made of.
inline bool IsTableSpace(wchar_t ch)
{
    if (ch > L' ' && ch < 0x7F)
        return false;
    return ch == L' ' || (ch >= L'\t' && ch <= L'\r') || std::iswspace(ch);
}

// Reads the key of the line chars[0, length): an entry's `textStart` is the index of its text,
// just after the first "=". `id` holds the key's value as soon as the key is all digits (an
// empty key is 0; longer keys saturate above the limit). A line that begins and ends with "="
// (white space after it aside) is a divider, not the text of id 0.
inline TableLine ReadTableKey(const wchar_t* chars, int length, int& id, int& textStart)
{
    int equals = 0;
    while (equals < length && chars[equals] != L'=')
        ++equals;
    if (equals == length)
        return TableLine::NoEquals;
    unsigned int key = 0;
    for (int i = 0; i < equals; ++i) {
        wchar_t ch = chars[i];
        if (ch < L'0' || ch > L'9')
            return TableLine::NonDigitKey;
        if (key <= kHighestStringId)      // saturate: any longer key is above the limit anyway
            key = key * 10 + static_cast<unsigned int>(ch - L'0');
    }
    id = static_cast<int>(key);
    if (key > kHighestStringId)
        return TableLine::IdAboveLimit;
    if (equals + 1 >= length)
        return TableLine::EmptyText;
    if (equals == 0) {
        int last = length - 1;
        while (last > 0 && IsTableSpace(chars[last]))
            --last;
        if (last > 0 && chars[last] == L'=')
            return TableLine::Divider;
    }
    textStart = equals + 1;
    return TableLine::Entry;
}

// Stores an entry's text chars[0, length) in `text`, each character written once: backslash-t
// becomes a TAB and backslash-n a line feed (one pass from the left gives what replacing all
// backslash-t and then all backslash-n gives: a replaced pair never makes a new one), and white
// space is trimmed at both ends, escaped TABs and line feeds included.
inline void StoreEntryText(const wchar_t* chars, int length, CString& text)
{
    auto escaped = [&](int i) { return chars[i] == L'\\' && i + 1 < length && (chars[i + 1] == L't' || chars[i + 1] == L'n'); };
    int from = 0;
    while (from < length && (escaped(from) || IsTableSpace(chars[from])))
        from += escaped(from) ? 2 : 1;
    if (from >= length) {
        text.Empty();
        return;
    }
    wchar_t* out = text.GetBufferSetLength(length - from);
    int written = 0;
    for (int i = from; i < length; ++i) {
        if (escaped(i)) {
            out[written++] = chars[i + 1] == L't' ? L'\t' : L'\n';
            ++i;
        } else {
            out[written++] = chars[i];
        }
    }
    while (IsTableSpace(out[written - 1]))      // the first character is not white space
        --written;
    text.ReleaseBuffer(written);
}

// Reads one line "id=text". For an entry the line is replaced by its text (StoreEntryText); any
// other line is left as it was.
inline TableLine ParseTableLine(CString& line, int& id)
{
    int textStart = 0;
    TableLine verdict = ReadTableKey(line.GetString(), line.GetLength(), id, textStart);
    if (verdict == TableLine::Entry) {
        CString text;
        StoreEntryText(line.GetString() + textStart, line.GetLength() - textStart, text);
        line = text;
    }
    return verdict;
}

} // namespace loomkit::detail
