// full_volume.cpp -- the import-table swap behind FullVolume.
#include "full_volume.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace ini_test {

namespace {

// A FullVolume stores its room and flush setting here, then points two import slots of
// loomkit64.dll at the functions below; they count the room down, call the saved real functions
// and report a full disk, until the destructor swaps the slots back. This state is global, so only
// one FullVolume may be alive at a time: a second would save the replacements as the real
// functions, and they would then call themselves.
uint64_t g_room = 0;
bool g_flushFails = false;
decltype(&WriteFile) g_realWriteFile = nullptr;
decltype(&FlushFileBuffers) g_realFlush = nullptr;

BOOL WINAPI WriteFileOnFullVolume(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    // With 5 bytes of room and a count of 4096, 5 bytes fit. The cast loses nothing, because the
    // room is below a DWORD count there.
    DWORD fits = count <= g_room ? count : static_cast<DWORD>(g_room);
    DWORD done = 0;
    if (fits > 0 && !g_realWriteFile(file, bytes, fits, &done, overlapped))
        return FALSE;
    // Only bytes really written use up room; if the real call fails, the room and its error code
    // stay as they are.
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

// The import-table slot through which `module` calls `function` of `dll`.
void** ImportSlot(HMODULE module, const char* dll, const char* function)
{
    auto base = reinterpret_cast<BYTE*>(module);
    auto nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0)
            continue;
        // The loader overwrites FirstThunk with addresses while OriginalFirstThunk keeps the
        // names, so both arrays are walked in step.
        auto names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    throw std::runtime_error(std::string("the library does not import ") + function);
}

// Puts `replacement` into the slot and answers what was there.
void* Swap(void** slot, void* replacement)
{
    DWORD old;
    // The import table may lie in a read-only page, so it is made writable for the exchange and
    // then gets its old protection back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    void* previous = *slot;
    *slot = replacement;
    VirtualProtect(slot, sizeof *slot, old, &old);
    return previous;
}

void** Slot(const char* function)
{
    // GetModuleHandleW finds a module but does not load it, so the library must already be in the
    // process.
    return ImportSlot(GetModuleHandleW(L"loomkit64.dll"), "KERNEL32.dll", function);
}

} // namespace

FullVolume::FullVolume(uint64_t room, bool flushFails)
{
    // Both settings are in place before the slots change, so the first redirected call already
    // sees them.
    g_room = room;
    g_flushFails = flushFails;
    g_realWriteFile = reinterpret_cast<decltype(&WriteFile)>(
        Swap(Slot("WriteFile"), reinterpret_cast<void*>(&WriteFileOnFullVolume)));
    g_realFlush = reinterpret_cast<decltype(&FlushFileBuffers)>(
        Swap(Slot("FlushFileBuffers"), reinterpret_cast<void*>(&FlushOnFullVolume)));
}

FullVolume::~FullVolume()
{
    Swap(Slot("WriteFile"), reinterpret_cast<void*>(g_realWriteFile));
    Swap(Slot("FlushFileBuffers"), reinterpret_cast<void*>(g_realFlush));
}

} // namespace ini_test
