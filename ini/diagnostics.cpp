// diagnostics.cpp -- formats each INI engine message whole and writes it, with its length, in
// one locked write (or hands it to the sink that takes them instead). The forms of the
// messages are kept here, each once.
#include "ini/diagnostics.h"

#include <cstdarg>
#include <cwchar>

namespace ini {

namespace {

// The forms of the engine's messages; the reasons stand beside the operations that give them.
constexpr wchar_t kFailureStart[] = L"\nFailure : ";
constexpr wchar_t kFailureSeparator[] = L" > ";
constexpr wchar_t kLineErrorStart[] = L"\nError : Line <%3.4i> - ";
constexpr wchar_t kLoadSummaryForm[] = L"\nLoaded INI file - Errors <%3.4i> Warnings <%3.4i>.";
constexpr wchar_t kBinaryLoadedText[] = L"\nBinary INI file loaded.";

FILE* g_stream = stderr;
DiagnosticSink g_sink = {nullptr, nullptr};

std::wstring FormatV(const wchar_t* format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    int length = _vscwprintf(format, measure);
    va_end(measure);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    _vsnwprintf(&text[0], text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::wstring Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring text = FormatV(format, args);
    va_end(args);
    return text;
}

// The message is formatted whole first, so that it goes out in one write and never as a format
// (names may hold '%'), and it is written with its length: fputws would stop at a zero inside
// it. The one zero a message can hold is the symbol shown for an empty element ("x=$f,"); it
// goes out as "\0", which no reader of the log takes for the end of the text.
void Write(MessageKind kind, std::wstring message, const std::wstring& reason = std::wstring(), int errors = 0,
           int warnings = 0)
{
    for (size_t at = message.find(L'\0'); at != std::wstring::npos; at = message.find(L'\0', at + 2))
        message.replace(at, 1, L"\\0");
    if (g_sink.take != nullptr) {
        g_sink.take(g_sink.context, Message{kind, message, reason, errors, warnings});
        return;
    }
    _lock_file(g_stream);
    for (wchar_t c : message)
        if (std::fputwc(c, g_stream) == WEOF)
            break;
    _unlock_file(g_stream);
}

} // namespace

void SetDiagnosticStream(FILE* stream)
{
    g_stream = stream;
}

DiagnosticSink SetDiagnosticSink(DiagnosticSink sink)
{
    DiagnosticSink before = g_sink;
    g_sink = sink;
    return before;
}

int Fail(const wchar_t* operation, const wchar_t* reasonFormat, ...)
{
    va_list args;
    va_start(args, reasonFormat);
    std::wstring reason = FormatV(reasonFormat, args);
    va_end(args);
    Write(MessageKind::kFailure, kFailureStart + std::wstring(operation) + kFailureSeparator + reason, reason);
    return 0;
}

void LineError(int line, const wchar_t* reasonFormat, ...)
{
    va_list args;
    va_start(args, reasonFormat);
    std::wstring reason = FormatV(reasonFormat, args);
    va_end(args);
    Write(MessageKind::kLineError, Format(kLineErrorStart, line) + reason);
}

void LoadSummary(int errors, int warnings)
{
    Write(MessageKind::kLoadSummary, Format(kLoadSummaryForm, errors, warnings), std::wstring(), errors, warnings);
}

void BinaryLoaded()
{
    Write(MessageKind::kNotice, kBinaryLoadedText);
}

void Notice(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring text = FormatV(format, args);
    va_end(args);
    Write(MessageKind::kNotice, text);
}

} // namespace ini
