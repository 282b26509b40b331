// library_reads.cpp -- the ReadFile import-table swap behind LibraryReads.
#include "library_reads.h"

#include <import_table.h>

namespace zip_fixture {

namespace {

// Points the library's import of ReadFile at a wrapper that consults a callback before reads of
// one chosen handle and can make them fail. The state is global, so only one LibraryReads can be
// active at a time.
HANDLE g_watched = nullptr;
std::function<DWORD(int)> g_before;
int g_reads = 0;
decltype(&ReadFile) g_realReadFile = nullptr;

BOOL WINAPI WatchedReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD got, LPOVERLAPPED overlapped)
{
    if (file == g_watched) {
        // Reads are numbered from 1. A nonzero answer becomes the read's last error; 0 lets the
        // real read run.
        DWORD error = g_before(++g_reads);
        if (error != 0) {
            if (got != nullptr)
                *got = 0;
            SetLastError(error);
            return FALSE;
        }
    }
    return g_realReadFile(file, buffer, count, got, overlapped);
}

} // namespace

LibraryReads::LibraryReads(HANDLE watched, std::function<DWORD(int read)> before)
{
    // Set before the swap, because the wrapper uses these once it is installed.
    g_watched = watched;
    g_before = std::move(before);
    g_reads = 0;
    g_realReadFile = reinterpret_cast<decltype(&ReadFile)>(testing_support::SwapImport(
        testing_support::LibraryImportSlot("ReadFile"), reinterpret_cast<void*>(&WatchedReadFile)));
}

LibraryReads::~LibraryReads()
{
    testing_support::SwapImport(testing_support::LibraryImportSlot("ReadFile"), reinterpret_cast<void*>(g_realReadFile));
    g_watched = nullptr;
    g_before = nullptr;
}

} // namespace zip_fixture
