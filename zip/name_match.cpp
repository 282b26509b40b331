// name_match.cpp -- case folding and hashing of names for finding items.
#include "zip/name_match.h"

#include <windows.h>

#include <cwchar>

namespace loomkit::zip {

namespace {

constexpr uint32_t kHashStart = 2166136261u;    // FNV-1a over the units
// The cast feeds exactly one 16-bit unit into each step, and the unsigned product wraps modulo
// 2^32.
uint32_t HashStep(uint32_t hash, wchar_t unit) { return (hash ^ static_cast<uint16_t>(unit)) * 16777619u; }

} // namespace

void FoldCase(wchar_t* name, size_t n)
{
    bool beyondAscii = false;
    for (size_t i = 0; i < n; ++i) {
        name[i] = FoldAscii(name[i]);
        beyondAscii = beyondAscii || name[i] >= 0x80;
    }
    // An ASCII name is fully folded by the loop above, so it costs no system call.
    if (!beyondAscii)
        return;
    // One system call per 256 units, on a copy: its ASCII results are not taken.
    wchar_t upper[256];
    // The last block may be short: 600 units go as 256, 256 and 88, so the copy never overruns
    // `upper`.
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
    uint32_t hash = kHashStart;
    for (size_t i = 0; i < n; ++i)
        hash = HashStep(hash, folded[i]);
    return hash;
}

// Folds each byte as FoldCase folds an ASCII unit, so the result agrees with FoldedNameHash on the
// folded wide name: "Ab" hashes as 'A', 'B' in both. The bytes must be ASCII, because a negative
// char would widen to a different unit.
uint32_t FoldedAsciiHash(const char* bytes, size_t n)
{
    uint32_t hash = kHashStart;
    for (size_t i = 0; i < n; ++i)
        hash = HashStep(hash, FoldAscii(static_cast<wchar_t>(bytes[i])));
    return hash;
}

bool SameAsciiName(const char* bytes, size_t n, const wchar_t* wanted, size_t wantedLength, bool ignoreCase)
{
    if (n != wantedLength)
        return false;
    // Only the stored side is folded here, so a lower-case letter left in `wanted` cannot match
    // when case is ignored.
    for (size_t i = 0; i < n; ++i) {
        wchar_t unit = static_cast<wchar_t>(bytes[i]);
        if ((ignoreCase ? FoldAscii(unit) : unit) != wanted[i])
            return false;
    }
    return true;
}

} // namespace loomkit::zip
