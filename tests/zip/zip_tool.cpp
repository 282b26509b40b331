// zip_tool.cpp -- a command-line host of the archive functions for the interoperability script:
// it writes archives from a manifest, and lists and extracts archives made by other tools.
//   zip_tool create ARCHIVE MANIFEST OUTPUT [PASSWORD]     OUTPUT: file, handle, offset, pipe, memory
//   zip_tool list ARCHIVE OPEN [PASSWORD]                  OPEN: file, handle, memory
//   zip_tool extract ARCHIVE FOLDER INTO [PASSWORD]        INTO: memory, file, handle
// A manifest line is KIND <tab> ITEM NAME <tab> SOURCE PATH in UTF-8, KIND one of file, handle,
// pipe (a source that cannot seek, its length announced), stream (the same, unannounced),
// memory, folder. Listings go to standard output in UTF-8.
#include <loomkit/zip.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &wide[0], n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0], n, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(n - 1));
    return utf8;
}

std::string ReadAll(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool WriteAll(const std::wstring& path, const void* data, size_t n)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, data, static_cast<DWORD>(n), &written, nullptr) && written == n;
    CloseHandle(file);
    return ok;
}

// Makes the folders on the way to `path` (items of other tools' archives need not list them).
void MakeParents(const std::wstring& path)
{
    for (size_t at = path.find_first_of(L"\\/", 3); at != std::wstring::npos; at = path.find_first_of(L"\\/", at + 1))
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
}

int Fail(const char* what, ZIPSTATUS code)
{
    char message[128];
    FormatZipMessageZ(code, message, sizeof message);
    std::printf("FAIL %s: 0x%08lx %s\n", what, code, message);
    return 1;
}

// A pipe fed from a file by a thread: a source or an output that cannot seek.
struct PipeFeed {
    HANDLE read = nullptr, write = nullptr;
    std::thread pump;
};

int Create(const std::wstring& archive, const std::wstring& manifest, const std::string& output, const char* password)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    HANDLE pipeRead = nullptr, pipeWrite = nullptr;
    std::thread drain;
    HZIP zip = nullptr;
    if (output == "file") {
        zip = CreateZip(archive.c_str(), password);
    } else if (output == "memory") {
        zip = CreateZip(nullptr, 64u << 20, password);
    } else if (output == "handle" || output == "offset") {
        file = CreateFileW(archive.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (output == "offset") {
            // A 1000-byte stub in front of the archive, as in a self-extractor.
            std::string stub(1000, 'S');
            DWORD written;
            WriteFile(file, stub.data(), 1000, &written, nullptr);
        }
        zip = CreateZipHandle(file, password);
    } else if (output == "pipe") {
        file = CreateFileW(archive.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        CreatePipe(&pipeRead, &pipeWrite, nullptr, 0);
        drain = std::thread([pipeRead, file] {
            char buffer[65536];
            DWORD got, written;
            while (ReadFile(pipeRead, buffer, sizeof buffer, &got, nullptr) && got > 0)
                WriteFile(file, buffer, got, &written, nullptr);
        });
        zip = CreateZipHandle(pipeWrite, password);
    }
    if (zip == nullptr)
        return Fail("create", ZS_LAST);

    std::istringstream lines(ReadAll(manifest));
    std::string line;
    int failures = 0;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        std::string kind = line.substr(0, tab1);
        std::wstring name = Wide(line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1));
        std::wstring source = tab2 == std::string::npos ? L"" : Wide(line.substr(tab2 + 1));
        ZIPSTATUS result;
        if (kind == "file") {
            result = ZipAdd(zip, name.c_str(), source.c_str());
        } else if (kind == "folder") {
            result = ZipAddFolder(zip, name.c_str());
        } else if (kind == "memory") {
            std::string bytes = ReadAll(source);
            result = ZipAdd(zip, name.c_str(), &bytes[0], static_cast<unsigned>(bytes.size()));
        } else if (kind == "handle") {
            HANDLE in = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            result = ZipAddHandle(zip, name.c_str(), in);
            CloseHandle(in);
        } else {
            PipeFeed feed;
            CreatePipe(&feed.read, &feed.write, nullptr, 0);
            std::string bytes = ReadAll(source);
            feed.pump = std::thread([&feed, &bytes] {
                DWORD written;
                WriteFile(feed.write, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
                CloseHandle(feed.write);
            });
            // "pipe" announces the length; "stream" leaves the size unknown until the end.
            unsigned announced = kind == "pipe" ? static_cast<unsigned>(bytes.size()) : 0;
            result = ZipAddHandle(zip, name.c_str(), feed.read, announced);
            feed.pump.join();
            CloseHandle(feed.read);
        }
        if (result != ZS_OK)
            failures += Fail(Utf8(name).c_str(), result);
    }
    if (output == "memory") {
        void* block = nullptr;
        unsigned long length = 0;
        ZIPSTATUS result = ZipGetMemory(zip, &block, &length);
        if (result != ZS_OK || !WriteAll(archive, block, length))
            failures += Fail("memory", result);
    }
    ZIPSTATUS closed = CloseZipZ(zip);
    if (closed != ZS_OK)
        failures += Fail("close", closed);
    if (pipeWrite != nullptr) {
        CloseHandle(pipeWrite);
        drain.join();
        CloseHandle(pipeRead);
    }
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return failures == 0 ? 0 : 1;
}

