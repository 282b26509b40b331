// console.h -- the tools' output: wide text written to standard output or standard error as
// UTF-8, whether the stream is a console, a pipe or a file.
#pragma once

#include <string>

namespace tools {

// Puts both streams in binary mode, so that a line ends with a line feed alone on every
// stream, and a console into UTF-8. Called first by every tool's main.
void InitConsole();

void Out(const std::wstring& text);
void Err(const std::wstring& text);

// "<tool>: <message>\n" on standard error: the one-line form of every failure.
void Complain(const wchar_t* tool, const std::wstring& message);

// A number as text, for messages built by concatenation (outside text never goes into a format).
std::wstring Num(long long value);

} // namespace tools
