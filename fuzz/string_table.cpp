// string_table.cpp -- fuzz target: the string-table parse on any bytes, taken as the resource
// loader takes them (UTF-16 little-endian units, a last odd byte dropped, the byte-order mark
// kept). The table must agree with a plain model of the format, entry for entry.
#include "support/memory_stream.h"

#include "language/table_parse.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

namespace {

// The format as the table describes it, on whole strings: lines end at CR, LF or NUL; an entry
// is digits, "=", a text that is not empty; the id is at most 99999; a line that begins with "="
// and ends with one (white space after it aside) is a divider, no entry; in the text
// backslash-t becomes a TAB, then backslash-n a line feed, then white space goes from both ends.
std::map<int, std::wstring> Model(const std::vector<wchar_t>& units)
{
    auto replace = [](std::wstring text, const std::wstring& from, const std::wstring& to) {
        for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    std::map<int, std::wstring> entries;
    std::wstring line;
    for (size_t i = 0; i <= units.size(); ++i) {
        wchar_t c = i < units.size() ? units[i] : L'\0';
        if (c != L'\r' && c != L'\n' && c != L'\0') {
            line += c;
            continue;
        }
        size_t equals = line.find(L'=');
        bool digits = equals != std::wstring::npos && line.find_first_not_of(L"0123456789") == equals;
        long id = 0;
        for (size_t k = 0; digits && k < equals; ++k)
            id = std::min(id * 10 + (line[k] - L'0'), 1000000L);     // far enough above the limit
        size_t end = line.size();
        while (end > 0 && std::iswspace(line[end - 1]))
            --end;
        bool divider = equals == 0 && end > 1 && line[end - 1] == L'=';
        if (digits && id <= 99999 && equals + 1 < line.size() && !divider) {
            std::wstring text = replace(replace(line.substr(equals + 1), L"\\t", L"\t"), L"\\n", L"\n");
            size_t first = 0, last = text.size();
            while (first < last && std::iswspace(text[first]))
                ++first;
            while (last > first && std::iswspace(text[last - 1]))
                --last;
            entries[static_cast<int>(id)] = text.substr(first, last - first);
        }
        line.clear();
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<wchar_t> units(size / 2);
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));

    CStringArray table;
    int loaded = loomkit::detail::ParseTableText(units.data(), static_cast<int>(units.size()), table);
    FUZZ_CHECK((loaded != 0) == (table.GetSize() > 0), "the answer disagrees with the table");

    std::map<int, std::wstring> expected = Model(units);
    int size_expected = expected.empty() ? 0 : expected.rbegin()->first + 1;
    FUZZ_CHECK(table.GetSize() == size_expected, "table of %d entries, %d expected", static_cast<int>(table.GetSize()),
               size_expected);
    for (int id = 0; id < table.GetSize(); ++id) {
        auto it = expected.find(id);
        std::wstring want = it != expected.end() ? it->second : std::wstring();
        FUZZ_CHECK(want == table[id].GetString(), "entry %d differs from the format's", id);
    }
    return 0;
}
