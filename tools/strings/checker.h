// checker.h -- checking one string table on its own and against the English table.
#pragma once

#include "findings.h"
#include "parsed_table.h"

namespace strings_tool {

// `english` is the table the library falls back to; null when `table` is the English one
// itself, which is then checked on its own only.
TableReport CheckTable(const ParsedTable& table, const ParsedTable* english);

} // namespace strings_tool
