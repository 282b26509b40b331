// engine_messages.cpp -- a capture of the engine's messages turned into the tool's report.
#include "engine_messages.h"

namespace ini_tool {

LoadReport ReportOf(const ini::DiagnosticCapture& capture)
{
    LoadReport report;
    const CStringArray& messages = capture.Messages();
    for (INT_PTR i = 0; i < messages.GetSize(); ++i)
        report.messages.emplace_back(messages[i].GetString(), static_cast<size_t>(messages[i].GetLength()));
    report.errors = capture.SummaryErrors();
    report.failures = capture.Failures();
    report.firstFailureReason = capture.FirstFailureReason().GetString();
    return report;
}

} // namespace ini_tool
