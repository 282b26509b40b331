// tool_runner.cpp -- starting a tool with its standard streams in files, waiting for its end.
#include "tool_runner.h"

#include "test_files.h"

#include <windows.h>

namespace tools_test {

namespace {

// The quoting rules of CommandLineToArgvW: backslashes double only before a quote.
std::wstring Quoted(const std::wstring& arg)
{
    // An empty argument has to be quoted too, or it would vanish from the command line. Text
    // without a space, tab or quote passes unchanged, its backslashes included.
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t ch : arg) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        // The held-back backslashes are written once the next character is known. One backslash
        // before a quote becomes 1 * 2 + 1 = 3, the last of which escapes the quote; before a
        // letter it stays one.
        quoted.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += ch;
    }
    // Trailing backslashes stand before the closing quote, so they are doubled; left single, the
    // last would escape that quote and run into the next argument.
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE InheritableFile(const std::wstring& path)
{
    // TRUE marks the handle as inheritable; without it the child process could not write to the
    // file.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
}

} // namespace

ToolRun RunTool(const std::wstring& tool, const std::vector<std::wstring>& args)
{
    testing_support::TempDir folder;
    std::wstring exe = testing_support::ExeFolder() + L"\\..\\..\\tools\\" + tool;
    std::wstring commandLine = Quoted(exe);
    for (const std::wstring& arg : args)
        commandLine += L" " + Quoted(arg);
    HANDLE out = InheritableFile(folder / L"out.txt");
    HANDLE err = InheritableFile(folder / L"err.txt");
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process = {};
    ToolRun run;
    if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        run.status = static_cast<int>(status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        run.err = "the tool did not start: error " + std::to_string(GetLastError()) + "\n";
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = testing_support::ReadBytes(folder / L"out.txt");
    run.err += testing_support::ReadBytes(folder / L"err.txt");
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line end adds no empty line, while an empty line in the middle is kept: "a\n\nb\n"
    // gives "a", "" and "b". Empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Utf8(const std::wstring& text)
{
    // The first call only measures. The explicit length keeps a terminator out of the count, and
    // an empty text yields 0 bytes and so an empty string.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

} // namespace tools_test
