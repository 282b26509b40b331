// demo_zip.cpp -- zips a small data folder (plain and with a password), lists the archive with
// names, sizes and times, extracts it under a new base directory and checks the bytes.
#include "demo.h"

#include <loomkit/zip.h>

#include <windows.h>

#include <string>
#include <vector>

namespace demo {

namespace {

struct SampleFile {
    const wchar_t* path;    // relative to the data folder
    // A std::string carries its own length, so the contents may hold zero bytes.
    std::string bytes;
};

// The set mixes repetitive text, an empty file, binary data and a file two folders deep. The
// contents are computed the same way on each call, so they can serve as the reference after
// extraction.
std::vector<SampleFile> SampleFiles()
{
    std::string chart;
    // Thread 7, for example, gets colour 3, as 7 * 37 = 259 and 259 % 256 = 3.
    for (int i = 1; i <= 200; ++i)
        chart += "thread " + std::to_string(i) + " = colour " + std::to_string(i * 37 % 256) + "\r\n";
    std::string pattern(3000, '\0');
    // Byte 7 is 150: 7 * 131 + 7 / 7 = 918, and the low eight bits of 918 are 150.
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return {
        {L"readme.txt", "Sample data for the archive demo.\r\n"},
        {L"charts\\threads.txt", chart},
        {L"charts\\empty.txt", ""},
        {L"designs\\rose.bin", pattern},
        {L"designs\\old\\backup.zip", std::string(500, 'Z')},
    };
}

// True only if the whole string was written, which holds for an empty one too. CREATE_ALWAYS
// replaces what an earlier run left.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

// Returns an empty string both for a file of no length and for one that cannot be opened.
std::string ReadFileBytes(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::string bytes;
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD got = 0;
    // A successful read of 0 bytes marks the end of the file. The thread chart is longer than 4096
    // bytes and takes two rounds.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

void MakeFolders(const std::wstring& root)
{
    // CreateDirectoryW makes one level at a time, so parents come before children; the empty entry
    // makes the root itself. A folder that already exists just makes the call fail, which does no
    // harm here.
    for (const wchar_t* sub : {L"", L"\\charts", L"\\designs", L"\\designs\\old"})
        CreateDirectoryW((root + sub).c_str(), nullptr);
}

std::wstring Message(ZIPSTATUS code)
{
    wchar_t text[80];
    FormatZipMessageU(code, text, 80);
    return text;
}

// Adds every file and folder under `folder`, named relative to `root`.
void AddFolder(HZIP zip, const std::wstring& root, const std::wstring& relative)
{
    WIN32_FIND_DATAW found;
    // The relative part is either empty or ends in a backslash, so it can be joined to the names
    // directly. For "designs\" the folder "old" becomes the item "designs\old", and the next call
    // gets "designs\old\".
    HANDLE search = FindFirstFileW((root + L"\\" + relative + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::wstring name = found.cFileName;
        // Following these two entries would recurse without end. In a do loop, continue still runs
        // FindNextFileW.
        if (name == L"." || name == L"..")
            continue;
        std::wstring item = relative + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // Folders become items of their own, ahead of their contents: the five samples and
            // their three folders make eight.
            ZipAddFolder(zip, item.c_str());
            AddFolder(zip, root, item + L"\\");
        } else {
            ZIPSTATUS result = ZipAdd(zip, item.c_str(), (root + L"\\" + item).c_str());
            // A file that cannot be added is reported, and the walk goes on with the next one.
            if (result != ZS_OK)
                Print(L"  adding %s: %s\n", item.c_str(), Message(result).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Lists the items with their 64-bit sizes (ZIPENTRY64), as a host that meets archives past 4 GiB does.
void List(HZIP zip)
{
    ZIPENTRY64 all;
    // Index -1 asks about the archive as a whole, and the index field then holds the number of
    // items.
    GetZipItem64(zip, -1, &all);
    Print(L"  %d items:\n", all.index);
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY64 entry;
        if (GetZipItem64(zip, i, &entry) != ZS_OK)
            continue;
        FILETIME local;
        SYSTEMTIME t;
        FileTimeToLocalFileTime(&entry.writeTime, &local);
        FileTimeToSystemTime(&local, &t);
        Print(L"    %-28s %6llu bytes (%6llu packed)  %04u-%02u-%02u %02u:%02u:%02u%s\n", entry.name, entry.uncompressedSize,
              entry.compressedSize, t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond,
              (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) ? L"  folder" : L"");
    }
}

// Extracts every item under `base` and compares the files with the samples.
void ExtractAndCheck(HZIP zip, const std::wstring& base, const std::vector<SampleFile>& samples)
{
    // Must precede UnzipItem, because the entry names passed there are relative.
    SetUnzipBaseDir(zip, base.c_str());
    ZIPENTRY all;
    GetZipItem(zip, -1, &all);
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY entry;
        GetZipItem(zip, i, &entry);
        ZIPSTATUS result = UnzipItem(zip, i, entry.name);
        if (result != ZS_OK)
            Print(L"    extracting %s: %s\n", entry.name, Message(result).c_str());
    }
    int same = 0;
    // Each comparison adds 1 or 0. The bytes are read back from disk, so an item that failed to
    // extract is not judged by its status alone.
    for (const SampleFile& sample : samples)
        same += ReadFileBytes(base + L"\\" + sample.path) == sample.bytes;
    Print(L"  extracted under %s: %d of %d files have the original bytes\n", base.c_str(), same,
          static_cast<int>(samples.size()));
}

void RunZip(const Options&)
{
    std::wstring home = HomeFolder() + L"\\zipdemo";
    std::wstring data = home + L"\\data";
    CreateDirectoryW(home.c_str(), nullptr);
    MakeFolders(data);
    std::vector<SampleFile> samples = SampleFiles();
    for (const SampleFile& sample : samples)
        WriteFileBytes(data + L"\\" + sample.path, sample.bytes);

    // A null password means a plain archive. The names start with a backslash because they are
    // appended to the home folder. Archives and output folders sit beside the data folder, not in
    // it, so AddFolder does not pick them up.
    struct Variant {
        const wchar_t* label;
        const wchar_t* archive;
        const char* password;
        const wchar_t* outFolder;
    } variants[] = {
        {L"plain", L"\\data.zip", nullptr, L"\\out_plain"},
        {L"with the password \"needle\"", L"\\secret.zip", "needle", L"\\out_secret"},
    };
    for (const Variant& v : variants) {
        std::wstring archive = home + v.archive;
        Print(L"\narchive %s, %s:\n", archive.c_str(), v.label);
        HZIP writer = CreateZip(archive.c_str(), v.password);
        if (writer == nullptr) {
            // CreateZip returns just a handle, so the reason is fetched through ZS_LAST, before
            // another archive call. The other variant still gets its turn.
            Print(L"  cannot create it: %s\n", Message(ZS_LAST).c_str());
            continue;
        }
        AddFolder(writer, data, L"");
        // The writer is closed before the same path is opened for reading, and its closing status
        // is shown as the result of the writing.
        Print(L"  written: %s\n", Message(CloseZipZ(writer)).c_str());

        HZIP reader = OpenZip(archive.c_str(), v.password);
        if (reader == nullptr) {
            Print(L"  cannot open it: %s\n", Message(ZS_LAST).c_str());
            continue;
        }
        List(reader);
        if (v.password != nullptr) {
            // A second handle on the same archive, so the wrong password does not affect the
            // reader. The 35 bytes of readme.txt would fit the buffer, so its size is no reason
            // for a failure.
            HZIP wrong = OpenZip(archive.c_str(), "thimble");
            char buffer[64];
            int index = -1;
            FindZipItem(wrong, L"readme.txt", true, &index, nullptr);
            Print(L"  readme.txt with a wrong password: %s\n", Message(UnzipItem(wrong, index, buffer, sizeof buffer)).c_str());
            CloseZipU(wrong);
        }
        ExtractAndCheck(reader, home + v.outFolder, samples);
        CloseZipU(reader);
    }
}

} // namespace

const Section kZipSection(40, L"ZIP archives", RunZip);

} // namespace demo
