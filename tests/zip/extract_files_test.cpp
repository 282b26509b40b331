// extract_files_test.cpp -- extraction into files: a failed item leaves the file that was there
// (or none), folders that cannot be made are reported, components are trimmed as Windows trims
// them, two items never land on one file, and deep targets take bounded time.
#include "zip_fixture.h"

#include <full_volume.h>
#include <test_files.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <set>

using namespace zip_fixture;
using testing_support::FolderNames;
using testing_support::FullVolume;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

bool IsFolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Each kind of failure, over a file that was there and onto a new name: the old file keeps its
// bytes, and no temporary or partial file stays beside it.
TEST(ZipExtractFiles, FailedExtractionLeavesTheTargetAsItWas)
{
    std::string data = Pattern(300000);
    std::string encrypted = WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"stored.zip", &data[0], 5000);
        ZipAdd(h, L"deflated.txt", &data[0], 300000);
    }, "right");
    Archive badCrc;
    badCrc.items = {{"bad.txt", "the data"}};
    badCrc.items[0].crc = 0x12345678;
    Archive shortData;
    shortData.items = {{"short.txt", "only this"}};
    shortData.items[0].uncompressedSize = 100;
    shortData.items[0].crc = 0;
    std::string plain = WriteMemoryArchive([&](HZIP h) { ZipAdd(h, L"deflated.txt", &data[0], 300000); });
    struct Case {
        const char* label;
        std::string bytes;
        int index;
        const char* password;
        uint64_t room;          // for the output; ~0 is no limit
        ZIPSTATUS expected;     // ~0: any failure (a wrong password may pass the check byte)
    } cases[] = {
        {"wrong password, stored", encrypted, 0, "wrong", ~0ull, ~0u},
        {"wrong password, deflated", encrypted, 1, "wrong", ~0ull, ~0u},
        {"no password", encrypted, 1, nullptr, ~0ull, ZS_NEED_PASSWORD},
        {"CRC-32 mismatch", Build(badCrc), 0, nullptr, ~0ull, ZS_BAD_ARCHIVE},
        {"short data", Build(shortData), 0, nullptr, ~0ull, ZS_BAD_ARCHIVE},
        {"full volume", plain, 0, nullptr, 100000, ZS_WRITE_ERROR},
        {"full volume at once", plain, 0, nullptr, 0, ZS_WRITE_ERROR},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir / L"keep.txt", "the user's own bytes");
        Reader reader(c.bytes, c.password);
        ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
        for (const wchar_t* target : {L"keep.txt", L"new.txt"}) {
            ZIPSTATUS result;
            if (c.room != ~0ull) {
                FullVolume volume(c.room);
                result = UnzipItem(reader.h(), c.index, target);
            } else {
                result = UnzipItem(reader.h(), c.index, target);
            }
            if (c.expected == ~0u)
                EXPECT_NE(ZS_OK, result) << c.label;
            else
                EXPECT_EQ(c.expected, result) << c.label;
            EXPECT_EQ("the user's own bytes", ReadBytes(dir / L"keep.txt")) << c.label;
            EXPECT_EQ(std::set<std::wstring>{L"keep.txt"}, FolderNames(dir.Path())) << c.label;
        }
    }
}

