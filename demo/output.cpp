// output.cpp -- the demo's output: wide text written to standard output as UTF-8.
#include "demo.h"

#include <windows.h>

#include <cstdio>

namespace demo {

// Formats wide text and writes it to stdout as UTF-8, flushed on each call; a separate helper
// finds the executable's folder.
void Print(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    // This call only measures: a lone é needs 2 bytes. The length leaves out the terminator.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), utf8.data(), bytes, nullptr, nullptr);
    fwrite(utf8.data(), 1, utf8.size(), stdout);
    fflush(stdout);
}


std::wstring HomeFolder()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    // C:\demo\a.exe gives C:\demo, with no trailing backslash.
    return full.substr(0, full.rfind(L'\\'));
}

} // namespace demo
