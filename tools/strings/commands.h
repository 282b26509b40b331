// commands.h -- loomkit-strings' commands: "check" and "stats" over the DLL's five tables or
// over given table files, each compared with the English table.
#pragma once

#include "findings.h"
#include "parsed_table.h"

#include <string>
#include <vector>

namespace strings_tool {

struct TableSelection {
    std::vector<std::wstring> files;    // none: the DLL's five embedded tables
    std::wstring englishFile;           // the English table to compare with; none: the DLL's
};

// Reads, parses and checks the selected tables; `english` receives the English table used.
RunReport CheckTables(const TableSelection& selection, ParsedTable& english);

// The whole tool: arguments after the program name; answers the exit status.
int RunStringsTool(const std::vector<std::wstring>& args);

} // namespace strings_tool
