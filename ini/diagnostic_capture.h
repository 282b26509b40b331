// diagnostic_capture.h -- the seam through which the library's own tools take the INI engine's
// messages: while a capture lives, the messages go to it instead of the diagnostic stream,
// counted by kind, so that a tool never reads the stream back nor matches its English texts.
// Exported for the tools only; hosts read the stream (loomkit/ini.h).
#pragma once

#include "ini/diagnostics.h"
#include "loomkit/export.h"

#include <framework/collections.h>
#include <framework/cstring.h>

namespace ini {

class LOOMKIT_API DiagnosticCapture {
public:
    DiagnosticCapture();    // takes the messages from now on (an inner capture takes them from
    ~DiagnosticCapture();   // an outer one while it lives); the one before takes them again
    DiagnosticCapture(const DiagnosticCapture&) = delete;
    DiagnosticCapture& operator=(const DiagnosticCapture&) = delete;

    // Every message taken, in order, each without its leading line feed.
    const CStringArray& Messages() const { return m_messages; }
    int Failures() const { return m_failures; }         // "Failure : ..." messages
    int LineErrors() const { return m_lineErrors; }     // "Error : Line ..." messages
    // The counts of the last text load's summary: the reader's own error and warning counts.
    int SummaryErrors() const { return m_summaryErrors; }
    int SummaryWarnings() const { return m_summaryWarnings; }
    // The reason of the first failure taken ("Binary INI file contains invalid data! ..."), or
    // empty.
    const CString& FirstFailureReason() const { return m_firstFailureReason; }

private:
    static void Take(void* context, const Message& message);

    DiagnosticSink m_previous;  // put back by the destructor
    CStringArray m_messages;
    int m_failures = 0;
    int m_lineErrors = 0;
    int m_summaryErrors = 0;
    int m_summaryWarnings = 0;
    CString m_firstFailureReason;
};

} // namespace ini
