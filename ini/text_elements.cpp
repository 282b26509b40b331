// text_elements.cpp -- element rules of the text INI notations: decimal, hexadecimal, binary
// and real numbers, booleans, characters and strings. One descriptor per numeric notation drives
// one parser; a conversion must consume its element to the end.
#include "ini/text_elements.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace ini {

namespace {

enum class Conversion { kDone, kIncomplete, kTooLarge };

using Converter = Conversion (*)(Slice digits, uint32_t* bits);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The element character sets, one bit each, looked up by byte.
enum CharSet : uint8_t { kDecimalSet = 1, kHexadecimalSet = 2, kBinarySet = 4, kRealSet = 8 };

struct CharSetTable {
    uint8_t sets[256] = {};
    constexpr CharSetTable()
    {
        for (int c = '0'; c <= '9'; ++c)
            sets[c] = kDecimalSet | kHexadecimalSet | kRealSet;
        for (int c = 'a'; c <= 'f'; ++c)
            sets[c] = sets[c - 'a' + 'A'] = kHexadecimalSet;
        sets['0'] |= kBinarySet;
        sets['1'] |= kBinarySet;
        sets['-'] = kDecimalSet | kHexadecimalSet | kRealSet;
        sets['.'] = kRealSet;
    }
};
constexpr CharSetTable kCharSets;

// As "%i" reads it: optional minus, digits; a leading 0 makes the number octal.
Conversion ConvertDecimal(Slice s, uint32_t* bits)
{
    bool negative = s.First() == '-';
    size_t i = negative ? 1 : 0;
    if (i == s.length)
        return Conversion::kIncomplete;
    unsigned base = (s[i] == '0' && s.length - i > 1) ? 8 : 10;
    uint64_t value = 0;
    for (; i < s.length; ++i) {
        unsigned digit = static_cast<unsigned>(s[i] - '0');
        if (s[i] < '0' || digit >= base)
            return Conversion::kIncomplete;
        value = value * base + digit;
    }
    if (value > (negative ? 0x80000000ull : 0x7FFFFFFFull))
        return Conversion::kTooLarge;
    *bits = static_cast<uint32_t>(negative ? 0 - value : value);
    return Conversion::kDone;
}

// Optional minus, then hexadecimal digits read as 32 bits and negated in 32 bits.
Conversion ConvertHexadecimal(Slice s, uint32_t* bits)
{
    bool negative = s.First() == '-';
    size_t i = negative ? 1 : 0;
    if (i == s.length)
        return Conversion::kIncomplete;
    uint64_t value = 0;
    for (; i < s.length; ++i) {
        char c = s[i];
        if (!IsHexDigit(c))
            return Conversion::kIncomplete;
        unsigned digit = IsDigit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
        value = value * 16 + digit;
    }
    if (value > 0xFFFFFFFFull)
        return Conversion::kTooLarge;
    *bits = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return Conversion::kDone;
}

// Digits 0 and 1, the rightmost one worth 1.
Conversion ConvertBinary(Slice s, uint32_t* bits)
{
    uint32_t value = 0;
    for (size_t i = 0; i < s.length; ++i)
        value = (value << 1) | static_cast<uint32_t>(s[i] - '0');
    *bits = value;
    return Conversion::kDone;
}

// As "%f" reads it without an exponent: optional minus, digits with at most one full stop and
// at least one digit. The nearest double is narrowed to a float, as the scanner stores it; a
// number that rounds beyond the largest float is too large. (from_chars: no locale, so a host's
// decimal comma cannot change it.)
Conversion ConvertReal(Slice s, uint32_t* bits)
{
    double value = 0;
    std::from_chars_result read = std::from_chars(s.text, s.text + s.length, value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range)
        return Conversion::kTooLarge;
    if (read.ec != std::errc() || read.ptr != s.text + s.length)
        return Conversion::kIncomplete;
    // Halfway between the largest float and the next power of two: from there on, inf.
    constexpr double kFloatOverflow = 0x1.ffffffp+127;
    if (value >= kFloatOverflow || value <= -kFloatOverflow)
        return Conversion::kTooLarge;
    float real = static_cast<float>(value);
    std::memcpy(bits, &real, sizeof real);
    return Conversion::kDone;
}

struct NumericKind;
// One pass over a value of plain elements; see ParsePlainNumbers.
using PlainParser = bool (*)(const NumericKind& kind, Slice value, uint32_t* words, size_t* count);

template <Converter convert>
bool ParsePlainNumbers(const NumericKind& kind, Slice value, uint32_t* words, size_t* count);

struct NumericKind {
    char marker;                    // '$' or '%' in front of every element, or none
    const wchar_t* badMarker;       // the element does not start with its marker
    const wchar_t* incomplete;
    const wchar_t* unexpected;
    const wchar_t* tooLarge;
    CharSet allowed;
    size_t maxLength;               // after the marker and, where minusBeyondLimit, a minus sign
    bool minusBeyondLimit;          // the writer's negatives are one character longer
    bool loneStopIncomplete;        // a single full stop is no number
    int type;
    Converter convert;
    PlainParser parsePlain;         // ParsePlainNumbers with `convert` built in
};

const NumericKind kDecimal = {
    '\0', nullptr, L"Invalid or incomplete decimal value!", L"Unexpected decimal symbol <0x%x><'%hc'>!",
    L"Decimal number too large!  Legal limit -- 32bits / 2^32.", kDecimalSet, kMaxDecimalLength, true, false, 1, ConvertDecimal, ParsePlainNumbers<ConvertDecimal>};
const NumericKind kHexadecimal = {
    '$', L"Errornous, invalid or incomplete hexadecimal symbol <0x%x><'%hc'>!",
    L"Invalid or incomplete hexadecimal value!", L"Unexpected hexadecimal symbol <0x%x><'%hc'>!",
    L"Hexadecimal number too large!  Legal limit -- 32bits / 2^32.", kHexadecimalSet, 9, false, false, 1, ConvertHexadecimal, ParsePlainNumbers<ConvertHexadecimal>};
const NumericKind kBinary = {
    '%', L"Errornous, invalid or incomplete binary symbol <0x%x><'%hc'>!", L"Invalid or incomplete binary value!",
    L"Unexpected binary symbol <0x%x><'%hc'>!", L"Binary number too large!  Legal limit -- 32bits / 2^32.",
    kBinarySet, 32, false, false, 1, ConvertBinary, ParsePlainNumbers<ConvertBinary>};
const NumericKind kReal = {
    '\0', nullptr, L"Invalid or incomplete real value!", L"Unexpected real symbol <0x%x><'%hc'>!",
    L"Real number too large!  Legal limit -- 32bits / 2^32.", kRealSet, kMaxRealLength, true, true, 3, ConvertReal, ParsePlainNumbers<ConvertReal>};

const NumericKind* NumericKindOf(ValueKind kind)
{
    switch (kind) {
    case kKindDecimal: return &kDecimal;
    case kKindHexadecimal: return &kHexadecimal;
    case kKindBinary: return &kBinary;
    case kKindReal: return &kReal;
    default: return nullptr;
    }
}

// Past the kind's length limit; a minus sign in front does not count where the limit is on the
// digits.
bool TooLong(const NumericKind& kind, Slice element)
{
    size_t sign = kind.minusBeyondLimit && element.length > 0 && element[0] == '-' ? 1 : 0;
    return element.length - sign > kind.maxLength;
}

bool Reject(ElementFault* fault, const wchar_t* reason, int first = 0, int second = 0)
{
    *fault = ElementFault{reason, first, second};
    return false;
}

bool ParseNumber(const NumericKind& kind, Slice element, uint32_t* bits, ElementFault* fault)
{
    if (kind.marker != '\0') {
        if (element.First() != kind.marker)
            return Reject(fault, kind.badMarker, SymbolCode(element.First()), SymbolChar(element.First()));
        element.text += 1;
        element.length -= 1;
        StripBlanks(element);
    }
    if (element.length == 0 || (kind.loneStopIncomplete && element.length == 1 && element[0] == '.'))
        return Reject(fault, kind.incomplete);
    for (size_t i = 0; i < element.length; ++i)
        if (!(kCharSets.sets[static_cast<unsigned char>(element[i])] & kind.allowed))
            return Reject(fault, kind.unexpected, SymbolCode(element[i]), SymbolChar(element[i]));
    if (TooLong(kind, element))
        return Reject(fault, kind.tooLarge);
    switch (kind.convert(element, bits)) {
    case Conversion::kDone: return true;
    case Conversion::kIncomplete: return Reject(fault, kind.incomplete);
    case Conversion::kTooLarge: return Reject(fault, kind.tooLarge);
    }
    return false;
}

// One pass over a value whose elements are all plain (blanks, the marker, blanks, characters
// of the kind's set, blanks, a comma): the usual case. Whatever else it meets answers false, and
// the ordered checks of ParseNumber then find the fault to report; when it succeeds, they would
// have accepted the same elements with the same numbers.
// The converter is a template argument so that it is inlined into the loop over elements.
template <Converter convert>
bool ParsePlainNumbers(const NumericKind& kind, Slice value, uint32_t* words, size_t* count)
{
    const char* text = value.text;
    size_t length = value.length;
    size_t i = 0;
    size_t parsed = 0;
    for (;;) {
        while (i < length && IsBlank(text[i]))
            ++i;
        if (kind.marker != '\0') {
            if (i == length || text[i] != kind.marker)
                return false;
            ++i;
            while (i < length && IsBlank(text[i]))
                ++i;
        }
        size_t begin = i;
        while (i < length && (kCharSets.sets[static_cast<unsigned char>(text[i])] & kind.allowed))
            ++i;
        size_t end = i;
        while (i < length && IsBlank(text[i]))
            ++i;
        if (i < length && text[i] != ',')
            return false;
        Slice element{text + begin, end - begin};
        if (end == begin || TooLong(kind, element) || convert(element, &words[parsed]) != Conversion::kDone)
            return false;
        ++parsed;
        if (i == length)
            break;
        ++i;
    }
    *count = parsed;
    return true;
}

bool ParseCharacter(Slice element, char* character, ElementFault* fault)
{
    if (element.length != 2 && element.length != 3)
        return Reject(fault, L"Errornous or incomplete character!");
    char close = element.length == 3 ? element[2] : '\0';
    if (element[0] != '\'' || close != '\'')
        return Reject(fault, L"Errornous character open/close pair <'%hc'><'%hc'>!", SymbolChar(element[0]),
                      SymbolChar(close));
    *character = element[1];
    return true;
}

// The words the writer writes for booleans, by element value: 0 is "true".
constexpr const char* kBooleanWords[] = {"true", "false"};

// The length of the boolean word `text` begins with, followed by nothing, a blank or a comma;
// its element in `*element`. 0 when it begins with none.
size_t BooleanWordAt(Slice text, uint32_t* element)
{
    for (uint32_t value = 0; value < 2; ++value) {
        size_t length = std::strlen(kBooleanWords[value]);
        if (text.length >= length && std::memcmp(text.text, kBooleanWords[value], length) == 0 &&
            (text.length == length || text[length] == ',' || IsBlank(text[length]))) {
            *element = value;
            return length;
        }
    }
    return 0;
}

bool ParseBoolean(Slice element, uint32_t* word, ElementFault* fault)
{
    if (element.length == 0 || BooleanWordAt(element, word) != element.length)
        return Reject(fault, L"Invalid or incomplete boolean value!");
    return true;
}

} // namespace

