// table_parse.cpp -- cutting a string table's text into lines and storing its entries.
#include "language/table_parse.h"

#include "language/table_line.h"

#include <vector>

namespace loomkit::detail {

// One pass over each line: the key read where it stands, the text written once into its place
// in the table (no line is copied out first). The table's strings are written over where they
// can be, their buffers kept, and the ids this text leaves out are emptied afterwards: a reload
// costs neither freeing the old texts nor allocating the new ones.
int ParseTableText(const wchar_t* chars, int size, CStringArray& table)
{
    std::vector<bool> stored(static_cast<size_t>(table.GetSize()), false);
    int highest = -1;
    for (int position = 0; position < size; ++position) {
        while (position < size && EndsLine(chars[position]))
            ++position;
        int start = position;
        while (position < size && !EndsLine(chars[position]))
            ++position;
        int id = 0, textStart = 0;
        if (position == start || ReadTableKey(chars + start, position - start, id, textStart) != TableLine::Entry)
            continue;
        if (id >= table.GetSize()) {
            table.SetSize(id + 1);
            stored.resize(static_cast<size_t>(id) + 1, false);
        }
        StoreEntryText(chars + start + textStart, position - start - textStart, table.ElementAt(id));
        stored[static_cast<size_t>(id)] = true;
        highest = id > highest ? id : highest;
    }
    table.SetSize(highest + 1);
    for (int id = 0; id <= highest; ++id)
        if (!stored[static_cast<size_t>(id)])
            table.ElementAt(id).Empty();
    return table.GetSize() > 0;
}

} // namespace loomkit::detail
