// save_test.cpp -- SaveAs puts a new file in its target's place only when it is whole: on a full
// volume, over a read-only target or one another program holds open, the file that was there
// stays as it was; a save that succeeds leaves exactly the new file, also when it is named
// relative to a current folder.
#include <full_volume.h>
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <set>
#include <string>

namespace {

using testing_support::FullVolume;
using ini_test::StderrCapture;
using testing_support::ExeFolder;
using testing_support::FolderNames;
using testing_support::MakeFolder;
using testing_support::ReadBytes;
using testing_support::RemovePath;
using testing_support::TempDir;
using testing_support::WriteBytes;

const char kOldSettings[] = "[Old]\nkept = 1\n";

// A tree of about a megabyte in either format: more than the volumes below can take.
void FillTree(CINIFile& file)
{
    file.Create();
    int numbers[64];
    for (int i = 0; i < 64; ++i)
        numbers[i] = 1000000 + i;
    for (int s = 0; s < 80; ++s) {
        file.SectionAdd(("Section" + std::to_string(s)).c_str());
        for (int v = 0; v < 50; ++v) {
            CINIValue value(("value" + std::to_string(v)).c_str(), INI_TYPE_INTEGER, 64, INI_FORMAT_DECIMAL, numbers);
            file.ValueAdd(&value);
        }
    }
}

// The message of a save that failed after the new file was begun, with its system error code.
void ExpectSaveFailure(const std::wstring& messages, const std::wstring& path, DWORD error, const std::string& label)
{
    std::wstring start = L"\nFailure : CINIFile::SaveAs() > Could not save INI file <" + path + L">: ";
    std::wstring end = L" (system error " + std::to_wstring(error) + L"); the file there before is kept!";
    EXPECT_EQ(0u, messages.find(start)) << label;
    EXPECT_TRUE(messages.size() > start.size() + end.size() &&
                messages.compare(messages.size() - end.size(), end.size(), end) == 0)
        << label;
}

TEST(SaveAs, FullVolumeKeepsThePreviousFile)
{
    struct Case {
        const char* label;
        uint64_t room;
        bool flushFails;
    } cases[] = {
        {"256 KiB left", 256 * 1024, false},
        {"nothing left", 0, false},
        {"a few bytes left", 5, false},
        {"the flush fails", UINT64_MAX, true},
    };
    CINIFile tree;
    FillTree(tree);
    StderrCapture capture;
    for (const Case& c : cases) {
        for (int format : {0, 1}) {
            std::string label = std::string(c.label) + (format ? ", binary" : ", text");
            TempDir folder;
            std::wstring path = folder / L"settings.ini";
            WriteBytes(path, kOldSettings);
            int result;
            {
                FullVolume volume(c.room, c.flushFails);
                result = tree.SaveAs(path.c_str(), format);
            }
            EXPECT_EQ(0, result) << label;
            ExpectSaveFailure(capture.Take(), path, ERROR_DISK_FULL, label);
            EXPECT_EQ(kOldSettings, ReadBytes(path)) << label;
            EXPECT_EQ(std::set<std::wstring>{L"settings.ini"}, FolderNames(folder.Path())) << label << ": no temporary stays";
        }
    }
}

TEST(SaveAs, SuccessLeavesExactlyTheNewFile)
{
    CINIFile tree;
    tree.Create();
    tree.SectionAdd("New");
    TempDir folder;
    std::wstring path = folder / L"settings.ini";
    StderrCapture capture;
    for (int format : {0, 1}) {
        DeleteFileW(path.c_str());
        ASSERT_EQ(1, tree.SaveAs(path.c_str(), format)) << "a target that does not exist yet";
        std::string first = ReadBytes(path);
        WriteBytes(path, kOldSettings);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
        ASSERT_EQ(1, tree.SaveAs(path.c_str(), format)) << "over an existing target";
        EXPECT_EQ(first, ReadBytes(path));
        EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN), GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN)
            << "the target keeps its attributes";
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(std::set<std::wstring>{L"settings.ini"}, FolderNames(folder.Path()));
    }
    EXPECT_EQ(L"", capture.Take());
}

