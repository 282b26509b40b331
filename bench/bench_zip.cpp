// bench_zip.cpp -- ZIP throughput against plain zlib on a ~100 MB mixed corpus, measured in one
// run: adding (from memory and from files) against raw deflate at level 8, with what opening a
// source file costs under either call for its information; extracting (into memory, into new
// files and over existing files) against raw inflate (plus plain WriteFile for files); the archive's size against the
// raw deflate output; and the memory used by a 1 MiB and a 1 GiB item. Each figure and its
// ceiling are timed in turns, best of a few rounds.
#include <zlib.h>

#include <loomkit/zip.h>

#include "bench_timer.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct File {
    std::wstring name;
    std::string bytes;
};

// Compressible text, incompressible random bytes and many small files: 100 MB in all.
std::vector<File> MakeCorpus()
{
    std::mt19937 random(2024);
    std::vector<File> corpus;
    const char* words[] = {"needle", "thread", "hoop", "stitch", "satin", "fill", "border", "design", "colour", "frame"};
    for (int i = 0; i < 40; ++i) {
        std::string text;
        while (text.size() < (1u << 20))
            text += std::string(words[random() % 10]) + (random() % 8 == 0 ? ".\r\n" : " ");
        corpus.push_back({L"text\\part" + std::to_wstring(i) + L".txt", text});
    }
    for (int i = 0; i < 10; ++i) {
        std::string noise(4u << 20, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        corpus.push_back({L"random\\block" + std::to_wstring(i) + L".bin", noise});
    }
    for (int i = 0; i < 2000; ++i) {
        std::string small(10240, '\0');
        for (size_t k = 0; k < small.size(); ++k)
            small[k] = i % 2 ? static_cast<char>(random()) : words[(k / 7 + i) % 10][k % 5];
        corpus.push_back({L"small\\f" + std::to_wstring(i) + L".dat", small});
    }
    return corpus;
}

double Megabytes(const std::vector<File>& corpus)
{
    double total = 0;
    for (const File& f : corpus)
        total += static_cast<double>(f.bytes.size());
    return total / 1e6;
}

void WriteWhole(const std::wstring& path, const void* data, size_t n)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, data, static_cast<DWORD>(n), &written, nullptr);
    CloseHandle(file);
}

std::wstring TempFolder()
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"bench_zip_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* sub : {L"\\text", L"\\random", L"\\small"})
        CreateDirectoryW((folder + sub).c_str(), nullptr);
    return folder;
}

void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

// Plain raw deflate at level 8 of every file; returns the compressed streams.
std::vector<std::string> RawDeflateAll(const std::vector<File>& corpus)
{
    z_stream z = {};
    deflateInit2(&z, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::string> out;
    out.reserve(corpus.size());
    for (const File& f : corpus) {
        deflateReset(&z);
        std::string packed(deflateBound(&z, static_cast<uLong>(f.bytes.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.bytes.data()));
        z.avail_in = static_cast<uInt>(f.bytes.size());
        z.next_out = reinterpret_cast<Bytef*>(&packed[0]);
        z.avail_out = static_cast<uInt>(packed.size());
        deflate(&z, Z_FINISH);
        packed.resize(packed.size() - z.avail_out);
        out.push_back(std::move(packed));
    }
    deflateEnd(&z);
    return out;
}

// Plain raw inflate of every stream into `target`; with `folder`, each result is also written
// to its file with one WriteFile.
void RawInflateAll(const std::vector<std::string>& packed, const std::vector<File>& corpus, std::string& target,
                   const std::wstring* folder)
{
    z_stream z = {};
    inflateInit2(&z, -15);
    for (size_t i = 0; i < packed.size(); ++i) {
        inflateReset(&z);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed[i].data()));
        z.avail_in = static_cast<uInt>(packed[i].size());
        z.next_out = reinterpret_cast<Bytef*>(&target[0]);
        z.avail_out = static_cast<uInt>(corpus[i].bytes.size());
        inflate(&z, Z_FINISH);
        if (folder != nullptr)
            WriteWhole(*folder + L"\\" + corpus[i].name, target.data(), corpus[i].bytes.size());
    }
    inflateEnd(&z);
}

size_t PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

// Samples the process's private bytes every few milliseconds while it lives: the highest
// value seen above the value at its start, in MiB.
class MemorySampler {
public:
    MemorySampler() : m_start(PrivateBytes()), m_highest(m_start)
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                m_highest = std::max(m_highest.load(), PrivateBytes());
                Sleep(2);
            }
        });
    }
    double StopMiB()
    {
        m_stop = true;
        m_thread.join();
        m_highest = std::max(m_highest.load(), PrivateBytes());
        return static_cast<double>(m_highest - m_start) / (1 << 20);
    }

