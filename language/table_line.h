// table_line.h -- how one line of a string table is read: as an entry (id and text) or as an
// ignored line, with the reason. The table loader and the string-table checker share it.
#pragma once

#include <framework/cstring.h>

namespace loomkit::detail {

constexpr unsigned int kHighestStringId = 99999;

enum class TableLine {
    Entry,          // accepted: the line now holds its text
    NoEquals,       // header, divider and comment lines
    NonDigitKey,    // a blank, sign, letter or anything but a digit before the first "="
    IdAboveLimit,   // a key above kHighestStringId
    EmptyText,      // nothing after the "="
};

// Reads one line "id=text". For an entry the line is replaced by its text: backslash-t becomes
// a TAB, then backslash-n a line feed, then white space is trimmed at both ends. Any other line
// is left as it was. `id` holds the key's value as soon as the key is all digits (an empty key
// is 0; longer keys saturate above the limit). Inline: the loader calls it for every line.
inline TableLine ParseTableLine(CString& line, int& id)
{
    int equals = line.Find(L'=');
    if (equals < 0)
        return TableLine::NoEquals;
    unsigned int key = 0;
    for (int i = 0; i < equals; ++i) {
        wchar_t ch = line[i];
        if (ch < L'0' || ch > L'9')
            return TableLine::NonDigitKey;
        if (key <= kHighestStringId)      // saturate: any longer key is above the limit anyway
            key = key * 10 + static_cast<unsigned int>(ch - L'0');
    }
    id = static_cast<int>(key);
    if (key > kHighestStringId)
        return TableLine::IdAboveLimit;
    if (equals + 1 >= line.GetLength())
        return TableLine::EmptyText;
    line.Delete(0, equals + 1);
    line.Replace(L"\\t", L"\t");
    line.Replace(L"\\n", L"\n");
    line.Trim();
    return TableLine::Entry;
}

} // namespace loomkit::detail
