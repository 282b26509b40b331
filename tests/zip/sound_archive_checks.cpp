// sound_archive_checks.cpp -- the checks every sound archive must pass (see the header).
#include "sound_archive_checks.h"

#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>

namespace zip_fixture {

namespace {

using testing_support::ReadBytes;

std::wstring Folded(std::wstring name)
{
    if (!name.empty())
        CharUpperBuffW(&name[0], static_cast<DWORD>(name.size()));
    return name;
}

std::wstring OnDisk(const std::wstring& folder, std::wstring name)
{
    for (wchar_t& c : name)
        if (c == L'/')
            c = L'\\';
    return folder + L"\\" + name;
}

struct Closer {
    void operator()(HZIP h) const { CloseZipU(h); }
};
using OpenedArchive = std::unique_ptr<std::remove_pointer_t<HZIP>, Closer>;

// Every item into files under `folder` by its described name: the first item of each name (as the
// file system folds it) is written, a later one of that name is refused and leaves the file.
void ExtractIntoFiles(const std::string& label, HZIP h, const std::vector<SoundItem>& items, const std::wstring& folder)
{
    ASSERT_EQ(SetUnzipBaseDir(h, folder.c_str()), ZS_OK) << label;
    std::map<std::wstring, size_t> firstOfName;
    for (size_t i = 0; i < items.size(); ++i) {
        bool first = items[i].folder || firstOfName.emplace(Folded(items[i].name), i).second;
        EXPECT_EQ(UnzipItem(h, static_cast<int>(i), items[i].name.c_str()), first ? ZS_OK : ZS_OPEN_FAILED)
            << label << ": item " << i;
    }
    for (const auto& [folded, i] : firstOfName)
        EXPECT_EQ(ReadBytes(OnDisk(folder, items[i].name)), items[i].bytes) << label << ": file of item " << i;
    for (const SoundItem& item : items)
        if (item.folder) {
            DWORD attributes = GetFileAttributesW(OnDisk(folder, item.name).c_str());
            EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) << label;
        }
}

} // namespace

void CheckSoundArchive(const std::string& label, const ArchiveOpener& open, const std::vector<SoundItem>& items,
                       const std::wstring& folder)
{
    OpenedArchive archive(open());
    HZIP h = archive.get();
    ASSERT_NE(h, nullptr) << label;
    ZIPENTRY64 entry;
    ASSERT_EQ(GetZipItem64(h, -1, &entry), ZS_OK) << label;
    ASSERT_EQ(entry.index, static_cast<int>(items.size())) << label;

    for (size_t i = 0; i < items.size(); ++i) {
        const SoundItem& item = items[i];
        int index = static_cast<int>(i);
        ASSERT_EQ(GetZipItem64(h, index, &entry), ZS_OK) << label << ": item " << i;
        EXPECT_EQ(std::wstring(entry.name), item.name) << label << ": item " << i;
        EXPECT_EQ((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0, item.folder) << label << ": item " << i;
        EXPECT_EQ(entry.uncompressedSize, item.bytes.size()) << label << ": item " << i;

        // Found at the first item of its name, exactly and ignoring case.
        for (bool ignoreCase : {false, true}) {
            size_t first = 0;
            while (ignoreCase ? Folded(items[first].name) != Folded(item.name) : items[first].name != item.name)
                ++first;
            int found = -2;
            EXPECT_EQ(FindZipItem64(h, item.name.c_str(), ignoreCase, &found, &entry), ZS_OK) << label << ": item " << i;
            EXPECT_EQ(found, static_cast<int>(first)) << label << ": item " << i << (ignoreCase ? " ignoring case" : "");
        }
        if (item.folder)
            continue;

        // Whole into a buffer of the item's size, as a host sizes it from the description.
        ZIPSTATUS result = ZS_LAST;
        unsigned whole = std::max(static_cast<unsigned>(item.bytes.size()), 1u);
        EXPECT_EQ(UnzipToString(h, index, whole, &result), item.bytes)
            << label << ": item " << i << " whole into memory";
        EXPECT_EQ(result, ZS_OK) << label;
        EXPECT_EQ(UnzipToString(h, index, 4093, &result), item.bytes) << label << ": item " << i << " in pieces";
        EXPECT_EQ(result, ZS_OK) << label;

        std::wstring target = folder + L"\\through-handle.bin";
        HANDLE output = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(output, INVALID_HANDLE_VALUE);
        EXPECT_EQ(UnzipItemHandle(h, index, output), ZS_OK) << label << ": item " << i;
        CloseHandle(output);
        EXPECT_EQ(ReadBytes(target), item.bytes) << label << ": item " << i << " through a handle";
        DeleteFileW(target.c_str());
    }

    // Into new files, then over them from a second handle (each file replaced), then once more
    // from that handle (each item onto the file it wrote itself).
    std::wstring files = folder + L"\\files";
    ExtractIntoFiles(label + " into new files", h, items, files);
    OpenedArchive again(open());
    ASSERT_NE(again, nullptr) << label;
    ExtractIntoFiles(label + " over its own files", again.get(), items, files);
    ExtractIntoFiles(label + " over them again", again.get(), items, files);
}

std::vector<std::pair<std::string, ArchiveOpener>> ArchiveOpeners(const std::wstring& path, const char* password)
{
    std::string pass = password != nullptr ? password : "";
    auto passwordOf = [pass] { return pass.empty() ? nullptr : pass.c_str(); };
    auto bytes = std::make_shared<std::string>(ReadBytes(path));
    auto handles = std::make_shared<std::vector<std::shared_ptr<void>>>();
    return {
        {"file", [=] { return OpenZip(path.c_str(), passwordOf()); }},
        {"handle",
         [=] {
             // The reader reads through the handle without owning it: it stays open with the opener.
             HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
             handles->emplace_back(file, &CloseHandle);
             return OpenZipHandle(file, passwordOf());
         }},
        {"memory", [=] { return OpenZip(&(*bytes)[0], static_cast<unsigned>(bytes->size()), passwordOf()); }},
    };
}

} // namespace zip_fixture
