// diagnostic_capture.cpp -- the tools' capture of the INI engine's messages, counted by kind.
#include "ini/diagnostic_capture.h"

namespace ini {

DiagnosticCapture::DiagnosticCapture() : m_previous(SetDiagnosticSink(DiagnosticSink{&DiagnosticCapture::Take, this})) {}

// Nested captures must end in reverse order of creation, since whatever sink was found at
// construction is put back unchecked.
DiagnosticCapture::~DiagnosticCapture() { SetDiagnosticSink(m_previous); }

void DiagnosticCapture::Take(void* context, const Message& message)
{
    auto* capture = static_cast<DiagnosticCapture*>(context);
    const std::wstring& text = message.text;
    // Only one leading line feed is dropped: "\nFailure : x" is kept from index 1, and an empty
    // text from 0.
    size_t start = !text.empty() && text[0] == L'\n' ? 1 : 0;
    capture->m_messages.Add(CString(text.c_str() + start, static_cast<int>(text.size() - start)));
    switch (message.kind) {
    case MessageKind::kFailure:
        // The old count is compared, so only the first failure sets the reason.
        if (capture->m_failures++ == 0)
            capture->m_firstFailureReason = CString(message.reason.c_str(), static_cast<int>(message.reason.size()));
        break;
    case MessageKind::kLineError:
        ++capture->m_lineErrors;
        break;
    case MessageKind::kLoadSummary:
        // Assigned, not added: a later load's summary replaces these counts.
        capture->m_summaryErrors = message.errors;
        capture->m_summaryWarnings = message.warnings;
        break;
    case MessageKind::kNotice:
        break;
    }
}

} // namespace ini
