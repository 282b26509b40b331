// names.h -- section and value names: equality and hashing that fold ASCII letters only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ini {

// Longest name of a section or value, in 8-bit characters.
constexpr size_t kMaxNameLength = 16383;

inline unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

inline uint32_t NameHash(const char* name, size_t length)
{
    uint32_t hash = 2166136261u;   // FNV-1a over the folded bytes
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ FoldAscii(static_cast<unsigned char>(name[i]))) * 16777619u;
    return hash;
}

inline bool NamesEqual(const char* a, size_t aLength, const char* b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    for (size_t i = 0; i < aLength; ++i)
        if (FoldAscii(static_cast<unsigned char>(a[i])) != FoldAscii(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The length of a name passed by a caller, looking no further than one past the limit:
// kMaxNameLength + 1 stands for "too long".
inline size_t BoundedNameLength(const char* name)
{
    size_t length = 0;
    while (length <= kMaxNameLength && name[length] != '\0')
        ++length;
    return length;
}

} // namespace ini
