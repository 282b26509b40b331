// table_parse.cpp -- cutting a string table's text into lines and storing its entries.
#include "language/table_parse.h"

#include "language/table_line.h"

namespace loomkit::detail {

namespace {

// Splits table text at CR, LF or NUL and stores each accepted entry at its id, with both functions
// advancing one shared position.
bool EndsLine(wchar_t ch) noexcept { return ch == L'\r' || ch == L'\n' || ch == L'\0'; }

} // namespace

int ReadTableLine(const wchar_t* chars, int size, int& position, CString& line)
{
    while (position < size && EndsLine(chars[position]))
        ++position;
    int start = position;
    while (position < size && !EndsLine(chars[position]))
        ++position;
    line = CString(chars + start, position - start);
    return line.IsEmpty() ? 0 : 1;
}

int ParseTableText(const wchar_t* chars, int size, CStringArray& table)
{
    CString line;
    // The increment steps over the character that ended the line.
    for (int position = 0; position < size; ++position) {
        int id = 0;
        if (ReadTableLine(chars, size, position, line) && ParseTableLine(line, id) == TableLine::Entry)
            table.SetAtGrow(id, line);
    }
    // Growing fills gaps with empty strings: a lone entry with id 5 gives size 6.
    return table.GetSize() > 0;
}

} // namespace loomkit::detail
