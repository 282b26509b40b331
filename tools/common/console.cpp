// console.cpp -- UTF-8 output of wide text to the standard streams.
#include "common/console.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace tools {

namespace {

void Write(FILE* stream, const std::wstring& text)
{
    if (text.empty())
        return;
    int length = static_cast<int>(text.size());
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    fwrite(utf8.data(), 1, utf8.size(), stream);
}

} // namespace

void InitConsole()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);    // fails harmlessly without a console
}

void Out(const std::wstring& text) { Write(stdout, text); }

void Err(const std::wstring& text)
{
    fflush(stdout);     // keeps the two streams in order when both go to one terminal
    Write(stderr, text);
    fflush(stderr);
}

void Complain(const wchar_t* tool, const std::wstring& message)
{
    Err(std::wstring(tool) + L": " + message + L"\n");
}

std::wstring Num(long long value) { return std::to_wstring(value); }

} // namespace tools