uint64_t Ticks(const FILETIME& t) { return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }
long long UnixSeconds(const FILETIME& t) { return static_cast<long long>(Ticks(t) / 10000000ull) - 11644473600LL; }

struct OpenArchive {
    HZIP zip = nullptr;
    HANDLE file = INVALID_HANDLE_VALUE;
    std::string bytes;
    ~OpenArchive()
    {
        if (zip != nullptr)
            CloseZipU(zip);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
};

bool Open(OpenArchive& a, const std::wstring& archive, const std::string& how, const char* password)
{
    if (how == "file") {
        a.zip = OpenZip(archive.c_str(), password);
    } else if (how == "handle") {
        a.file = CreateFileW(archive.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        a.zip = OpenZipHandle(a.file, password);
    } else {
        a.bytes = ReadAll(archive);
        a.zip = OpenZip(&a.bytes[0], static_cast<unsigned>(a.bytes.size()), password);
    }
    return a.zip != nullptr;
}

// One line per item: index, attributes, write time (Unix seconds), sizes, the index FindZipItem
// gives for the described name, and the name.
int List(const std::wstring& archive, const std::string& how, const char* password)
{
    OpenArchive a;
    if (!Open(a, archive, how, password))
        return Fail("open", ZS_LAST);
    ZIPENTRY all;
    GetZipItem(a.zip, -1, &all);
    std::printf("items %d\n", all.index);
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY entry;
        ZIPSTATUS result = GetZipItem(a.zip, i, &entry);
        if (result != ZS_OK)
            return Fail("item", result);
        int found = -2;
        FindZipItem(a.zip, entry.name, false, &found, nullptr);
        std::printf("%d\t%02lx\t%lld\t%lu\t%lu\t%d\t%s\n", entry.index, entry.attributes, UnixSeconds(entry.writeTime),
                    entry.compressedSize, entry.uncompressedSize, found, Utf8(entry.name).c_str());
    }
    return 0;
}

// Extracts every item under FOLDER by its described name; prints one status line per item.
int Extract(const std::wstring& archive, const std::wstring& folder, const std::string& into, const char* password)
{
    OpenArchive a;
    if (!Open(a, archive, "file", password))
        return Fail("open", ZS_LAST);
    SetUnzipBaseDir(a.zip, folder.c_str());
    ZIPENTRY all;
    GetZipItem(a.zip, -1, &all);
    int failures = 0;
    std::vector<char> buffer(7000);     // an odd size, so that pieces end anywhere
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY entry;
        GetZipItem(a.zip, i, &entry);
        std::wstring path = folder + L"\\" + entry.name;
        bool isFolder = (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        ZIPSTATUS result;
        if (into != "file")
            MakeParents(path);
        if (into == "file" || isFolder) {
            result = UnzipItem(a.zip, i, entry.name);
        } else if (into == "handle") {
            HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            result = UnzipItemHandle(a.zip, i, out);
            CloseHandle(out);
        } else {
            std::string data;
            do {
                result = UnzipItem(a.zip, i, buffer.data(), static_cast<unsigned>(buffer.size()));
                size_t piece = std::min<size_t>(buffer.size(), entry.uncompressedSize - data.size());
                if (result == ZS_OK || result == ZS_MORE_DATA)
                    data.append(buffer.data(), piece);
            } while (result == ZS_MORE_DATA);
            if (result == ZS_OK && !WriteAll(path, data.data(), data.size()))
                result = ZS_WRITE_ERROR;
        }
        std::printf("%d\t%08lx\t%s\n", i, result, Utf8(entry.name).c_str());
        if (result != ZS_OK)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4)
        return 2;
    std::string command = Utf8(argv[1]);
    int passwordArg = command == "list" ? 4 : 5;
    std::string password = argc > passwordArg ? Utf8(argv[passwordArg]) : "";
    const char* pw = argc > passwordArg ? password.c_str() : nullptr;
    if (command == "create" && argc >= 5)
        return Create(argv[2], argv[3], Utf8(argv[4]), pw);
    if (command == "list")
        return List(argv[2], Utf8(argv[3]), pw);
    if (command == "extract" && argc >= 5)
        return Extract(argv[2], argv[3], Utf8(argv[4]), pw);
    return 2;
}
