// parsed_table.cpp -- splitting a table into numbered lines with CLanguage's own ReadString and
// the entry parser the loader uses.
#include "parsed_table.h"

#include <loomkit/language.h>

namespace strings_tool {

namespace {

// CLanguage's line reader is a protected member, open to derived classes.
class LineReader : public CLanguage {
public:
    LineReader() : CLanguage(L"") {}
    using CLanguage::ReadString;
};

// Line breaks in chars[from, to): CR LF, a lone LF and a lone CR each end one line.
int CountBreaks(const wchar_t* chars, int from, int to, int size)
{
    int breaks = 0;
    for (int i = from; i < to; ++i) {
        if (chars[i] == L'\n' || (chars[i] == L'\r' && (i + 1 >= size || chars[i + 1] != L'\n')))
            ++breaks;
    }
    return breaks;
}

} // namespace

ParsedTable ParseTable(TableSource& source)
{
    ParsedTable table;
    table.label = source.label;
    table.byteOrderMark = source.byteOrderMark;
    LineReader reader;
    CArray<wchar_t, wchar_t>& chars = source.chars;
    const int size = static_cast<int>(chars.GetSize());
    int number = 1, counted = 0;
    CString line;
    // The loader's own loop: read a line, then step past the character that ended it.
    for (int position = 0; position < size; ++position) {
        if (!reader.ReadString(chars, position, line))
            continue;
        int start = position - line.GetLength();
        number += CountBreaks(chars.GetData(), counted, start, size);
        counted = position;
        LineRecord record;
        record.number = number;
        record.raw = line;
        record.verdict = loomkit::detail::ParseTableLine(line, record.id);
        if (record.verdict == TableLine::Entry) {
            record.text = line;
            if (record.id >= static_cast<int>(table.winner.size()))
                table.winner.resize(static_cast<size_t>(record.id) + 1, -1);
            table.winner[record.id] = static_cast<int>(table.lines.size());
        }
        table.lines.push_back(record);
    }
    return table;
}

} // namespace strings_tool
