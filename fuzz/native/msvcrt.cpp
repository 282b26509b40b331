// msvcrt.cpp (native build) -- msvcrt's printf conventions over the C library of the native
// build, its white-space classification, and its file-length call.
#include "msvcrt.h"

#include <io.h>

#include <cstdint>
#include <cstring>
#include <cwctype>
#include <string>
#include <sys/stat.h>

namespace {

// One conversion of a format: "%[flags][width][.precision][size]type".
struct Conversion {
    // Holds the flags in the order they were read, and ReadConversion may add a '-' for a negative
    // width. Pad and FormatNumber both read left alignment from here.
    std::string flags;
    // -1 stands for "not given", for the precision too; 0 is a real precision, so the two must
    // stay apart.
    int width = -1;
    int precision = -1;
    char size = '\0';       // 'h', 'l' (and "w"), 'q' for 64 bits (I64, ll), 'L', 'z'
    wchar_t type = L'\0';
};

bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

// The argument list comes by reference because a '*' takes its number from it. Width, precision
// and value must be taken in that order, as the caller passed them. With no digits the answer is
// 0, so "%.f" has precision 0.
int ReadNumber(const wchar_t*& p, va_list& args)
{
    if (*p == L'*') {
        ++p;
        return va_arg(args, int);
    }
    int n = 0;
    while (*p >= L'0' && *p <= L'9')
        n = n * 10 + (*p++ - L'0');
    return n;
}

// Reads the conversion after a '%'; `p` is left after its type character.
Conversion ReadConversion(const wchar_t*& p, va_list& args)
{
    Conversion conv;
    while (IsFlag(*p))
        conv.flags += static_cast<char>(*p++);
    // Leading zeros went to the flags in the loop before, so "%08X" has flag '0' and width 8, not
    // width 08.
    if (*p == L'*' || (*p >= L'0' && *p <= L'9')) {
        conv.width = ReadNumber(p, args);
        if (conv.width < 0) {           // a negative width from '*' left-justifies
            conv.flags += '-';
            conv.width = -conv.width;
        }
    }
    if (*p == L'.') {
        ++p;
        conv.precision = ReadNumber(p, args);
        if (conv.precision < 0)
            conv.precision = -1;
    }
    // The longer prefixes must be tested before the shorter ones: if a bare 'I' came first,
    // "%I64u" would take '6' as its type. "I32" leaves the size empty, which is read as a plain
    // int.
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
        conv.size = 'q';
        p += 3;
    } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
        p += 3;
    } else if (p[0] == L'l' && p[1] == L'l') {
        conv.size = 'q';
        p += 2;
    } else if (*p == L'I' || *p == L'z') {
        conv.size = 'z';
        ++p;
    } else if (*p == L'h' || *p == L'l' || *p == L'L') {
        conv.size = static_cast<char>(*p++);
    } else if (*p == L'w') {
        conv.size = 'l';
        ++p;
    }
    conv.type = *p;
    // A format that ends inside a conversion leaves `p` on the terminator, so the loop in
    // FormatWide still stops there.
    if (*p != L'\0')
        ++p;
    return conv;
}

// The width is a minimum and never cuts the piece. Only text comes through here, filled with
// spaces; numbers get their width from snprintf.
void Pad(std::wstring& out, const std::wstring& piece, const Conversion& conv)
{
    size_t width = conv.width > 0 ? static_cast<size_t>(conv.width) : 0;
    bool left = conv.flags.find('-') != std::string::npos;
    if (!left && piece.size() < width)
        out.append(width - piece.size(), L' ');
    out += piece;
    if (left && piece.size() < width)
        out.append(width - piece.size(), L' ');
}

// Numbers follow the C standard in both libraries: the conversion is handed to snprintf.
std::wstring FormatNumber(const Conversion& conv, va_list& args)
{
    // The format is built again in 8-bit form without its size prefix, which is added below to
    // suit the widened value: "%-8.3I64d" becomes "%-8.3lld".
    std::string format = "%" + conv.flags;
    if (conv.width >= 0)
        format += std::to_string(conv.width);
    if (conv.precision >= 0)
        format += "." + std::to_string(conv.precision);
    char text[512];
    int n = 0;
    char type = static_cast<char>(conv.type);
    if (type == 'e' || type == 'E' || type == 'f' || type == 'g' || type == 'G' || type == 'a' || type == 'A') {
        n = std::snprintf(text, sizeof text, (format + type).c_str(), va_arg(args, double));
    } else if (type == 'p') {
        // Pointers print as 16 upper-case hexadecimal digits with leading zeros, whatever flags,
        // width or precision the format gave.
        n = std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(
                                                             reinterpret_cast<uintptr_t>(va_arg(args, void*))));
    } else {
        // Each argument must be fetched with the type the caller passed, then widened to long
        // long. Unsigned types go through an unsigned type, so that "%x" of an int -1 gives
        // ffffffff and not sixteen digits.
        bool isSigned = type == 'd' || type == 'i';
        long long value;
        if (conv.size == 'q')
            value = va_arg(args, long long);
        else if (conv.size == 'z')
            value = static_cast<long long>(va_arg(args, intptr_t));
        else if (conv.size == 'l')
            value = isSigned ? va_arg(args, long) : static_cast<long long>(va_arg(args, unsigned long));
        else
            value = isSigned ? va_arg(args, int) : static_cast<long long>(va_arg(args, unsigned int));
        // A short arrives promoted to int, so the 'h' form cuts it back here: 70000 printed with
        // "%hd" gives 4464.
        if (conv.size == 'h')
            value = isSigned ? static_cast<short>(value) : static_cast<unsigned short>(value);
        else if (conv.size != 'q' && conv.size != 'z' && !(conv.size == 'l' && sizeof(long) == 8))
            value = isSigned ? static_cast<int>(value) : static_cast<unsigned int>(value);
        n = std::snprintf(text, sizeof text, (format + "ll" + type).c_str(), value);
    }
    std::wstring wide;
    // snprintf answers the full length even when it had to cut the text, so the loop also stops at
    // the 511 characters that the buffer can hold.
    for (int i = 0; i < n && i < static_cast<int>(sizeof text) - 1; ++i)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    return wide;
}