// A read-only target, and one that another program holds open without letting it be deleted,
// answer 0 and stay as they were; a target held open with delete sharing is replaced.
TEST(SaveAs, TargetsThatCannotBeReplacedStayAsTheyWere)
{
    CINIFile tree;
    tree.Create();
    tree.SectionAdd("New");
    StderrCapture capture;
    for (int format : {0, 1}) {
        TempDir folder;
        std::wstring path = folder / L"settings.ini";
        WriteBytes(path, kOldSettings);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(0, tree.SaveAs(path.c_str(), format));
        ExpectSaveFailure(capture.Take(), path, ERROR_ACCESS_DENIED, "read-only");
        EXPECT_EQ(kOldSettings, ReadBytes(path));
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);

        HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  0, nullptr);
        EXPECT_EQ(0, tree.SaveAs(path.c_str(), format));
        CloseHandle(held);
        ExpectSaveFailure(capture.Take(), path, ERROR_SHARING_VIOLATION, "held open");
        EXPECT_EQ(kOldSettings, ReadBytes(path));

        held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(1, tree.SaveAs(path.c_str(), format)) << "held open with delete sharing";
        CloseHandle(held);
        EXPECT_NE(kOldSettings, ReadBytes(path));
        EXPECT_EQ(std::set<std::wstring>{L"settings.ini"}, FolderNames(folder.Path()));
    }
}

// Makes `folder` the current folder, and the current folder of its drive, for the scope; the
// drive's entry ("=C:") is what a name such as "C:settings.ini" is resolved against while the
// process's current folder is on another drive.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::wstring& folder) : m_drive(L"=" + folder.substr(0, 2))
    {
        wchar_t saved[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, saved);
        m_saved = saved;
        SetEnvironmentVariableW(m_drive.c_str(), folder.c_str());
        SetCurrentDirectoryW(folder.c_str());
    }
    ~CurrentFolder() { SetCurrentDirectoryW(m_saved.c_str()); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::wstring m_drive;
    std::wstring m_saved;
};

// Saved twice, since only the second save replaces a file: a relative temporary name made every
// save over an existing file fail ("Directory name invalid").
TEST(SaveAs, RelativeNamesSaveAgainAndAgain)
{
    TempDir folder;                                     // on the temporary folder's drive
    std::wstring inner = folder / L"inner";
    MakeFolder(inner);
    // A folder on another drive: the tests run from a drive other than the temporary folder's.
    std::wstring other = ExeFolder() + L"\\relative_" + std::to_wstring(GetCurrentProcessId());
    MakeFolder(other);
    ASSERT_NE(towupper(folder.Path()[0]), towupper(other[0])) << "the drive-relative case needs two drives";
    std::wstring drive = other.substr(0, 2);

    struct Case {
        const char* label;
        std::wstring current;       // the current folder while saving
        std::wstring driveFolder;   // the current folder of the other drive, or none
        std::wstring name;
        std::wstring saved;         // where the file must be
    } cases[] = {
        {"bare name", inner, L"", L"settings.ini", inner + L"\\settings.ini"},
        {"dot name", inner, L"", L".\\settings.ini", inner + L"\\settings.ini"},
        {"dot-dot name", inner, L"", L"..\\settings.ini", folder / L"settings.ini"},
        {"sub-folder name", folder.Path(), L"", L"inner\\settings.ini", inner + L"\\settings.ini"},
        {"other drive's current folder", inner, other, drive + L"settings.ini", other + L"\\settings.ini"},
    };
    CINIFile tree;
    StderrCapture capture;
    for (const Case& c : cases) {
        for (int format : {0, 1}) {
            std::string label = std::string(c.label) + (format ? ", binary" : ", text");
            std::string written[2];
            for (int round = 0; round < 2; ++round) {
                tree.Create();
                tree.SectionAdd(round ? "Second" : "First");
                int result;
                {
                    std::unique_ptr<CurrentFolder> driveCurrent;
                    if (!c.driveFolder.empty())
                        driveCurrent = std::make_unique<CurrentFolder>(c.driveFolder);
                    CurrentFolder current(c.current);
                    result = tree.SaveAs(c.name.c_str(), format);
                }
                EXPECT_EQ(1, result) << label << ", save " << round + 1;
                written[round] = ReadBytes(c.saved);
            }
            EXPECT_EQ(L"", capture.Take()) << label;
            EXPECT_NE(written[0], written[1]) << label << ": the second save replaced the first";
            EXPECT_NE(std::string::npos, written[1].find("Second")) << label;
            std::wstring savedFolder = c.saved.substr(0, c.saved.rfind(L'\\'));
            std::set<std::wstring> names;
            for (const std::wstring& name : FolderNames(savedFolder))
                if (name != L"inner")
                    names.insert(name);
            EXPECT_EQ(std::set<std::wstring>{L"settings.ini"}, names) << label << ": no temporary stays";
            DeleteFileW(c.saved.c_str());
        }
    }
    RemovePath(other);
}

} // namespace
