// parsed_table.cpp -- splitting a table into numbered lines with the library's own line reader
// and entry parser (language/table_line.h, which CLanguage::ReadString and the loader use).
#include "parsed_table.h"

namespace strings_tool {

namespace {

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

ParsedTable ParseTable(const TableSource& source)
{
    ParsedTable table;
    table.label = source.label;
    table.byteOrderMark = source.byteOrderMark;
    const CArray<wchar_t, wchar_t>& chars = source.chars;
    const int size = static_cast<int>(chars.GetSize());
    int number = 1, counted = 0;
    CString line;
    // The loader's own loop: read a line, then step past the character that ended it.
    for (int position = 0; position < size; ++position) {
        if (!loomkit::detail::ReadTableLine(chars.GetData(), size, position, line))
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
