// sound_archives_test.cpp -- archives the library writes, in every output mode (memory, a file, a
// seekable handle, a pipe that cannot seek, so with data descriptors), plain and encrypted, with
// items from every kind of source (ZIP64 sizes for those of unknown size), pass the sound-archive
// checks opened from a file, a handle and memory.
#include "sound_archive_checks.h"

#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <windows.h>

using namespace zip_fixture;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// Every kind of source the writer takes, a folder, an empty item and two names that differ only by
// case; what each item holds as the reader must describe it.
std::vector<SoundItem> AddItems(HZIP h, const std::wstring& sourceFile, const std::wstring& emptyFile,
                                const std::string& data)
{
    EXPECT_EQ(ZipAdd(h, L"memory.txt", const_cast<char*>(data.data()), static_cast<unsigned>(data.size())), ZS_OK);
    EXPECT_EQ(ZipAdd(h, L"sub\\from-file.bin", sourceFile.c_str()), ZS_OK);
    EXPECT_EQ(ZipAddFolder(h, L"empty-folder"), ZS_OK);
    EXPECT_EQ(ZipAdd(h, L"sub/empty.txt", emptyFile.c_str()), ZS_OK);
    EXPECT_EQ(AddFromPipe(h, L"unsized.txt", data, false), ZS_OK);
    EXPECT_EQ(AddFromPipe(h, L"announced.txt", data.substr(0, 7777), true), ZS_OK);
    EXPECT_EQ(ZipAdd64(h, L"MEMORY.txt", const_cast<char*>(data.data()), 100), ZS_OK);
    return {{L"memory.txt", false, data},
            {L"sub/from-file.bin", false, data.substr(0, 70001)},
            {L"empty-folder/", true, ""},
            {L"sub/empty.txt", false, ""},
            {L"unsized.txt", false, data},
            {L"announced.txt", false, data.substr(0, 7777)},
            {L"MEMORY.txt", false, data.substr(0, 100)}};
}

TEST(ZipSoundArchives, EveryOutputModeGivesAnArchiveThatReadsBack)
{
    TempDir folder;
    std::string data = Pattern(300000);
    std::wstring source = folder / L"source.bin";
    WriteBytes(source, data.substr(0, 70001));
    std::wstring empty = folder / L"empty.bin";
    WriteBytes(empty, "");
    std::wstring archive = folder / L"archive.zip";
    for (const char* password : {static_cast<const char*>(nullptr), "pa55"}) {
        for (std::string mode : {"memory", "file", "handle", "pipe"}) {
            std::string label = mode + (password != nullptr ? " with a password" : "");
            std::vector<SoundItem> items;
            if (mode == "memory") {
                WriteBytes(archive, WriteMemoryArchive([&](HZIP h) { items = AddItems(h, source, empty, data); }, password));
            } else if (mode == "file") {
                HZIP h = CreateZip(archive.c_str(), password);
                ASSERT_NE(h, nullptr);
                items = AddItems(h, source, empty, data);
                ASSERT_EQ(CloseZipZ(h), ZS_OK);
            } else if (mode == "handle") {
                HANDLE file = CreateFileW(archive.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
                HZIP h = CreateZipHandle(file, password);
                ASSERT_NE(h, nullptr);
                items = AddItems(h, source, empty, data);
                ASSERT_EQ(CloseZipZ(h), ZS_OK);
                CloseHandle(file);
            } else {
                Drain pipe;
                HZIP h = CreateZipHandle(pipe.write, password);
                ASSERT_NE(h, nullptr);
                items = AddItems(h, source, empty, data);
                ASSERT_EQ(CloseZipZ(h), ZS_OK);
                WriteBytes(archive, pipe.Finish());
            }
            for (const auto& [how, open] : ArchiveOpeners(archive, password)) {
                TempDir scratch;
                CheckSoundArchive(label + " through " + how, open, items, scratch.Path());
            }
        }
    }
}

} // namespace

// Java's writer (and others) mark folders only by the '/' their names end in, with no folder bit
// in the attributes: such empty items are folders, as every other archiver takes them; an item
// with data keeps being a file whatever its name.
TEST(ZipSoundArchives, FoldersMarkedOnlyByTheirNameAreFolders)
{
    Archive jar;
    jar.items = {{"META-INF/", ""}, {"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\r\n"}, {"lib/", ""},
                 {"lib/x.bin", Pattern(5000)}, {"odd/", "data"}};
    for (Item& item : jar.items) {
        item.versionMadeBy = 20;    // host 0: DOS bits, none set
        item.external = 0;
    }
    jar.items[2].versionMadeBy = 0x0314;   // a Unix host, mode 0644: no folder bit
    jar.items[2].external = 0644u << 16;
    ZIPENTRY entry;
    Reader reader(Build(jar));
    ASSERT_EQ(GetZipItem(reader.h(), 4, &entry), ZS_OK);
    EXPECT_EQ(entry.attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << "an item with data stays a file";

    jar.items.pop_back();
    TempDir folder;
    std::wstring archive = folder / L"shaped.jar";
    WriteBytes(archive, Build(jar));
    std::vector<SoundItem> items = {{L"META-INF/", true, ""},
                                    {L"META-INF/MANIFEST.MF", false, jar.items[1].data},
                                    {L"lib/", true, ""},
                                    {L"lib/x.bin", false, jar.items[3].data}};
    for (const auto& [how, open] : ArchiveOpeners(archive, nullptr)) {
        TempDir scratch;
        CheckSoundArchive("a jar through " + how, open, items, scratch.Path());
    }
}
