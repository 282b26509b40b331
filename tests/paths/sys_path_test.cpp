// sys_path_test.cpp -- CSysPath against real folders: the data folder and its relocation by
// "Config.ini", every sub-folder and file name, and the two existence tests.
#include "test_files.h"

#include <loomkit/paths.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::ExeFolder;
using testing_support::TempDir;

// The length returned for a count of -1 includes the terminator, so one is taken off: abc gives 4
// and a string of 3. A text that does not fit in the 1024 bytes gives 0 and an empty string.
std::string Narrow(const std::wstring& text)
{
    char buffer[1024];
    int length = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, buffer, sizeof buffer, nullptr, nullptr);
    return std::string(buffer, length > 0 ? length - 1 : 0);
}

// Config.ini sits beside the test program and is shared by these tests, so it is removed before
// each one, in case an aborted run left it, and again afterwards. Otherwise one test's relocation
// would leak into the next.
class SysPath : public ::testing::Test {
protected:
    void SetUp() override { testing_support::RemovePath(Config()); }
    void TearDown() override { testing_support::RemovePath(Config()); }

    static std::wstring Config() { return ExeFolder() + L"\\Config.ini"; }
    static void WriteConfig(const std::wstring& data)
    {
        testing_support::WriteBytes(Config(), "[Paths]\r\nData=" + Narrow(data) + "\r\n");
    }
};

TEST_F(SysPath, DataFolderIsTheExecutablesFolderWithoutConfig)
{
    CString home = (ExeFolder() + L"\\").c_str();
    EXPECT_STREQ(home, CSysPath::GetPathApplication());
    EXPECT_STREQ(home, CSysPath::GetPathAppicationINI());
    EXPECT_STREQ(home, CSysPath::GetPathQmfConfig());
    EXPECT_STREQ(home + L"fonts\\", CSysPath::GetPathFonts());
}

// Rewrites the file several times within one test, so the folder must be worked out afresh after a
// change, not cached.
TEST_F(SysPath, ConfigIniRelocatesTheDataFolder)
{
    TempDir data;
    WriteConfig(data.Path());
    EXPECT_STREQ((data.Path() + L"\\").c_str(), CSysPath::GetPathApplication());
    EXPECT_STREQ((data.Path() + L"\\languages\\lang.ini").c_str(), CSysPath::GetFileLanguagesINI());

    // A separator is appended even when the value already ends in one, so the result ends in two.
    WriteConfig(data.Path() + L"\\");
    EXPECT_STREQ((data.Path() + L"\\\\").c_str(), CSysPath::GetPathApplication()) << "kept exactly as written";

    // A folder that does not exist, like a file without the Data entry below, falls back to the
    // program's own folder.
    WriteConfig(data.Path() + L"\\missing");
    EXPECT_STREQ((ExeFolder() + L"\\").c_str(), CSysPath::GetPathApplication());

    testing_support::WriteBytes(Config(), "[Paths]\r\nOther=1\r\n");
    EXPECT_STREQ((ExeFolder() + L"\\").c_str(), CSysPath::GetPathApplication());
}

TEST_F(SysPath, SubFoldersAndFilesHaveTheirNames)
{
    struct Case {
        CString (*get)();
        const wchar_t* name;
    } cases[] = {
        {CSysPath::GetPathArtwork, L"artwork\\"},         {CSysPath::GetPathFabric, L"fabric\\"},
        {CSysPath::GetPathFonts, L"fonts\\"},             {CSysPath::GetPathFormats, L"formats\\"},
        {CSysPath::GetPathHelp, L"help\\"},               {CSysPath::GetPathHoops, L"hoops\\"},
        {CSysPath::GetPathImages, L"images\\"},           {CSysPath::GetPathLanguages, L"languages\\"},
        {CSysPath::GetPathLanguagesINI, L"languages\\"},  {CSysPath::GetPathLibrary, L"library\\"},
        {CSysPath::GetPathLockStitch, L"lockstitch\\"},   {CSysPath::GetPathPatterns, L"patterns\\"},
        {CSysPath::GetPathSkins, L"skins\\"},             {CSysPath::GetPathStyles, L"styles\\"},
        {CSysPath::GetPathSymbols, L"symbols\\"},         {CSysPath::GetPathTemp, L"temp\\"},
        {CSysPath::GetPathThreadCharts, L"threadchart\\"}, {CSysPath::GetPathThreadDB, L"threaddb\\"},
        {CSysPath::GetFileApplicationINI, L"cfg.ini"},    {CSysPath::GetFileQmfConfig, L"qmfcfg.ini"},
        {CSysPath::GetFileLanguagesINI, L"languages\\lang.ini"},
    };
    // Relocating first shows that the names hang from the data folder. The test creates none of
    // them, so the getters must not depend on their existence.
    TempDir data;
    WriteConfig(data.Path());
    for (const auto& c : cases)
        EXPECT_STREQ((data.Path() + L"\\" + c.name).c_str(), c.get()) << c.name;
}

TEST_F(SysPath, ExistenceTests)
{
    TempDir dir;
    testing_support::WriteBytes(dir / L"file.txt", "x");
    testing_support::MakeFolder(dir / L"sub");
    // The two answers differ in kind: the file test behaves as a search, so it accepts wildcards
    // and folders, while the path test refuses files and wildcards. The Z: row needs a drive Z:,
    // which Wine normally maps to the root of the file system.
    struct Case {
        std::wstring path;
        int fileExists;
        int pathExists;
    } cases[] = {
        {dir / L"file.txt", 1, 0},
        {dir / L"*.txt", 1, 0},
        {dir / L"missing.txt", 0, 0},
        {dir / L"sub", 1, 1},
        {dir / L"sub\\", 0, 1},     // a search for "sub\" itself finds nothing
        {dir.Path(), 1, 1},
        {L"", 0, 0},
        {L"Z:\\", 0, 1},            // a drive's root with many entries
    };
    for (const auto& c : cases) {
        CString path = c.path.c_str();
        EXPECT_EQ(c.fileExists, CSysPath::DoesFileExist(path)) << Narrow(c.path);
        EXPECT_EQ(c.pathExists, CSysPath::DoesPathExist(path)) << Narrow(c.path);
    }
}

} // namespace
