// element_text.cpp -- formatting a value's elements for dump and get.
#include "element_text.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ini_tool {

namespace {

// Elements lie packed, four bytes each, so index 3 is read at byte 12. Copying the bytes asks no
// alignment of pData. The index is not checked: callers keep it below iCount. Booleans are read
// through here too.
int IntegerAt(const CINIValue& value, int index)
{
    int element;
    memcpy(&element, static_cast<const char*>(value.pData) + 4 * index, 4);
    return element;
}

float RealAt(const CINIValue& value, int index)
{
    float element;
    memcpy(&element, static_cast<const char*>(value.pData) + 4 * index, 4);
    return element;
}

const char* Characters(const CINIValue& value) { return static_cast<const char*>(value.pData); }

// The shortest decimal form that reads back as the same 32-bit real.
std::wstring Real(float real)
{
    char text[48];
    // Six digits are tried first and nine are enough for any finite 32-bit real. 0.1f stops at
    // once with "0.1"; 16777216 needs eight, since six and seven digits read back as other
    // numbers. A NaN equals nothing, so it runs to nine and keeps its last text.
    for (int precision = 6; precision <= 9; ++precision) {
        snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(real));
        if (strtof(text, nullptr) == real)
            break;
    }
    return std::wstring(text, text + strlen(text));
}

// "$ff" and "$-1f", as the text writer writes hexadecimal elements.
std::wstring Hexadecimal(int element)
{
    // Negated as unsigned because the lowest int has no positive counterpart: -31 gives 1f, and
    // -2147483648 gives 80000000 without signed overflow.
    unsigned int magnitude = element < 0 ? 0u - static_cast<unsigned int>(element) : static_cast<unsigned int>(element);
    wchar_t text[16];
    swprintf(text, 16, element < 0 ? L"$-%x" : L"$%x", magnitude);
    return text;
}

// "%101": the binary digits without leading zeros (all 32 for a negative element).
std::wstring Binary(int element)
{
    // Unsigned, so the shift brings in zeros and the loop ends for negative elements as well.
    unsigned int bits = static_cast<unsigned int>(element);
    std::wstring digits;
    // The body runs before the test so that 0 still gives one digit, "%0". For 5 the digits grow
    // from the right: "1", "01", "101".
    do {
        digits.insert(digits.begin(), (bits & 1) ? L'1' : L'0');
        bits >>= 1;
    } while (bits);
    return L"%" + digits;
}

// A character or a string between quotes, with control bytes shown as escapes so that the
// dump keeps one line per value.
std::wstring Quoted(const char* bytes, size_t length, wchar_t quote)
{
    std::wstring text(1, quote);
    size_t from = 0;
    // Goes one step past the last byte so that the run still pending is written there. With a,
    // tab, b: the tab at 1 writes "a" and the escape, and the step at 3 writes "b".
    for (size_t i = 0; i <= length; ++i) {
        unsigned char byte = i < length ? static_cast<unsigned char>(bytes[i]) : 0;
        // Printable bytes only lengthen the run, which is converted in one piece; a character that
        // takes two bytes in the code page would be broken by converting byte by byte.
        if (i < length && byte >= 0x20)
            continue;
        text += Wide(bytes + from, i - from);
        if (i < length) {
            wchar_t escape[8];
            swprintf(escape, 8, byte == '\n' ? L"\\n" : byte == '\r' ? L"\\r" : byte == '\t' ? L"\\t" : L"\\x%02x", byte);
            text += escape;
        }
        from = i + 1;
    }
    return text + quote;
}

// Strings never get here: ElementsForDump quotes them whole, which leaves the default branch to
// booleans.
std::wstring DumpElement(const CINIValue& value, int index)
{
    switch (value.iType) {
    case INI_TYPE_INTEGER:
        if (value.iFormat == INI_FORMAT_HEXADECIMAL)
            return Hexadecimal(IntegerAt(value, index));
        if (value.iFormat == INI_FORMAT_BINARY)
            return Binary(IntegerAt(value, index));
        return std::to_wstring(IntegerAt(value, index));
    case INI_TYPE_CHAR: return Quoted(Characters(value) + index, 1, L'\'');
    case INI_TYPE_REAL: return Real(RealAt(value, index));
    default:    // booleans: the word the text writer writes, and the number behind it (0 is "true")
        return ElementForGet(value, index) + L" (" + std::to_wstring(IntegerAt(value, index)) + L")";
    }
}

} // namespace

std::wstring Wide(const char* bytes, size_t length)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (length == 0)
        return std::wstring();
    // The first call measures and the second fills. With an explicit length no terminator is
    // needed or counted, and zero bytes inside the text are converted like others.
    int chars = MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), nullptr, 0);
    std::wstring text(static_cast<size_t>(chars), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), text.data(), chars);
    return text;
}

// iFormat is looked at for integers only; one with none of the three known formats is plainly
// "integer".
std::wstring TypeName(const CINIValue& value)
{
    switch (value.iType) {
    case INI_TYPE_INTEGER:
        switch (value.iFormat) {
        case INI_FORMAT_HEXADECIMAL: return L"integer (hexadecimal)";
        case INI_FORMAT_BINARY: return L"integer (binary)";
        case INI_FORMAT_DECIMAL: return L"integer (decimal)";
        default: return L"integer";
        }
    case INI_TYPE_CHAR: return L"character";
    case INI_TYPE_REAL: return L"real";
    case INI_TYPE_BOOL: return L"boolean";
    default: return L"string";
    }
}

std::wstring CountText(const CINIValue& value)
{
    const wchar_t* unit = value.iType == INI_TYPE_STRING ? (value.iCount == 1 ? L" character" : L" characters")
                                                          : (value.iCount == 1 ? L" element" : L" elements");
    return std::to_wstring(value.iCount) + unit;
}

std::wstring ElementsForDump(const CINIValue& value)
{
    if (value.iType == INI_TYPE_STRING)
        return Quoted(Characters(value), static_cast<size_t>(value.iCount), L'"');
    std::wstring text;
    for (int i = 0; i < value.iCount; ++i)
        text += (i ? L", " : L"") + DumpElement(value, i);
    return text;
}

// A string ignores the index and comes back whole, which is why GetLineCount answers 1 for it and
// not its length.
std::wstring ElementForGet(const CINIValue& value, int index)
{
    switch (value.iType) {
    case INI_TYPE_INTEGER: return std::to_wstring(IntegerAt(value, index));
    case INI_TYPE_CHAR: return Wide(Characters(value) + index, 1);
    case INI_TYPE_REAL: return Real(RealAt(value, index));
    case INI_TYPE_BOOL: return IntegerAt(value, index) == 0 ? L"true" : L"false";
    default: return Wide(Characters(value), static_cast<size_t>(value.iCount));
    }
}

// An empty string still gives one blank line, while a value of another type with no elements gives
// none.
int GetLineCount(const CINIValue& value) { return value.iType == INI_TYPE_STRING ? 1 : value.iCount; }

} // namespace ini_tool
