// engine_messages.h -- what the INI engine said during a call, taken through the library's
// diagnostic capture, so that the tool can show it, count it and keep it apart from its own
// output.
#pragma once

#include "ini/diagnostic_capture.h"

#include <string>
#include <vector>

namespace ini_tool {

// What a load (or a save) reported: the text reader's own error count (from its summary), and
// the failures it did not count (a last line without a line end, a value before any section...).
struct LoadReport {
    std::vector<std::wstring> messages;     // each without its leading line feed
    int errors = 0;
    int failures = 0;
    std::wstring firstFailureReason;        // "Binary INI file contains invalid data! ..."
};
LoadReport ReportOf(const ini::DiagnosticCapture& capture);

} // namespace ini_tool
