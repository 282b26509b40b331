// diagnostics.h -- the INI engine's diagnostic stream and the forms of its messages.
// Every message is one formatted wide-character write that begins with a line feed.
#pragma once

#include <cstdio>
#include <string>

namespace ini {

// Process-wide, shared by every CINIFile; each construction of a CINIFile sets it again.
void SetDiagnosticStream(FILE* stream);

// "\nFailure : <operation> > <reason>"; answers 0, the failure result of every operation, so
// that a failure is reported and returned in one statement.
int Fail(const wchar_t* operation, const wchar_t* reasonFormat, ...);

// "\nError : Line <%3.4i> - <reason>"
void LineError(int line, const wchar_t* reasonFormat, ...);

// The end of a text load: "\nLoaded INI file - Errors <%3.4i> Warnings <%3.4i>."
void LoadSummary(int errors, int warnings);

// The end of a binary load: "\nBinary INI file loaded."
void BinaryLoaded();

// A message with a form of its own (the lines of Report).
void Notice(const wchar_t* format, ...);

// What a message is, for a sink that counts them.
enum class MessageKind { kFailure, kLineError, kLoadSummary, kNotice };

struct Message {
    MessageKind kind;
    const std::wstring& text;       // as the stream would get it, the leading line feed included
    const std::wstring& reason;     // a failure's reason, else empty
    int errors;                     // a load summary's counts, else 0
    int warnings;
};

// While a sink is set, messages go to it instead of the stream: the seam through which the
// library's own tools take them (ini/diagnostic_capture.h). Process-wide like the stream.
struct DiagnosticSink {
    void (*take)(void* context, const Message& message);
    void* context;
};
// Sets the sink (one with no `take` sends messages to the stream again); answers the one before.
DiagnosticSink SetDiagnosticSink(DiagnosticSink sink);

} // namespace ini
