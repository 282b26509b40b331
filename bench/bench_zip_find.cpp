// bench_zip_find.cpp -- finding items by name and describing them in random order, in archives
// of 10, 1,000, 10,000 and 70,000 items opened from a file and from memory: the time of one
// FindZipItem (hit, hit ignoring case, miss) and one random GetZipItem, measured in one run
// against the floor of any look-up through a file, one seek and one read of a central record.
// The first find after opening is timed apart: it may read the whole central directory; so is a
// listing, the open and a description of every item in order.
#include <loomkit/zip.h>

#include "bench_files.h"
#include "bench_timer.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kBudget = 0.25;    // seconds of calls per figure, at least one call
constexpr int kMostCalls = 20000;

std::wstring ItemName(int i)
{
    wchar_t name[64];
    swprintf(name, 64, L"Folder%03d/Stitch_Item%06d.dat", i % 500, i);
    return name;
}

std::wstring Upper(std::wstring name)
{
    for (wchar_t& c : name)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return name;
}

// An archive of `count` one-byte stored items, written by the library into memory.
std::string MakeArchive(int count)
{
    unsigned capacity = static_cast<unsigned>(count) * 200u + (1u << 20);
    HZIP zip = CreateZip(nullptr, capacity, nullptr);
    char byte = 'x';
    for (int i = 0; i < count; ++i)
        ZipAdd(zip, ItemName(i).c_str(), &byte, 1);
    void* block = nullptr;
    unsigned long length = 0;
    ZipGetMemory(zip, &block, &length);
    std::string bytes(static_cast<char*>(block), length);
    CloseZipZ(zip);
    return bytes;
}

// Microseconds per call of `call` (given the call's number), over the budget.
double MicrosecondsPerCall(const std::function<void(int)>& call)
{
    int calls = 0;
    double start = bench::Now(), took = 0;
    do {
        call(calls++);
        took = bench::Now() - start;
    } while (took < kBudget && calls < kMostCalls);
    return took * 1e6 / calls;
}

// The floor through a file: a seek to a random central record and a read of its fixed part.
double RecordReadFloor(const std::wstring& path, const std::string& bytes, int count)
{
    uint32_t directory = 0;
    std::memcpy(&directory, bytes.data() + bytes.size() - 22 + 16, 4);
    uint64_t span = bytes.size() - 22 - directory;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::mt19937 random(count);
    char record[46];
    double us = MicrosecondsPerCall([&](int) {
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(directory + random() % std::max<uint64_t>(span - 46, 1));
        DWORD got = 0;
        SetFilePointerEx(file, at, nullptr, FILE_BEGIN);
        ReadFile(file, record, 46, &got, nullptr);
    });
    CloseHandle(file);
    return us;
}

struct Figures {
    double open, firstFind, find, findIgnoringCase, miss, describe, listing;
};

Figures Measure(const std::function<HZIP()>& open, int count)
{
    Figures f = {};
    std::mt19937 random(7 * count + 1);
    // Open and first find, a few times; the open alone subtracted.
    double openOnly = bench::BestOf(3, [&] { CloseZipU(open()); });
    double openAndFind = bench::BestOf(3, [&] {
        HZIP h = open();
        int index;
        FindZipItem(h, ItemName(count / 2).c_str(), false, &index, nullptr);
        CloseZipU(h);
    });
    f.open = openOnly * 1e6;
    f.firstFind = std::max(0.0, openAndFind - openOnly) * 1e6;
    // What a host listing the archive pays: open, then every item described in order.
    f.listing = bench::BestOf(3, [&] {
        HZIP h = open();
        ZIPENTRY entry;
        for (int i = 0; i < count; ++i)
            GetZipItem(h, i, &entry);
        CloseZipU(h);
    }) * 1e3;

    HZIP h = open();
    std::vector<std::wstring> names(256), upper(256);
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = ItemName(static_cast<int>(random() % count));
        upper[i] = Upper(names[i]);
    }
    int index = -1;
    f.find = MicrosecondsPerCall([&](int call) { FindZipItem(h, names[call % 256].c_str(), false, &index, nullptr); });
    f.findIgnoringCase =
        MicrosecondsPerCall([&](int call) { FindZipItem(h, upper[call % 256].c_str(), true, &index, nullptr); });
    f.miss = MicrosecondsPerCall([&](int) { FindZipItem(h, L"Folder000/none.dat", false, &index, nullptr); });
    ZIPENTRY entry;
    f.describe = MicrosecondsPerCall([&](int) { GetZipItem(h, static_cast<int>(random() % count), &entry); });
    CloseZipU(h);
    return f;
}

void Print(const char* input, int count, const Figures& f, double floor)
{
    std::printf("%-6s %6d items: open %8.1f us, first find %9.1f us; find %9.2f us (%7.1fx floor), ignoring case %9.2f us, miss %9.2f us; "
                "random GetZipItem %9.2f us (%7.1fx floor); open and describe all %8.2f ms\n",
                input, count, f.open, f.firstFind, f.find, f.find / floor, f.findIgnoringCase, f.miss, f.describe, f.describe / floor,
                f.listing);
}

} // namespace

int main()
{
    std::printf("goal: find and random GetZipItem at 70000 items <= 50 us through a file; no slower than before at 10 items\n");
    for (int count : {10, 1000, 10000, 70000}) {
        std::string bytes = MakeArchive(count);
        std::wstring path = bench::TempPath((L"bench_zip_find_" + std::to_wstring(count) + L".zip").c_str());
        bench::WriteBytes(path, bytes);
        double floor = RecordReadFloor(path, bytes, count);
        Figures fromFile = Measure([&] { return OpenZip(path.c_str(), nullptr); }, count);
        Figures fromMemory =
            Measure([&] { return OpenZip(&bytes[0], static_cast<unsigned>(bytes.size()), nullptr); }, count);
        std::printf("floor: one seek and 46-byte read through a file %.2f us\n", floor);
        Print("file", count, fromFile, floor);
        Print("memory", count, fromMemory, floor);
        DeleteFileW(path.c_str());
    }
    return 0;
}
