// names.cpp -- stored-name decoding (UTF-8 or code page 437) and cleaning.
#include "zip/names.h"

#include <cstring>
#include <cwchar>

namespace loomkit::zip {

namespace {

// Code page 437, bytes 0x80 to 0xFF.
const wchar_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Length of the UTF-8 sequence at p and its code point; 0 when the sequence is not valid
// (overlong forms, surrogates and values past U+10FFFF included).
size_t Utf8Sequence(const uint8_t* p, size_t left, uint32_t* code)
{
    // The first byte is read without a check, so `left` must be at least 1; the callers' loops
    // stop before the end of the bytes.
    uint8_t lead = p[0];
    size_t length;
    uint32_t value, minimum;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is refused before any byte past the end is read.
    if (length > left)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // `minimum` is the smallest value that needs this many bytes. 0xC0 0xAF would give 0x2F, below
    // 0x80, and is refused, so a slash has only its one-byte form.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *code = value;
    return length;
}

// `outCount` must be at least 1, since the terminator is written even when nothing is decoded. The
// loop condition keeps the last unit free for it.
void DecodeUtf8(const uint8_t* p, size_t n, wchar_t* out, size_t outCount)
{
    size_t o = 0;
    for (size_t i = 0; i < n && o + 1 < outCount;) {
        uint32_t code = 0;
        size_t length = Utf8Sequence(p + i, n - i, &code);
        if (length == 0) {
            code = 0xFFFD;      // a broken sequence shows as the replacement character
            // Stepping over one byte only lets decoding pick up at the next good character: E2 82
            // 41 gives U+FFFD, U+FFFD, 'A'.
            length = 1;
        }
        if (code >= 0x10000) {
            // A pair needs two units besides the terminator. Without that room decoding stops, so
            // half a pair is never written.
            if (o + 2 >= outCount)
                break;
            // The 20 bits left are split ten and ten: U+1F600 leaves 0xF600, which gives D83D and
            // DE00.
            code -= 0x10000;
            out[o++] = static_cast<wchar_t>(0xD800 + (code >> 10));
            out[o++] = static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
        } else {
            out[o++] = static_cast<wchar_t>(code);
        }
        i += length;
    }
    out[o] = 0;
}

void DecodeCp437(const uint8_t* p, size_t n, wchar_t* out, size_t outCount)
{
    size_t o = 0;
    for (size_t i = 0; i < n && o + 1 < outCount; ++i)
        out[o++] = p[i] < 0x80 ? static_cast<wchar_t>(p[i]) : kCp437High[p[i] - 0x80];
    out[o] = 0;
}

} // namespace

// An empty name and a pure ASCII one both count as valid; for ASCII the choice makes no
// difference, as both decoders give the same units.
bool IsValidUtf8(const uint8_t* bytes, size_t n)
{
    for (size_t i = 0; i < n;) {
        uint32_t code;
        size_t length = Utf8Sequence(bytes + i, n - i, &code);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void DecodeStoredName(const char* bytes, size_t n, bool flaggedUtf8, wchar_t* out, size_t outCount)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes);
    // No byte decodes to more than one unit, so outCount - 1 bytes always fit. The encoding is
    // still judged on all `n` bytes, so a cut through a character cannot turn a UTF-8 name into
    // code page 437.
    size_t kept = n < outCount ? n : outCount - 1;
    if (flaggedUtf8 || IsValidUtf8(p, n)) {
        // p[kept] is the first byte left out; while it is a continuation byte, its character is
        // cut. With E2 82 AC at 257 to 259 and `kept` at 259, it steps back to 257 and drops the
        // whole character.
        while (kept < n && kept > 0 && (p[kept] & 0xC0) == 0x80)
            --kept;     // never into the middle of a character
        DecodeUtf8(p, kept, out, outCount);
    } else {
        DecodeCp437(p, kept, out, outCount);
    }
}

size_t StoredNameLength(const char* bytes, size_t n)
{
    const void* zero = std::memchr(bytes, 0, n);
    return zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : n;
}

bool DescribeStoredName(const char* bytes, size_t n, bool flaggedUtf8, wchar_t* out, size_t outCount)
{
    n = StoredNameLength(bytes, n);
    DecodeStoredName(bytes, n, flaggedUtf8, out, outCount);
    size_t decoded = std::wcslen(out);
    // Every byte gives at least one unit; a name that filled the room may have been cut.
    bool whole = decoded + 1 < outCount || n <= decoded;
    // Cleaning only removes units, so an equal length afterwards means that it dropped nothing.
    CleanName(out);
    return whole && std::wcslen(out) == decoded;
}

// False does not mean that the name would change, only that it must be decoded to find out: "a..b"
// is refused here although CleanName leaves it alone.
bool DescribedAsStored(const char* bytes, size_t n)
{
    if (n >= kDescribedNameUnits || (n > 0 && IsSeparator(bytes[0])) || (n > 1 && bytes[1] == ':'))
        return false;
    // Without "..", neither a leading "../" nor a "/../" inside is there to clean.
    for (size_t i = 0; i < n; ++i) {
        // Where char is signed, a byte of 0x80 or more would be negative and slip past the
        // comparison below without this cast.
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0 || c >= 0x80 || (c == '.' && i + 1 < n && bytes[i + 1] == '.'))
            return false;
    }
    return true;
}

ItemNames::ItemNames(const char* stored, size_t n, bool flaggedUtf8)
{
    bool unchanged = DescribeStoredName(stored, n, flaggedUtf8, m_described, kDescribedNameUnits);
    m_describedLength = std::wcslen(m_described);
    if (unchanged)
        return;
    n = StoredNameLength(stored, n);
    m_whole.resize(n + 1);      // a byte never decodes to more than one unit
    DecodeStoredName(stored, n, flaggedUtf8, m_whole.data(), m_whole.size());
    // Shrunk to the units decoded plus the terminator, because Length takes size() - 1 as the
    // length. For "../a.txt" the described name is "a.txt" and this one keeps all 8 units in a
    // vector of 9.
    m_whole.resize(std::wcslen(m_whole.data()) + 1);
}

// Works in place and starts over after each drop, since one drop can expose another: "C:\..\a"
// becomes "\..\a", then "..\a", then "a". Each pass shortens the name, so the loop ends.
void CleanName(wchar_t* name)
{
    static const wchar_t* const kParentSteps[] = {L"\\..\\", L"\\../", L"/../", L"/..\\"};
    for (;;) {
        size_t length = std::wcslen(name);
        size_t drop = 0;
        // The test for an empty name comes first so that name[1] is not read past the terminator.
        if (name[0] != 0 && name[1] == L':') {
            drop = 2;
        } else if (IsSeparator(name[0])) {
            drop = 1;
        } else if (name[0] == L'.' && name[1] == L'.' && IsSeparator(name[2])) {
            drop = 3;
        } else {
            for (const wchar_t* step : kParentSteps) {
                if (const wchar_t* found = std::wcsstr(name, step)) {
                    // Each step is four units long, so the drop ends just after it: in "a/b/../c"
                    // it is found at 3, 7 units go and "c" remains. The step found need not be the
                    // leftmost one, as later passes take any others.
                    drop = static_cast<size_t>(found - name) + 4;
                    break;
                }
            }
        }
        if (drop == 0)
            return;
        // The two ranges may overlap, hence a move and not a copy; the extra unit carries the
        // terminator along.
        std::wmemmove(name, name + drop, length - drop + 1);
    }
}

} // namespace loomkit::zip