bool BeginsWithBoolean(Slice value)
{
    uint32_t element;
    return BooleanWordAt(value, &element) != 0;
}

const wchar_t* StoreOperationName(ValueKind kind)
{
    static const wchar_t* const kNames[] = {
        L"INISourceStoreValues()",          L"INISourceStoreDecimalValues()",  L"INISourceStoreHexadecimalValues()",
        L"INISourceStoreBinaryValues()",    L"INISourceStoreCharacterValues()", L"INISourceStoreStringValues()",
        L"INISourceStoreRealValues()",      L"INISourceStoreBooleanValues()",
    };
    static_assert(sizeof kNames / sizeof kNames[0] == kKindBoolean + 1, "one name per kind");
    return (kind >= kKindDecimal && kind <= kKindBoolean) ? kNames[kind] : kNames[0];
}

bool ParseElements(ValueKind kind, Slice value, ElementBuffer& buffer, ParsedValue* parsed, ElementFault* fault)
{
    if (kind == kKindString) {
        // Everything between the first and the last character, quotes and all.
        parsed->type = 5;
        parsed->count = static_cast<int>(value.length - 2);
        parsed->data = value.text + 1;
        parsed->dataBytes = value.length - 2;
        return true;
    }
    const NumericKind* numeric = NumericKindOf(kind);
    size_t count = 0;
    size_t start = 0;
    bool plain = numeric && numeric->parsePlain(*numeric, value, buffer.words, &count);
    // Otherwise the ordered checks, element by element, up to the first faulty one.
    for (bool more = !plain; more;) {
        size_t stop = start;
        while (stop < value.length && value[stop] != ',')
            ++stop;
        bool last = stop == value.length;
        Slice element{value.text + start, stop - start};
        StripBlanks(element);
        bool good = numeric                ? ParseNumber(*numeric, element, &buffer.words[count], fault)
                    : kind == kKindBoolean ? ParseBoolean(element, &buffer.words[count], fault)
                                           : ParseCharacter(element, &buffer.chars[count], fault);
        if (!good)
            return false;
        ++count;
        more = !last;
        start = stop + 1;
    }
    parsed->count = static_cast<int>(count);
    if (numeric || kind == kKindBoolean) {
        parsed->type = numeric ? numeric->type : 4;
        parsed->data = buffer.words;
        parsed->dataBytes = count * 4;
    } else {
        parsed->type = 2;
        parsed->data = buffer.chars;
        parsed->dataBytes = count;
    }
    return true;
}

} // namespace ini
