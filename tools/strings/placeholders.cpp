// placeholders.cpp -- reading printf placeholders as the C runtime's wide printf reads them:
// "%", flags, width, precision, a size prefix and a conversion.
#include "placeholders.h"

#include <cwchar>

namespace strings_tool {

namespace {

// The conversions and the kind of argument each takes.
struct Conversion {
    wchar_t letter;
    const wchar_t* argument;
};
constexpr Conversion kConversions[] = {
    {L'd', L"int"}, {L'i', L"int"}, {L'o', L"int"}, {L'u', L"int"}, {L'x', L"int"}, {L'X', L"int"},
    {L'e', L"real"}, {L'E', L"real"}, {L'f', L"real"}, {L'F', L"real"}, {L'g', L"real"}, {L'G', L"real"},
    {L'a', L"real"}, {L'A', L"real"},
    {L'c', L"character"}, {L'C', L"narrow character"},
    {L's', L"string"}, {L'S', L"narrow string"}, {L'Z', L"counted string"},
    {L'p', L"pointer"}, {L'n', L"count pointer"},
};

// Size prefixes, longest first so that "ll" and "I64" win over "l" and "I".
constexpr const wchar_t* kSizePrefixes[] = {L"I64", L"I32", L"hh", L"ll", L"h", L"l", L"L", L"I", L"w", L"j", L"z", L"t"};

const wchar_t* ArgumentOf(wchar_t letter)
{
    for (const Conversion& conversion : kConversions) {
        if (conversion.letter == letter)
            return conversion.argument;
    }
    return nullptr;
}

bool IsFlag(wchar_t ch) { return ch == L'-' || ch == L'+' || ch == L' ' || ch == L'#' || ch == L'0'; }

// Width or precision: digits, or "*", which takes an int argument of its own.
int SkipCount(const wchar_t* text, int i, int length, int& stars)
{
    if (i < length && text[i] == L'*') {
        ++stars;
        return i + 1;
    }
    while (i < length && text[i] >= L'0' && text[i] <= L'9')
        ++i;
    return i;
}

} // namespace

std::vector<Placeholder> FindPlaceholders(const CString& text)
{
    std::vector<Placeholder> found;
    const wchar_t* chars = text.GetString();
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        if (chars[i] != L'%')
            continue;
        int start = i++;
        Placeholder placeholder;
        if (i < length && chars[i] == L'%') {
            placeholder.written = L"%%";
            placeholder.argument = L"literal %";
            found.push_back(placeholder);
            continue;
        }
        int stars = 0;
        while (i < length && IsFlag(chars[i]))
            ++i;
        i = SkipCount(chars, i, length, stars);
        if (i < length && chars[i] == L'.')
            i = SkipCount(chars, i + 1, length, stars);
        std::wstring size;
        for (const wchar_t* prefix : kSizePrefixes) {
            size_t prefixLength = wcslen(prefix);
            if (wcsncmp(chars + i, prefix, prefixLength) == 0) {     // the text ends in a zero
                size = prefix;
                i += static_cast<int>(prefixLength);
                break;
            }
        }
        const wchar_t* argument = i < length ? ArgumentOf(chars[i]) : nullptr;
        if (argument == nullptr) {
            // printf prints what it cannot read as it stands; the next character is text again.
            placeholder.written.assign(chars + start, static_cast<size_t>((i < length ? i + 1 : length) - start));
            placeholder.argument = L"malformed";
            i = start;
        } else {
            placeholder.written.assign(chars + start, static_cast<size_t>(i + 1 - start));
            for (int s = 0; s < stars; ++s)
                placeholder.argument += L"int width, ";
            placeholder.argument += size.empty() ? std::wstring(argument) : size + L" " + argument;
        }
        found.push_back(placeholder);
    }
    return found;
}

std::wstring ListPlaceholders(const std::vector<Placeholder>& placeholders)
{
    if (placeholders.empty())
        return L"none";
    std::wstring list;
    for (const Placeholder& placeholder : placeholders)
        list += (list.empty() ? L"" : L", ") + placeholder.written;
    return list;
}

} // namespace strings_tool