private:
    size_t m_start;
    std::atomic<size_t> m_highest;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Adds one item of `size` bytes streamed from a pipe, then extracts it into the NUL device;
// tells how far the process's memory rose (in MiB) during each.
void MeasureMemory(uint64_t size, const std::wstring& folder, double* addMiB, double* extractMiB)
{
    std::wstring archive = folder + L"\\big.zip";
    HANDLE read, write;
    CreatePipe(&read, &write, nullptr, 1 << 16);
    std::thread feed([write, size] {
        std::string piece(1 << 16, '\0');
        for (size_t k = 0; k < piece.size(); ++k)
            piece[k] = static_cast<char>("stitch and thread "[k % 18]);
        DWORD written;
        for (uint64_t sent = 0; sent < size; sent += piece.size())
            WriteFile(write, piece.data(), static_cast<DWORD>(piece.size()), &written, nullptr);
        CloseHandle(write);
    });
    MemorySampler adding;
    HZIP zip = CreateZip(archive.c_str(), nullptr);
    ZipAddHandle(zip, L"big.txt", read, static_cast<unsigned>(size));
    CloseZipZ(zip);
    feed.join();
    CloseHandle(read);
    *addMiB = adding.StopMiB();
    MemorySampler extracting;
    HZIP reader = OpenZip(archive.c_str(), nullptr);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    UnzipItemHandle(reader, 0, nul);
    CloseHandle(nul);
    CloseZipU(reader);
    *extractMiB = extracting.StopMiB();
    DeleteFileW(archive.c_str());
}

// Times each of `works` once per round, in turns (every other round in reverse order, so that
// none always runs in the wake of the same one), and keeps the best time of each: a busy moment
// of the machine then weighs on a figure and its ceiling alike.
std::vector<double> BestInTurns(int rounds, const std::vector<std::function<void()>>& works)
{
    std::vector<double> best(works.size(), 1e30);
    for (int round = 0; round < rounds; ++round)
        for (size_t turn = 0; turn < works.size(); ++turn) {
            size_t i = round % 2 == 0 ? turn : works.size() - 1 - turn;
            double start = bench::Now();
            works[i]();
            best[i] = std::min(best[i], bench::Now() - start);
        }
    return best;
}

// What one source file's opening costs ZipAdd, in microseconds per file, timed in turns over the
// corpus: opening and closing it alone, and with each way of reading its size, times and
// attributes (GetFileInformationByHandle also asks for the volume's serial number).
void MeasureFileInformation(const std::vector<File>& corpus, const std::wstring& folder)
{
    auto eachFile = [&](const std::function<void(HANDLE)>& use) {
        return [&corpus, &folder, use] {
            for (const File& f : corpus) {
                HANDLE file = CreateFileW((folder + L"\\" + f.name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                use(file);
                CloseHandle(file);
            }
        };
    };
    std::vector<double> times = BestInTurns(3, {
        eachFile([](HANDLE) {}),
        eachFile([](HANDLE file) {
            BY_HANDLE_FILE_INFORMATION info;
            GetFileInformationByHandle(file, &info);
        }),
        eachFile([](HANDLE file) {
            FILE_BASIC_INFO basic;
            FILE_STANDARD_INFO standard;
            GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
            GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard);
        }),
    });
    double perFile = 1e6 / static_cast<double>(corpus.size());
    std::printf("per source file: open + close %.0f us; + GetFileInformationByHandle %.0f us; "
                "+ GetFileInformationByHandleEx basic and standard %.0f us\n",
                times[0] * perFile, (times[1] - times[0]) * perFile, (times[2] - times[0]) * perFile);
}

} // namespace

