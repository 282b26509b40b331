// names.h -- section and value names: equality and hashing that fold ASCII letters only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ini {

// Longest name of a section or value, in 8-bit characters.
constexpr size_t kMaxNameLength = 16383;

inline unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Folds the ASCII capitals among eight bytes at once: a byte gets 0x20 added where its value
// lies in 'A'..'Z' (the sums below cannot carry into the next byte).
inline uint64_t FoldAsciiWord(uint64_t bytes)
{
    const uint64_t ones = 0x0101010101010101ull;
    uint64_t low7 = bytes & (0x7F * ones);
    uint64_t atLeastA = low7 + (0x80 - 'A') * ones;
    uint64_t beyondZ = low7 + (0x80 - 'Z' - 1) * ones;
    uint64_t capitals = atLeastA & ~beyondZ & ~bytes & (0x80 * ones);
    return bytes | (capitals >> 2);
}

// A hash of the folded name, eight bytes at a time.
inline uint32_t NameHash(const char* name, size_t length)
{
    const uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = (length + 1) * kMultiplier;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, name + i, 8);
        hash = (hash ^ FoldAsciiWord(word)) * kMultiplier;
        hash ^= hash >> 32;
    }
    if (i < length) {
        uint64_t word = 0;
        size_t rest = length - i;
        if (length >= 8) {
            // The last eight bytes, shifted so that only the rest remains, as the loop below
            // would gather it.
            std::memcpy(&word, name + length - 8, 8);
            word >>= 8 * (8 - rest);
        } else {
            for (size_t k = 0; k < rest; ++k)
                word |= static_cast<uint64_t>(static_cast<unsigned char>(name[i + k])) << (8 * k);
        }
        hash = (hash ^ FoldAsciiWord(word)) * kMultiplier;
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    return static_cast<uint32_t>(hash ^ (hash >> 32));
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
