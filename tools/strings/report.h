// report.h -- printing a run's findings and coverage, as plain text or as JSON.
#pragma once

#include "findings.h"
#include "parsed_table.h"

namespace strings_tool {

struct OutputOptions {
    bool json = false;
    bool list = false;      // name every missing id (with its English text)
};

// `english` gives the English texts of missing ids for --list.
void PrintCheck(const RunReport& run, const ParsedTable& english, const OutputOptions& options);
void PrintStats(const RunReport& run, const OutputOptions& options);

} // namespace strings_tool
