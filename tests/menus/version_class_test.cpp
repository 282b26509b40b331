// version_class_test.cpp -- runs xp_version_probe.exe with Wine reporting Windows XP to it (the
// version class that draws menu shadows itself), which a running program cannot change for itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

const wchar_t kProbe[] = L"menus_xp_probe.exe";
const wchar_t kAppDefaults[] = L"Software\\Wine\\AppDefaults\\menus_xp_probe.exe";

// Wine's per-program Windows version, for the life of the object.
class ReportedVersion {
public:
    explicit ReportedVersion(const wchar_t* version)
    {
        m_set = RegSetKeyValueW(HKEY_CURRENT_USER, kAppDefaults, L"Version", REG_SZ, version,
                                static_cast<DWORD>((wcslen(version) + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    ~ReportedVersion() { RegDeleteTreeW(HKEY_CURRENT_USER, kAppDefaults); }
    bool Set() const { return m_set; }

private:
    bool m_set = false;
};

std::wstring BesideThisProgram(const wchar_t* name)
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

TEST(VersionClass8, PopupsOfWindowsXPKeepTheirFullClientAndGetNoDrawnShadow)
{
    ReportedVersion xp(L"winxp");
    ASSERT_TRUE(xp.Set());
    std::wstring command = L"\"" + BesideThisProgram(kProbe) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES; // its report goes where this program's goes
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        << GetLastError();
    const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(WAIT_OBJECT_0, waited) << "the probe did not finish";
    EXPECT_EQ(0u, exitCode) << "the probe's failures are printed above";
}

} // namespace
