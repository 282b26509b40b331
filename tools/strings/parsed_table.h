// parsed_table.h -- a string table read line by line with the library's own line reader and
// entry parser, keeping for every line its number in the file and what the library makes of it.
#pragma once

#include "table_source.h"

#include "language/table_line.h"

#include <framework/cstring.h>

#include <vector>

namespace strings_tool {

using loomkit::detail::TableLine;

struct LineRecord {
    int number = 0;             // 1-based, as an editor counts lines
    TableLine verdict = TableLine::NoEquals;
    int id = -1;                // the key's value once it is all digits, else -1
    CString raw;                // the line as it stands in the table
    CString text;               // an entry's text as the library stores it
};

struct ParsedTable {
    std::wstring label;
    bool byteOrderMark = false;
    std::vector<LineRecord> lines;      // the non-empty lines, in file order
    std::vector<int> winner;            // by id: index into lines of the entry the library keeps, -1

    // The stored entry of an id, or none.
    const LineRecord* Entry(int id) const
    {
        return id >= 0 && id < static_cast<int>(winner.size()) && winner[id] >= 0 ? &lines[winner[id]] : nullptr;
    }
    // The id has a text: an entry whose stored text is not empty.
    bool HasText(int id) const
    {
        const LineRecord* entry = Entry(id);
        return entry && !entry->text.IsEmpty();
    }
};

ParsedTable ParseTable(const TableSource& source);

} // namespace strings_tool