// Characters and strings: in a wide format the plain and 'l' forms are wide, 'h' is 8-bit
// (the upper-case types the other way round). 8-bit characters widen byte by byte.
std::wstring FormatText(const Conversion& conv, va_list& args)
{
    bool upper = conv.type == L'C' || conv.type == L'S';
    // 'h' makes either case 8-bit, and an upper-case type is 8-bit unless 'l' is given: "%S" and
    // "%hs" take char text, "%s" and "%lS" wide text.
    bool narrow = conv.size == 'h' || (upper && conv.size != 'l');
    std::wstring piece;
    if (conv.type == L'c' || conv.type == L'C') {
        int c = va_arg(args, int);
        piece = narrow ? std::wstring(1, static_cast<wchar_t>(static_cast<unsigned char>(c)))
                       : std::wstring(1, static_cast<wchar_t>(c));
        return piece;
    }
    // The precision is the most characters to read. The loops test it before they touch the text,
    // so "%.4s" may be given four characters without a terminator.
    size_t limit = conv.precision >= 0 ? static_cast<size_t>(conv.precision) : SIZE_MAX;
    if (narrow) {
        const char* text = va_arg(args, const char*);
        if (text == nullptr)
            text = "(null)";
        for (size_t i = 0; i < limit && text[i] != '\0'; ++i)
            piece += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    } else {
        const wchar_t* text = va_arg(args, const wchar_t*);
        if (text == nullptr)
            text = L"(null)";
        for (size_t i = 0; i < limit && text[i] != L'\0'; ++i)
            piece += text[i];
    }
    return piece;
}

std::wstring FormatWide(const wchar_t* format, va_list args)
{
    std::wstring out;
    va_list walk;
    // The walk uses its own copy, so the caller's list is not advanced. A local va_list is also
    // needed to bind to the helpers' references, since on some platforms va_list is an array that
    // turns into a pointer when passed.
    va_copy(walk, args);
    for (const wchar_t* p = format; *p != L'\0';) {
        if (*p != L'%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == L'%') {
            out += *p++;
            continue;
        }
        Conversion conv = ReadConversion(p, walk);
        switch (conv.type) {
        case L'c': case L'C': case L's': case L'S':
            Pad(out, FormatText(conv, walk), conv);
            break;
        case L'd': case L'i': case L'u': case L'x': case L'X': case L'o': case L'p':
        case L'e': case L'E': case L'f': case L'g': case L'G': case L'a': case L'A':
            out += FormatNumber(conv, walk);
            break;
        // No argument is taken for these either, so the next conversion reads the one that was
        // meant for this.
        default:            // %n and unknown types write nothing
            break;
        }
    }
    va_end(walk);
    return out;
}

} // namespace

int _vscwprintf(const wchar_t* format, va_list args)
{
    // Formats the whole message just to count it. As _vsnwprintf uses the same FormatWide, a
    // buffer of this length plus one holds the message and its terminator.
    return static_cast<int>(FormatWide(format, args).size());
}

int _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list args)
{
    std::wstring text = FormatWide(format, args);
    size_t copied = text.size() < count ? text.size() : count;
    std::wmemcpy(buffer, text.data(), copied);
    // With a count of 5, "hell" gets a terminator and answers 4, "hello" fills the buffer without
    // one and answers 5, and "hello!" leaves "hello" and answers -1.
    if (text.size() < count)
        buffer[text.size()] = L'\0';
    return text.size() <= count ? static_cast<int>(text.size()) : -1;
}

int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = _vsnwprintf(buffer, count, format, args);
    va_end(args);
    return n;
}

int _snprintf(char* buffer, size_t count, const char* format, ...)
{
    // The message is made here first because vsnprintf always keeps room for a terminator, while
    // this call may fill `buffer` to its last character. A message of 1024 characters or more
    // answers -1 and leaves `buffer` untouched.
    char text[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(sizeof text))
        return -1;
    size_t length = static_cast<size_t>(n);
    std::memcpy(buffer, text, length < count ? length : count);
    if (length < count)
        buffer[length] = '\0';
    return length <= count ? n : -1;
}

void _lock_file(FILE* stream)
{
    // The lock is counted per thread, so a thread may take it again while holding it, but each
    // call needs its own _unlock_file from that thread.
    flockfile(stream);
}

void _unlock_file(FILE* stream)
{
    funlockfile(stream);
}

int _fileno(FILE* stream)
{
    return fileno(stream);
}

long long _filelengthi64(int descriptor)
{
    struct stat status;
    // fstat gives the size without moving the file position, so this may be called in the middle
    // of reading.
    return fstat(descriptor, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// msvcrt's white space, which the framework's Trim removes: the C library's own set differs.
extern "C" int iswspace(wint_t c) noexcept
{
    // The no-break spaces 0xA0 and 0x202F count as white space here, as does 0x2007 through the
    // range test below.
    static const wint_t kSpaces[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    if (c >= 0x2000 && c <= 0x200A)
        return 1;
    for (wint_t space : kSpaces)
        if (c == space)
            return 1;
    return 0;
}
