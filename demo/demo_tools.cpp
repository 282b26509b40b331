// demo_tools.cpp -- the console tools on the demo's own data: loomkit-strings over the DLL's
// embedded tables, loomkit-ini over the settings files the INI section wrote.
#include "demo.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace demo {

namespace {

// The tools sit beside the demo once installed, and in the build tree's tools folder.
std::wstring FindTool(const std::wstring& name)
{
    std::wstring home = HomeFolder();
    for (const std::wstring& folder : {home, home + L"\\..\\tools"}) {
        std::wstring path = folder + L"\\" + name + L".exe";
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return path;
    }
    return std::wstring();
}

// Runs a tool with the demo's own output streams, so that its lines appear in place.
void Run(const std::wstring& tool, const std::wstring& arguments)
{
    Print(L"$ %s %s\n", tool.c_str(), arguments.c_str());
    std::wstring exe = FindTool(tool);
    if (exe.empty()) {
        Print(L"(%s is not built)\n\n", tool.c_str());
        return;
    }
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_OUTPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    fflush(stdout);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, HomeFolder().c_str(),
                        &startup, &process)) {
        Print(L"(could not start %s)\n\n", exe.c_str());
        return;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    Print(L"(exit status %lu)\n\n", status);
}

void RunTools(const Options&)
{
    Print(L"loomkit-strings reads the tables as the library does and compares each with English:\n\n");
    Run(L"loomkit-strings", L"stats");
    Run(L"loomkit-strings", L"check --strict");
    Print(L"loomkit-ini uses the library's own engine on the files of the INI section above:\n\n");
    Run(L"loomkit-ini", L"check machine.ini");
    Run(L"loomkit-ini", L"convert machine.ini machine_copy.inb");
    Run(L"loomkit-ini", L"convert machine.inb machine.INB");
    Run(L"loomkit-ini", L"convert machine.inb machine_from_binary.ini");
    Run(L"loomkit-ini", L"dump machine.inb");
    Run(L"loomkit-ini", L"get machine.inb Design Title");
}

} // namespace

const Section kToolsSection(45, L"Console tools", RunTools);

} // namespace demo