// A whole item replaces a file that was there, as hosts that extract updates expect, and takes
// the item's attributes; a read-only file or a folder of that name is not replaced.
TEST(ZipExtractFiles, WholeItemsReplaceFilesThatWereThere)
{
    Archive a;
    a.items = {{"new.txt", "the new bytes"}, {"hidden.txt", "hidden"}};
    a.items[1].external = 0x22;
    Reader reader(Build(a));
    TempDir dir;
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
    WriteBytes(dir / L"old.txt", "the old bytes, longer than the new ones");
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, L"old.txt"));
    EXPECT_EQ("the new bytes", ReadBytes(dir / L"old.txt"));
    WriteBytes(dir / L"plain.txt", "plain");
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 1, L"plain.txt"));
    EXPECT_EQ("hidden", ReadBytes(dir / L"plain.txt"));
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN),
              GetFileAttributesW((dir / L"plain.txt").c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));

    WriteBytes(dir / L"locked.txt", "read-only bytes");
    SetFileAttributesW((dir / L"locked.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(ZS_OPEN_FAILED, UnzipItem(reader.h(), 0, L"locked.txt"));
    EXPECT_EQ("read-only bytes", ReadBytes(dir / L"locked.txt"));
    SetFileAttributesW((dir / L"locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    CreateDirectoryW((dir / L"folder").c_str(), nullptr);
    EXPECT_EQ(ZS_OPEN_FAILED, UnzipItem(reader.h(), 0, L"folder"));
    EXPECT_TRUE(IsFolder(dir / L"folder"));
    EXPECT_EQ((std::set<std::wstring>{L"folder", L"locked.txt", L"old.txt", L"plain.txt"}), FolderNames(dir.Path()));
}

// A folder item whose folder cannot be made answers so; one that exists already is fine.
TEST(ZipExtractFiles, FolderItemsThatCannotBeMade)
{
    struct Case {
        const char* stored;
        ZIPSTATUS expected;
    } cases[] = {
        {"blocker/", ZS_OPEN_FAILED},           // a file of that name
        {"blocker/inner/", ZS_OPEN_FAILED},     // a file in the way of its parent
        {"bad<name/", ZS_OPEN_FAILED},          // a name no folder can have
        {"made/", ZS_OK},
        {"made/", ZS_OK},                       // already there
        {"MADE/deeper/", ZS_OK},
    };
    Archive a;
    for (const Case& c : cases) {
        a.items.push_back({c.stored, ""});
        a.items.back().external = 0x10;
    }
    a.items.push_back({"blocker/file.txt", "x"});
    Reader reader(Build(a));
    TempDir dir;
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
    WriteBytes(dir / L"blocker", "a file");
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(cases[i].expected, UnzipItem(reader.h(), i, reader.Entry(i).name)) << cases[i].stored;
    EXPECT_EQ(ZS_OPEN_FAILED, UnzipItem(reader.h(), static_cast<int>(std::size(cases)), L"blocker/file.txt"));
    EXPECT_EQ("a file", ReadBytes(dir / L"blocker"));
    EXPECT_TRUE(IsFolder(dir / L"made\\deeper"));
}

// Trailing dots and blanks go from every component, as Windows drops them from a plain path, so
// that no folder or file is left that only a \\?\ path reaches.
TEST(ZipExtractFiles, TrailingDotsAndBlanksLeaveEachComponent)
{
    struct Case {
        const char* stored;
        const wchar_t* written;     // under the base folder
    } cases[] = {
        {"sub../f.txt", L"sub\\f.txt"},
        {"..../x.txt", L"x.txt"},
        {"a. . /b .txt", L"a\\b .txt"},
        {"c/d./e.txt..", L"c\\d\\e.txt"},
        {"g/.../h.txt", L"g\\h.txt"},
        {"t.txt ", L"t.txt"},
    };
    Archive a;
    for (const Case& c : cases)
        a.items.push_back({c.stored, std::string("bytes of ") + c.stored});
    Reader reader(Build(a));
    TempDir dir;
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), i, reader.Entry(i).name)) << cases[i].stored;
        EXPECT_EQ(a.items[i].data, ReadBytes(dir / cases[i].written)) << cases[i].stored;
    }
    EXPECT_EQ((std::set<std::wstring>{L"a", L"c", L"g", L"sub", L"t.txt", L"x.txt"}), FolderNames(dir.Path()));
    EXPECT_EQ(std::set<std::wstring>{L"d"}, FolderNames(dir / L"c"));
}