int main()
{
    std::wstring folder = TempFolder();

    // Memory first, before the corpus raises the peak.
    double addSmall, extractSmall, addBig, extractBig;
    MeasureMemory(1u << 20, folder, &addSmall, &extractSmall);
    MeasureMemory(1ull << 30, folder, &addBig, &extractBig);

    std::vector<File> corpus = MakeCorpus();
    double mb = Megabytes(corpus);
    for (const File& f : corpus)
        WriteWhole(folder + L"\\" + f.name, f.bytes.data(), f.bytes.size());
    std::printf("corpus: %zu files, %.1f MB\n", corpus.size(), mb);

    std::vector<std::string> packed = RawDeflateAll(corpus);
    size_t rawSize = 0, headers = 22;
    for (size_t i = 0; i < corpus.size(); ++i) {
        size_t nameBytes = corpus[i].name.size();
        rawSize += packed[i].size();
        headers += 30 + nameBytes + 17 + 46 + nameBytes + 9;
    }

    unsigned capacity = static_cast<unsigned>(rawSize + headers + (16u << 20));
    std::string archive;
    std::wstring archivePath = folder + L"\\corpus.zip";
    auto addMemory = [&] {
        HZIP zip = CreateZip(nullptr, capacity, nullptr);
        for (File& f : corpus)
            ZipAdd(zip, f.name.c_str(), &f.bytes[0], static_cast<unsigned>(f.bytes.size()));
        void* block = nullptr;
        unsigned long length = 0;
        ZipGetMemory(zip, &block, &length);
        archive.assign(static_cast<char*>(block), length);
        CloseZipZ(zip);
    };
    auto addFiles = [&] {
        HZIP zip = CreateZip(archivePath.c_str(), nullptr);
        for (const File& f : corpus)
            ZipAdd(zip, f.name.c_str(), (folder + L"\\" + f.name).c_str());
        CloseZipZ(zip);
    };
    std::vector<double> adding = BestInTurns(3, {[&] { packed = RawDeflateAll(corpus); }, addMemory, addFiles});
    MeasureFileInformation(corpus, folder);
    double deflateTime = adding[0], addMemoryTime = adding[1], addFilesTime = adding[2];

    std::string target(4u << 20, '\0');
    HZIP reader = OpenZip(&archive[0], static_cast<unsigned>(archive.size()), nullptr);
    ZIPENTRY all;
    GetZipItem(reader, -1, &all);
    // Into files twice: into new files (a new folder each round, as a first extraction) and over
    // the files of the round before (as an update over a host's own files), each against its
    // plain ceiling.
    int plainRound = 0, unzipRound = 0;
    auto roundFolder = [&](const wchar_t* kind, int n) { return folder + L"\\" + kind + std::to_wstring(n); };
    auto plainInto = [&](const std::wstring& out) {
        CreateDirectoryW(out.c_str(), nullptr);
        for (const wchar_t* sub : {L"\\text", L"\\random", L"\\small"})
            CreateDirectoryW((out + sub).c_str(), nullptr);
        RawInflateAll(packed, corpus, target, &out);
    };
    auto unzipInto = [&](const std::wstring& out) {
        SetUnzipBaseDir(reader, out.c_str());
        for (int i = 0; i < all.index; ++i) {
            ZIPENTRY entry;
            GetZipItem(reader, i, &entry);
            UnzipItem(reader, i, entry.name);
        }
    };
    auto extractMemory = [&] {
        for (int i = 0; i < all.index; ++i)
            UnzipItem(reader, i, &target[0], static_cast<unsigned>(target.size()));
    };
    // Into memory first: the file rounds leave the system writing back for a while.
    std::vector<double> intoMemory = BestInTurns(6, {[&] { RawInflateAll(packed, corpus, target, nullptr); }, extractMemory});
    std::vector<double> intoNew = BestInTurns(4, {[&] { plainInto(roundFolder(L"plain", plainRound++)); },
                                                  [&] { unzipInto(roundFolder(L"unzipped", unzipRound++)); }});
    std::vector<double> overOld = BestInTurns(4, {[&] { plainInto(roundFolder(L"plain", 0)); },
                                                  [&] { unzipInto(roundFolder(L"unzipped", 0)); }});
    double inflateTime = intoMemory[0], extractMemoryTime = intoMemory[1];
    CloseZipU(reader);

    std::printf("raw deflate level 8: %.1f MB/s; raw inflate: %.1f MB/s; inflate + WriteFile: %.1f MB/s\n",
                mb / deflateTime, mb / inflateTime, mb / intoNew[0]);
    std::printf("ZipAdd from memory / raw deflate:   %.3f (goal >= 0.95)\n", deflateTime / addMemoryTime);
    std::printf("ZipAdd from files / raw deflate:    %.3f (goal >= 0.93)\n", deflateTime / addFilesTime);
    std::printf("UnzipItem into memory / raw inflate: %.3f (goal >= 0.90)\n", inflateTime / extractMemoryTime);
    std::printf("UnzipItem into new files / (raw inflate + WriteFile): %.3f (goal >= 0.85)\n", intoNew[0] / intoNew[1]);
    std::printf("UnzipItem over existing files / (raw inflate + WriteFile): %.3f\n", overOld[0] / overOld[1]);
    std::printf("(archive size - headers) / raw deflate size: %.5f (goal <= 1.001)\n",
                static_cast<double>(archive.size() - headers) / static_cast<double>(rawSize));
    std::printf("peak memory rise, 1 MiB item: add %.1f MiB, extract %.1f MiB\n", addSmall, extractSmall);
    std::printf("peak memory rise, 1 GiB item: add %.1f MiB, extract %.1f MiB (goal: within a few MiB of 1 MiB)\n",
                addBig, extractBig);
    RemoveTree(folder);
    return 0;
}
