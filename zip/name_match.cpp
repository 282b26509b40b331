// name_match.cpp -- case folding and hashing of names for finding items.
#include "zip/name_match.h"

#include <windows.h>

#include <cwchar>

namespace loomkit::zip {

void FoldCase(wchar_t* name, size_t n)
{
    bool beyondAscii = false;
    for (size_t i = 0; i < n; ++i) {
        if (name[i] >= L'a' && name[i] <= L'z')
            name[i] = static_cast<wchar_t>(name[i] - L'a' + L'A');
        beyondAscii = beyondAscii || name[i] >= 0x80;
    }
    if (!beyondAscii)
        return;
    // One system call per 256 units, on a copy: its ASCII results are not taken.
    wchar_t upper[256];
    for (size_t start = 0; start < n; start += 256) {
        size_t count = n - start < 256 ? n - start : 256;
        std::wmemcpy(upper, name + start, count);
        CharUpperBuffW(upper, static_cast<DWORD>(count));
        for (size_t i = 0; i < count; ++i)
            if (name[start + i] >= 0x80 && upper[i] >= 0x80)
                name[start + i] = upper[i];
    }
}

uint32_t FoldedNameHash(const wchar_t* folded, size_t n)
{
    uint32_t hash = 2166136261u;    // FNV-1a over the units
    for (size_t i = 0; i < n; ++i) {
        hash ^= static_cast<uint16_t>(folded[i]);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace loomkit::zip
