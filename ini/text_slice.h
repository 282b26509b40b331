// text_slice.h -- Slice: a piece of a line in hand, and the blank handling of the text format.
#pragma once

#include <cstddef>

namespace ini {

struct Slice {
    const char* text;
    size_t length;

    char operator[](size_t i) const { return text[i]; }
    char First() const { return length > 0 ? text[0] : '\0'; }
    char Last() const { return length > 0 ? text[length - 1] : '\0'; }
};

// Blanks are the space and the tab, nothing else.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Removes leading and trailing blanks. A slice of blanks only is left as it is and the answer
// is false; an empty one answers true.
inline bool StripBlanks(Slice& s)
{
    size_t begin = 0;
    while (begin < s.length && IsBlank(s.text[begin]))
        ++begin;
    if (begin == s.length)
        return s.length == 0;
    size_t end = s.length;
    while (IsBlank(s.text[end - 1]))
        --end;
    s.text += begin;
    s.length = end - begin;
    return true;
}

// Signed 8-bit code of a character, as "<0x%x>" shows it (0x80 and up print as ffffff80...).
inline int SymbolCode(char c)
{
    return static_cast<int>(static_cast<signed char>(c));
}

// The character itself for "%hc".
inline int SymbolChar(char c)
{
    return static_cast<int>(static_cast<unsigned char>(c));
}

} // namespace ini
