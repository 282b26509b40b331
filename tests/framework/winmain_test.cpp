// winmain_test.cpp -- AfxWinMain as a GUI host's entry point: InitInstance, the loop until
// WM_QUIT, ExitInstance, and the exit code, seen from outside in winmain_host.exe.
#include "test_files.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace {

// Runs winmain_host.exe (beside this test) with the command line; answers its exit code.
DWORD RunHost(const std::wstring& arguments)
{
    std::wstring line = L"\"" + testing_support::ExeFolder() + L"\\winmain_host.exe\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0xFFFFFFFF;
    ::WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 0xFFFFFFFF;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

TEST(AfxWinMain, RunsTheLoopToItsQuitCodeOrAnswersOneWhenInitInstanceFails)
{
    testing_support::TempDir folder;
    const struct {
        const char* label;
        const wchar_t* verb;
        DWORD code;
    } cases[] = {
        {"InitInstance made a main window and posted WM_QUIT with 7", L"quit 7", 7},
        {"InitInstance answered FALSE", L"fail", 1},
    };
    for (const auto& c : cases) {
        const std::wstring marker = folder / L"exit-instance-ran";
        testing_support::RemovePath(marker);
        EXPECT_EQ(c.code, RunHost(std::wstring(c.verb) + L" " + marker)) << c.label;
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(marker.c_str())) << c.label << ": ExitInstance ran";
    }
}

} // namespace
