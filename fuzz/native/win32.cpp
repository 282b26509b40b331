// win32.cpp (native build) -- the Win32 calls of the framework's string code, as the DLL gets
// them: atomic reference counts, the ANSI code page (Windows-1252), ordinal comparison and case
// mapping. Case mapping beyond ASCII follows the C library's tables, which the fuzzed code never
// relies on.
#include <windows.h>

#include <cwctype>

LONG InterlockedIncrement(LONG volatile* value)
{
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedDecrement(LONG volatile* value)
{
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their own values.
const wchar_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

wchar_t From1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : static_cast<wchar_t>(byte);
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int bytes, wchar_t* out, int capacity)
{
    if (codePage != CP_ACP || text == nullptr)
        return 0;
    int count = 0;
    if (bytes < 0) {
        while (text[count] != '\0')
            ++count;
        ++count;                        // the terminator is converted too
    } else {
        count = bytes;
    }
    if (capacity == 0)
        return count;
    if (capacity < count)
        return 0;
    for (int i = 0; i < count; ++i)
        out[i] = From1252(static_cast<unsigned char>(text[i]));
    return count;
}

int CompareStringOrdinal(const wchar_t* a, int aLength, const wchar_t* b, int bLength, BOOL ignoreCase)
{
    auto length = [](const wchar_t* s, int n) { int k = 0; if (n >= 0) return n; while (s[k] != L'\0') ++k; return k; };
    int an = length(a, aLength), bn = length(b, bLength);
    for (int i = 0; i < an && i < bn; ++i) {
        wchar_t x = ignoreCase ? static_cast<wchar_t>(std::towupper(a[i])) : a[i];
        wchar_t y = ignoreCase ? static_cast<wchar_t>(std::towupper(b[i])) : b[i];
        if (x != y)
            return x < y ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
    }
    return an == bn ? CSTR_EQUAL : (an < bn ? CSTR_LESS_THAN : CSTR_GREATER_THAN);
}

DWORD CharUpperBuffW(wchar_t* text, DWORD length)
{
    for (DWORD i = 0; i < length; ++i)
        text[i] = static_cast<wchar_t>(std::towupper(text[i]));
    return length;
}

DWORD CharLowerBuffW(wchar_t* text, DWORD length)
{
    for (DWORD i = 0; i < length; ++i)
        text[i] = static_cast<wchar_t>(std::towlower(text[i]));
    return length;
}
