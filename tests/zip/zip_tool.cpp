// zip_tool.cpp -- a command-line host of the archive functions for the interoperability script:
// it writes archives from a manifest, and lists and extracts archives made by other tools.
//   zip_tool create ARCHIVE MANIFEST OUTPUT [-p PASSWORD]          OUTPUT: file, handle, offset, pipe, memory
//   zip_tool list ARCHIVE OPEN [-p PASSWORD]                       OPEN: file, handle, memory, mapped
//   zip_tool extract ARCHIVE FOLDER INTO [-p PASSWORD] [-o OPEN] [-e EVERY] [-t]   INTO: memory, file, handle
// A manifest line is KIND <tab> ITEM NAME <tab> SOURCE PATH in UTF-8, KIND one of file, handle,
// pipe (a source that cannot seek, its length announced), stream (the same, unannounced),
// grows (the same, announced as 1 MiB whatever it holds), memory, folder. "mapped" opens a file
// mapping of the archive as a memory archive of any size.
// Listings go to standard output in UTF-8; extract -e N takes every N-th item and the last, and
// -t keeps only the last MiB of each item taken into memory or a handle (a pipe then), so that
// items of any size need no room on disk.
#include <loomkit/zip.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <map>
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

HANDLE OpenForReading(const std::wstring& path)
{
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

HANDLE CreateForWriting(const std::wstring& path)
{
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WriteAll(HANDLE file, const void* data, size_t n)
{
    DWORD written = 0;
    return WriteFile(file, data, static_cast<DWORD>(n), &written, nullptr) && written == n;
}

bool WriteAll(const std::wstring& path, const void* data, size_t n)
{
    HANDLE file = CreateForWriting(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteAll(file, data, n);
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

// Copies a file into a pipe from a thread, piece by piece: a source that cannot seek.
struct PipeFeed {
    HANDLE read = nullptr, write = nullptr;
    unsigned long long size = 0;
    std::thread pump;

    explicit PipeFeed(const std::wstring& source)
    {
        CreatePipe(&read, &write, nullptr, 1 << 20);
        HANDLE file = OpenForReading(source);
        LARGE_INTEGER length = {};
        GetFileSizeEx(file, &length);
        size = static_cast<unsigned long long>(length.QuadPart);
        pump = std::thread([this, file] {
            std::vector<char> buffer(1 << 20);
            DWORD got;
            while (ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0 &&
                   WriteAll(write, buffer.data(), got)) {
            }
            CloseHandle(file);
            CloseHandle(write);
        });
    }
    ~PipeFeed()
    {
        CloseHandle(read);      // a pump still writing then fails and ends
        pump.join();
    }
};

struct Options {
    std::vector<std::wstring> words;
    std::string password;
    bool hasPassword = false;
    std::string open = "file";
    int every = 1;
    bool tailOnly = false;
    const char* Password() const { return hasPassword ? password.c_str() : nullptr; }
};

Options Parse(int argc, wchar_t** argv)
{
    Options o;
    for (int i = 2; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"-p" && i + 1 < argc) {
            o.password = Utf8(argv[++i]);
            o.hasPassword = true;
        } else if (arg == L"-o" && i + 1 < argc) {
            o.open = Utf8(argv[++i]);
        } else if (arg == L"-e" && i + 1 < argc) {
            o.every = std::max(1, _wtoi(argv[++i]));
        } else if (arg == L"-t") {
            o.tailOnly = true;
        } else {
            o.words.push_back(arg);
        }
    }
    return o;
}

ZIPSTATUS AddItem(HZIP zip, const std::string& kind, const std::wstring& name, const std::wstring& source,
                  std::map<std::wstring, std::string>& memorySources)
{
    if (kind == "file")
        return ZipAdd(zip, name.c_str(), source.c_str());
    if (kind == "folder")
        return ZipAddFolder(zip, name.c_str());
    if (kind == "memory") {
        // Read once: a manifest of many items may name one source many times.
        auto found = memorySources.find(source);
        if (found == memorySources.end())
            found = memorySources.emplace(source, ReadAll(source)).first;
        std::string& bytes = found->second;
        return ZipAdd64(zip, name.c_str(), &bytes[0], bytes.size());
    }
    if (kind == "handle") {
        HANDLE in = OpenForReading(source);
        ZIPSTATUS result = ZipAddHandle(zip, name.c_str(), in);
        CloseHandle(in);
        return result;
    }
    // "pipe" announces the length; "stream" leaves the size unknown until the end; "grows"
    // announces a size that turns out wrong.
    PipeFeed feed(source);
    unsigned long long announced = kind == "pipe" ? feed.size : kind == "grows" ? 1u << 20 : 0;
    return ZipAddHandle64(zip, name.c_str(), feed.read, announced);
}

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
            WriteAll(file, stub.data(), stub.size());
        }
        zip = CreateZipHandle(file, password);
    } else if (output == "pipe") {
        file = CreateForWriting(archive);
        CreatePipe(&pipeRead, &pipeWrite, nullptr, 1 << 20);
        drain = std::thread([pipeRead, file] {
            std::vector<char> buffer(1 << 20);
            DWORD got;
            while (ReadFile(pipeRead, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0)
                WriteAll(file, buffer.data(), got);
        });
        zip = CreateZipHandle(pipeWrite, password);
    }
    if (zip == nullptr)
        return Fail("create", ZS_LAST);

    std::istringstream lines(ReadAll(manifest));
    std::map<std::wstring, std::string> memorySources;
    std::string line;
    int failures = 0;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        std::string kind = line.substr(0, tab1);
        std::wstring name = Wide(line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1));
        std::wstring source = tab2 == std::string::npos ? L"" : Wide(line.substr(tab2 + 1));
        ZIPSTATUS result = AddItem(zip, kind, name, source, memorySources);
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
    HANDLE mapping = nullptr;
    void* view = nullptr;
    std::string bytes;
    ~OpenArchive()
    {
        if (zip != nullptr)
            CloseZipU(zip);
        if (view != nullptr)
            UnmapViewOfFile(view);
        if (mapping != nullptr)
            CloseHandle(mapping);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
};

bool Open(OpenArchive& a, const std::wstring& archive, const std::string& how, const char* password)
{
    if (how == "file") {
        a.zip = OpenZip(archive.c_str(), password);
    } else if (how == "handle" || how == "mapped") {
        a.file = OpenForReading(archive);
        if (how == "handle") {
            a.zip = OpenZipHandle(a.file, password);
        } else {
            LARGE_INTEGER size = {};
            GetFileSizeEx(a.file, &size);
            a.mapping = CreateFileMappingW(a.file, nullptr, PAGE_READONLY, 0, 0, nullptr);
            a.view = a.mapping != nullptr ? MapViewOfFile(a.mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
            a.zip = OpenZip64(a.view, static_cast<unsigned long long>(size.QuadPart), password);
        }
    } else {
        a.bytes = ReadAll(archive);
        a.zip = OpenZip(&a.bytes[0], static_cast<unsigned>(a.bytes.size()), password);
    }
    return a.zip != nullptr;
}

// One line per item: index, attributes, write time (Unix seconds), the 64-bit sizes, the
// uncompressed size ZIPENTRY reports, the index FindZipItem gives for the described name ("-"
// where it was not looked up: finding is a walk from the first item), and the name.
int List(const std::wstring& archive, const std::string& how, const char* password)
{
    OpenArchive a;
    if (!Open(a, archive, how, password))
        return Fail("open", ZS_LAST);
    ZIPENTRY64 all;
    GetZipItem64(a.zip, -1, &all);
    std::printf("items %d\n", all.index);
    int findEvery = all.index > 2000 ? all.index / 7 : 1;
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY64 entry;
        ZIPSTATUS result = GetZipItem64(a.zip, i, &entry);
        ZIPENTRY narrow;
        if (result == ZS_OK)
            result = GetZipItem(a.zip, i, &narrow);
        if (result != ZS_OK)
            return Fail("item", result);
        std::string found = "-";
        if (i % findEvery == 0 || i == all.index - 1) {
            int index = -2;
            FindZipItem(a.zip, entry.name, false, &index, nullptr);
            found = std::to_string(index);
        }
        std::printf("%d\t%02lx\t%lld\t%llu\t%llu\t%lu\t%s\t%s\n", entry.index, entry.attributes,
                    UnixSeconds(entry.writeTime), entry.compressedSize, entry.uncompressedSize, narrow.uncompressedSize,
                    found.c_str(), Utf8(entry.name).c_str());
    }
    return 0;
}

// Where extracted bytes go: a file, or (tail only) a count and the last MiB, written to the
// file at the end.
class Sink {
public:
    Sink(const std::wstring& path, bool tailOnly) : m_path(path), m_tailOnly(tailOnly)
    {
        if (!tailOnly)
            m_file = CreateForWriting(path);
    }
    ~Sink()
    {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
    }
    HANDLE File() const { return m_file; }
    unsigned long long Count() const { return m_count; }
    bool Take(const char* data, size_t n)
    {
        m_count += n;
        if (!m_tailOnly)
            return WriteAll(m_file, data, n);
        m_tail.append(data, n);
        if (m_tail.size() > 2 * kTail)
            m_tail.erase(0, m_tail.size() - kTail);
        return true;
    }
    bool Finish()
    {
        if (m_tailOnly && m_tail.size() > kTail)
            m_tail.erase(0, m_tail.size() - kTail);
        return !m_tailOnly || WriteAll(m_path, m_tail.data(), m_tail.size());
    }

private:
    static constexpr size_t kTail = 1 << 20;
    std::wstring m_path;
    bool m_tailOnly;
    HANDLE m_file = INVALID_HANDLE_VALUE;
    unsigned long long m_count = 0;
    std::string m_tail;
};

// Delivers item `index` into memory in pieces, handing each piece to `sink` as it comes.
ZIPSTATUS UnzipThroughMemory(HZIP zip, int index, unsigned long long size, Sink& sink)
{
    std::vector<char> buffer(7000);     // an odd size, so that pieces end anywhere
    unsigned long long delivered = 0;
    ZIPSTATUS result;
    do {
        result = UnzipItem(zip, index, buffer.data(), static_cast<unsigned>(buffer.size()));
        size_t piece = static_cast<size_t>(std::min<unsigned long long>(buffer.size(), size - delivered));
        if ((result == ZS_OK || result == ZS_MORE_DATA) && !sink.Take(buffer.data(), piece))
            return ZS_WRITE_ERROR;
        delivered += piece;
    } while (result == ZS_MORE_DATA);
    return result;
}

// Extracts item `index` into a handle: the sink's file, or a pipe drained into the sink.
ZIPSTATUS UnzipThroughHandle(HZIP zip, int index, Sink& sink, bool tailOnly)
{
    if (!tailOnly)
        return UnzipItemHandle(zip, index, sink.File());
    HANDLE read, write;
    CreatePipe(&read, &write, nullptr, 1 << 20);
    std::thread drain([read, &sink] {
        std::vector<char> buffer(1 << 20);
        DWORD got;
        while (ReadFile(read, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0)
            sink.Take(buffer.data(), got);
    });
    ZIPSTATUS result = UnzipItemHandle(zip, index, write);
    CloseHandle(write);
    drain.join();
    CloseHandle(read);
    return result;
}

// Extracts every item (or every N-th and the last) under FOLDER by its described name; prints
// one status line per item.
int Extract(const std::wstring& archive, const std::wstring& folder, const std::string& into, const Options& o)
{
    OpenArchive a;
    if (!Open(a, archive, o.open, o.Password()))
        return Fail("open", ZS_LAST);
    SetUnzipBaseDir(a.zip, folder.c_str());
    ZIPENTRY64 all;
    GetZipItem64(a.zip, -1, &all);
    int failures = 0;
    for (int i = 0; i < all.index; ++i) {
        if (i % o.every != 0 && i != all.index - 1)
            continue;
        ZIPENTRY64 entry;
        GetZipItem64(a.zip, i, &entry);
        std::wstring path = folder + L"\\" + entry.name;
        bool isFolder = (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        ZIPSTATUS result;
        if (into != "file")
            MakeParents(path);
        unsigned long long count = 0;
        if (into == "file" || isFolder) {
            result = UnzipItem(a.zip, i, entry.name);
        } else {
            Sink sink(path, o.tailOnly);
            result = into == "handle" ? UnzipThroughHandle(a.zip, i, sink, o.tailOnly)
                                      : UnzipThroughMemory(a.zip, i, entry.uncompressedSize, sink);
            if (result == ZS_OK && !sink.Finish())
                result = ZS_WRITE_ERROR;
            count = sink.Count();
        }
        std::printf("%d\t%08lx\t%llu\t%s\n", i, result, count, Utf8(entry.name).c_str());
        if (result != ZS_OK)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    std::string command = Utf8(argv[1]);
    Options o = Parse(argc, argv);
    if (command == "create" && o.words.size() == 3)
        return Create(o.words[0], o.words[1], Utf8(o.words[2]), o.Password());
    if (command == "list" && o.words.size() == 2)
        return List(o.words[0], Utf8(o.words[1]), o.Password());
    if (command == "extract" && o.words.size() == 3)
        return Extract(o.words[0], o.words[1], Utf8(o.words[2]), o);
    return 2;
}
