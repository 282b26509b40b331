// process_counts.h -- what the process holds at a moment: heap blocks in use, committed private
// memory, GDI objects, USER objects and kernel handles.
#pragma once

#include <string>

namespace soak_test {

struct ProcessCounts {
    long long heapBytes = 0;    // in the blocks in use, over every heap of the process
    long long heapBlocks = 0;
    long long privateBytes = 0; // committed private memory
    long gdiObjects = 0;
    long userObjects = 0;
    long kernelHandles = 0;
};

// Wine answers 0 for GetGuiResources and GetProcessHandleCount: where the system's counters say
// nothing, the handles are counted by asking about each possible handle value.
ProcessCounts CountProcess();

std::string Describe(const ProcessCounts& counts);

} // namespace soak_test
