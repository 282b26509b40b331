// diagnostics.cpp -- formats each INI engine message whole and writes it, with its length, in
// one locked write.
#include "ini/diagnostics.h"

#include <cstdarg>
#include <cwchar>
#include <string>

namespace ini {

namespace {

FILE* g_stream = stderr;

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

// The message is formatted whole first, so that it goes out in one write and never as a format
// (names may hold '%'), and it is written with its length: fputws would stop at a zero inside
// it. The one zero a message can hold is the symbol shown for an empty element ("x=$f,"); it
// goes out as "\0", which no reader of the log takes for the end of the text.
void Write(std::wstring message)
{
    for (size_t at = message.find(L'\0'); at != std::wstring::npos; at = message.find(L'\0', at + 2))
        message.replace(at, 1, L"\\0");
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

int Fail(const wchar_t* operation, const wchar_t* reasonFormat, ...)
{
    va_list args;
    va_start(args, reasonFormat);
    std::wstring reason = FormatV(reasonFormat, args);
    va_end(args);
    Write(L"\nFailure : " + std::wstring(operation) + L" > " + reason);
    return 0;
}

void LineError(int line, const wchar_t* reasonFormat, ...)
{
    wchar_t prefix[48];
    _snwprintf(prefix, sizeof prefix / sizeof prefix[0], L"\nError : Line <%3.4i> - ", line);
    va_list args;
    va_start(args, reasonFormat);
    std::wstring reason = FormatV(reasonFormat, args);
    va_end(args);
    Write(prefix + reason);
}

void Notice(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring text = FormatV(format, args);
    va_end(args);
    Write(text);
}

} // namespace ini