// Items of one archive that land on one file keep the first one's file while it is there; the
// later one is refused. Files that were there before are replaced, also by a second handle on the archive,
// and an item extracted again to its own file is fine.
TEST(ZipExtractFiles, ItemsThatLandOnOneFile)
{
    struct Case {
        const char* stored;
        ZIPSTATUS expected;
        const wchar_t* file;
        int owner;                  // the item whose bytes the file holds
    } cases[] = {
        {"A.txt", ZS_OK, L"A.txt", 0},
        {"a.txt", ZS_OPEN_FAILED, L"A.txt", 0},
        {"\xc3\x84", ZS_OK, L"\u00c4", 2},          // Ä
        {"\xc3\xa4", ZS_OPEN_FAILED, L"\u00c4", 2}, // ä
        {"t.txt", ZS_OK, L"t.txt", 4},
        {"t.txt.", ZS_OPEN_FAILED, L"t.txt", 4},
        {"Dir/x", ZS_OK, L"Dir\\x", 6},
        {"dir/X", ZS_OPEN_FAILED, L"Dir\\x", 6},
        {"dir/y", ZS_OK, L"Dir\\y", 8},
        {"before.txt", ZS_OK, L"before.txt", 9},
    };
    Archive a;
    for (const Case& c : cases)
        a.items.push_back({c.stored, std::string("bytes of ") + c.stored});
    std::string bytes = Build(a);
    TempDir dir;
    WriteBytes(dir / L"BEFORE.TXT", "there before the extraction");
    {
        Reader reader(bytes);
        ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
            EXPECT_EQ(cases[i].expected, UnzipItem(reader.h(), i, reader.Entry(i).name)) << cases[i].stored;
        for (const Case& c : cases)
            EXPECT_EQ(a.items[c.owner].data, ReadBytes(dir / c.file)) << c.stored;
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, L"A.txt")) << "the same item again";
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 1, L"other.txt")) << "a refused item elsewhere";
        DeleteFileW((dir / L"t.txt").c_str());
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 5, L"t.txt.")) << "the first one's file is gone";
        EXPECT_EQ(a.items[5].data, ReadBytes(dir / L"t.txt"));
        EXPECT_EQ(ZS_OPEN_FAILED, UnzipItem(reader.h(), 4, L"t.txt")) << "now the other one's file stays";
    }
    Reader second(bytes);
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(second.h(), dir.Path().c_str()));
    EXPECT_EQ(ZS_OK, UnzipItem(second.h(), 1, L"a.txt")) << "another handle replaces what the first left";
    EXPECT_EQ(a.items[1].data, ReadBytes(dir / L"A.txt"));
}

// Only items written under their own names are kept apart: a host that gives every item one
// scratch target of its own gets each item there in turn, as a file that was there is replaced.
TEST(ZipExtractFiles, TargetsOfTheHostsOwnAreWrittenOver)
{
    Archive a;
    a.items = {{"A.txt", "first"}, {"a.txt", "second"}, {"sub/b.txt", "third"}};
    Reader reader(Build(a));
    TempDir dir;
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), i, L"scratch.bin")) << i;
        EXPECT_EQ(a.items[i].data, ReadBytes(dir / L"scratch.bin")) << i;
    }
    // Under their names in a folder of the host's: still one file per name.
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, L"copy\\A.txt"));
    EXPECT_EQ(ZS_OPEN_FAILED, UnzipItem(reader.h(), 1, L"copy/a.txt"));
    EXPECT_EQ(a.items[0].data, ReadBytes(dir / L"copy\\A.txt"));
}

// Removes a chain of nested folders too deep for any path: each child moves up beside the top,
// leaving its parent empty, so that every call takes a short path.
void RemoveChain(const std::wstring& top, const std::wstring& component)
{
    std::wstring current = top;
    for (int i = 0;; ++i) {
        std::wstring moved = top + (i % 2 ? L".b" : L".a");
        if (!MoveFileW((current + L"\\" + component).c_str(), moved.c_str()))
            break;
        testing_support::RemovePath(current);
        current = moved;
    }
    testing_support::RemovePath(current);
}

// A target of about two thousand nested folders under the base makes each folder once, relative
// to its parent, where walking every prefix again took hours. (Wine's own cost per folder grows
// with the depth up to a Unix path's 4,096 bytes: the bound is loose for a loaded machine.)
TEST(ZipExtractFiles, DeepTargetTakesBoundedTime)
{
    Archive a;
    a.items = {{"f.bin", "deep bytes"}};
    Reader reader(Build(a));
    TempDir dir;
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str()));
    const std::wstring component(16, L'd');
    std::wstring target;
    while (dir.Path().size() + target.size() < 32000)
        target += component + L"\\";
    target += L"f.bin";
    auto start = std::chrono::steady_clock::now();
    ZIPSTATUS result = UnzipItem(reader.h(), 0, target.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(ZS_OK, result);
    EXPECT_LT(seconds, 60.0) << target.size() << " characters";
    std::printf("deep target of %zu characters: %.2f s\n", target.size(), seconds);
    RemoveChain(dir / component, component);
}

} // namespace
