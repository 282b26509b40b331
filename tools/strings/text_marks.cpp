// text_marks.cpp -- counting mnemonics and finding escapes that trimming loses.
#include "text_marks.h"

#include <cwctype>

namespace strings_tool {

namespace {

LostEscape EscapeOf(wchar_t letter) { return letter == L't' ? LostEscape::Tab : LostEscape::LineBreak; }

bool IsEscapeLetter(wchar_t ch) { return ch == L't' || ch == L'n'; }

} // namespace

int CountMnemonics(const CString& text)
{
    int marks = 0;
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != L'&')
            continue;
        if (text[i + 1] != L'&')
            ++marks;
        ++i;    // "&&" is one shown "&"; after a mark, its letter
    }
    return marks;
}

LostEscapes FindLostEscapes(const CString& raw)
{
    // The library expands the escapes and then trims white space, so an escape is lost when
    // only white space and other escapes stand between it and an end. The first lost escape
    // seen from each end is the one reported.
    LostEscapes lost;
    int start = 0, end = raw.GetLength();
    while (start < end) {
        if (std::iswspace(raw[start])) {
            ++start;
        } else if (raw[start] == L'\\' && start + 1 < end && IsEscapeLetter(raw[start + 1])) {
            if (lost.atStart == LostEscape::None)
                lost.atStart = EscapeOf(raw[start + 1]);
            start += 2;
        } else {
            break;
        }
    }
    while (end > start) {
        if (std::iswspace(raw[end - 1])) {
            --end;
        } else if (end - 2 >= start && raw[end - 2] == L'\\' && IsEscapeLetter(raw[end - 1])) {
            if (lost.atEnd == LostEscape::None)
                lost.atEnd = EscapeOf(raw[end - 1]);
            end -= 2;
        } else {
            break;
        }
    }
    return lost;
}

} // namespace strings_tool
