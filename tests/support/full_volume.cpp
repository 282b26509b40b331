// full_volume.cpp -- the import-table swap behind FullVolume.
#include "full_volume.h"

#include "import_table.h"

#include <windows.h>

namespace testing_support {

namespace {

uint64_t g_room = 0;
bool g_flushFails = false;
decltype(&WriteFile) g_realWriteFile = nullptr;
decltype(&FlushFileBuffers) g_realFlush = nullptr;

BOOL WINAPI WriteFileOnFullVolume(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    DWORD fits = count <= g_room ? count : static_cast<DWORD>(g_room);
    DWORD done = 0;
    if (fits > 0 && !g_realWriteFile(file, bytes, fits, &done, overlapped))
        return FALSE;
    g_room -= done;
    if (written != nullptr)
        *written = done;
    if (done == count)
        return TRUE;
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

BOOL WINAPI FlushOnFullVolume(HANDLE file)
{
    if (!g_flushFails)
        return g_realFlush(file);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

} // namespace

FullVolume::FullVolume(uint64_t room, bool flushFails)
{
    g_room = room;
    g_flushFails = flushFails;
    g_realWriteFile = reinterpret_cast<decltype(&WriteFile)>(
        SwapImport(LibraryImportSlot("WriteFile"), reinterpret_cast<void*>(&WriteFileOnFullVolume)));
    g_realFlush = reinterpret_cast<decltype(&FlushFileBuffers)>(
        SwapImport(LibraryImportSlot("FlushFileBuffers"), reinterpret_cast<void*>(&FlushOnFullVolume)));
}

FullVolume::~FullVolume()
{
    SwapImport(LibraryImportSlot("WriteFile"), reinterpret_cast<void*>(g_realWriteFile));
    SwapImport(LibraryImportSlot("FlushFileBuffers"), reinterpret_cast<void*>(g_realFlush));
}

} // namespace testing_support
