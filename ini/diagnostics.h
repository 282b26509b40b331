// diagnostics.h -- the INI engine's diagnostic stream and the forms of its messages.
// Every message is one formatted wide-character write that begins with a line feed.
#pragma once

#include <cstdio>

namespace ini {

// Process-wide, shared by every CINIFile; each construction of a CINIFile sets it again.
void SetDiagnosticStream(FILE* stream);

// "\nFailure : <operation> > <reason>"; answers 0, the failure result of every operation, so
// that a failure is reported and returned in one statement.
int Fail(const wchar_t* operation, const wchar_t* reasonFormat, ...);

// "\nError : Line <%3.4i> - <reason>"
void LineError(int line, const wchar_t* reasonFormat, ...);

// A message with a form of its own (summaries, notices, report lines).
void Notice(const wchar_t* format, ...);

} // namespace ini
