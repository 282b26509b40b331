// process_counts.cpp -- counting what the process holds, from the system's counters or, where
// they answer nothing (Wine), by asking about each handle value.
#include "process_counts.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace soak_test {

namespace {

// Adds to the totals instead of setting them, so counts must arrive zeroed. A heap that cannot be
// locked is skipped and its blocks appear in neither figure.
void CountHeaps(ProcessCounts& counts)
{
    // Called without a buffer, GetProcessHeaps only tells how many heaps there are. The 16 spare
    // slots leave room for heaps made between the two calls: 5 heaps give 21 slots, cut back to
    // the number the second call returns.
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    for (HANDLE heap : heaps) {
        // The lock keeps other threads from allocating or freeing in this heap during the walk.
        if (!::HeapLock(heap))
            continue;
        // A zeroed entry starts the walk at the heap's beginning; HeapWalk then uses the same
        // entry as its cursor, so the loop must not alter it.
        PROCESS_HEAP_ENTRY entry = {};
        while (::HeapWalk(heap, &entry)) {
            // The walk also reports regions, uncommitted ranges and free blocks; only blocks in
            // use count.
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                counts.heapBytes += entry.cbData;
                ++counts.heapBlocks;
            }
        }
        ::HeapUnlock(heap);
    }
}

long long CommittedPrivateBytes()
{
    SYSTEM_INFO system;
    ::GetSystemInfo(&system);
    long long bytes = 0;
    auto* address = static_cast<BYTE*>(system.lpMinimumApplicationAddress);
    MEMORY_BASIC_INFORMATION region;
    while (address < system.lpMaximumApplicationAddress && ::VirtualQuery(address, &region, sizeof region)) {
        // Leaves out reserved and free ranges, and the pages of mapped files and loaded modules.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += static_cast<long long>(region.RegionSize);
        // Steps from the region's base: 0x3000 bytes at 0x10000 lead to 0x13000.
        address = static_cast<BYTE*>(region.BaseAddress) + region.RegionSize;
    }
    return bytes;
}

// GDI handle values carry the table index in their low word; a value with an empty high word
// names the entry whatever its generation.
long ProbeGdiObjects()
{
    long count = 0;
    for (UINT_PTR value = 1; value <= 0xFFFF; ++value)
        count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    return count;
}

// USER handles (windows, menus) likewise, at even values from 0x20.
long ProbeUserObjects()
{
    long count = 0;
    // A value adds at most 1, as the menu is asked about only when there is no such window.
    for (UINT_PTR value = 0x20; value <= 0xFFFF; value += 2)
        count += ::IsWindow(reinterpret_cast<HWND>(value)) || ::IsMenu(reinterpret_cast<HMENU>(value));
    return count;
}

// Kernel handle values are multiples of 4, so this asks about 16383 values; the query succeeds
// only for an open handle, and the flags it returns are ignored.
long ProbeKernelHandles()
{
    long count = 0;
    DWORD flags;
    for (UINT_PTR value = 4; value <= 0xFFFF; value += 4)
        count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    return count;
}

} // namespace

ProcessCounts CountProcess()
{
    ProcessCounts counts;
    CountHeaps(counts);
    counts.privateBytes = CommittedPrivateBytes();
    HANDLE process = ::GetCurrentProcess();
    counts.gdiObjects = static_cast<long>(::GetGuiResources(process, GR_GDIOBJECTS));
    // Zero is taken as no answer; if the process truly has no GDI objects, the probe merely finds
    // 0 again.
    if (!counts.gdiObjects)
        counts.gdiObjects = ProbeGdiObjects();
    counts.userObjects = static_cast<long>(::GetGuiResources(process, GR_USEROBJECTS));
    if (!counts.userObjects)
        counts.userObjects = ProbeUserObjects();
    DWORD handles = 0;
    // A failed call and a count of 0 both lead to the probe.
    counts.kernelHandles = ::GetProcessHandleCount(process, &handles) && handles ? static_cast<long>(handles)
                                                                                  : ProbeKernelHandles();
    return counts;
}

std::string Describe(const ProcessCounts& counts)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "heap %lld bytes in %lld blocks, private %lld KiB, %ld GDI objects, %ld USER objects, %ld kernel "
                  "handles",
                  counts.heapBytes, counts.heapBlocks, counts.privateBytes / 1024, counts.gdiObjects,
                  counts.userObjects, counts.kernelHandles);
    return text;
}

} // namespace soak_test
