// memory.cpp -- the framework's heap, shared by every module that uses framework objects, and what
// happens when it runs out: the process ends at once with one line on standard error. Nothing is
// thrown: an exception cannot pass back through the system's callback frames (window procedures,
// hooks) on x64, and no caller of the library is prepared for one.
#include "framework/fwdefs.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// The test seam: how many allocations may still succeed; negative when none is set to fail.
std::atomic<long> g_successesLeft{-1};

bool SeamRefuses() noexcept
{
    long left = g_successesLeft.load(std::memory_order_relaxed);
    while (left >= 0) {
        if (left == 0)
            return true;
        if (g_successesLeft.compare_exchange_weak(left, left - 1, std::memory_order_relaxed))
            return false;
    }
    return false;
}

[[noreturn]] void EndProcess() noexcept
{
#ifdef _WIN32
    // At once: no DLL's detach code is to run on a heap that has nothing left.
    ::TerminateProcess(::GetCurrentProcess(), fw::kOutOfMemoryExitCode);
#endif
    std::_Exit(static_cast<int>(fw::kOutOfMemoryExitCode)); // where there is no TerminateProcess (the native build)
}

[[noreturn]] void OutOfMemory(size_t bytes) noexcept
{
    std::fprintf(stderr, "loomfw: out of memory (%llu bytes asked for); the process ends\n",
                 static_cast<unsigned long long>(bytes));
    std::fflush(stderr);
    EndProcess();
}

} // namespace

namespace fw {

void* TryAlloc(size_t bytes) noexcept { return SeamRefuses() ? nullptr : std::malloc(bytes ? bytes : 1); }

void* Alloc(size_t bytes) noexcept
{
    void* block = TryAlloc(bytes);
    if (!block)
        OutOfMemory(bytes);
    return block;
}

void* Realloc(void* block, size_t bytes) noexcept
{
    void* grown = SeamRefuses() ? nullptr : std::realloc(block, bytes ? bytes : 1);
    if (!grown)
        OutOfMemory(bytes);
    return grown;
}

void Free(void* block) noexcept { std::free(block); }

void FailAllocationsAfter(long successes) noexcept { g_successesLeft.store(successes < 0 ? -1 : successes); }

} // namespace fw
