// fwdefs.h -- export macro and common includes of the framework DLL.
#pragma once

// The framework is a Unicode build: its classes have members named like Win32's A/W pairs
// (SetWindowText, DrawText, ...), which are the W forms only where UNICODE is defined.
#ifndef UNICODE
#error "loomfw's headers need UNICODE and _UNICODE defined (the loomkit::framework target sets them)"
#endif

#include <windows.h>
#include <cstddef>

// Nor does the framework's, in a program that compiles its sources into itself (LOOMKIT_LINKED_IN).
#if defined(LOOMKIT_LINKED_IN)
#define FW_API
#elif defined(FW_BUILD)
#define FW_API __declspec(dllexport)
#else
#define FW_API __declspec(dllimport)
#endif

namespace fw {
// The one heap of the framework: every block a framework object owns is taken and given back
// here, so an object made in one module may be destroyed in another; the C++ allocation of the
// framework and of the DLLs built on it comes here too. When the heap is exhausted, Alloc and
// Realloc end the process at once, with one line on standard error and this exit code: nothing
// is thrown. TryAlloc (and a nothrow new) answers null instead, for code that reports the
// failure itself.
constexpr DWORD kOutOfMemoryExitCode = 0xC0000017; // STATUS_NO_MEMORY
FW_API void* Alloc(size_t bytes) noexcept;
FW_API void* Realloc(void* block, size_t bytes) noexcept;
FW_API void* TryAlloc(size_t bytes) noexcept;
FW_API void Free(void* block) noexcept;
// For tests: the next `successes` allocations succeed and every later one fails, as on an
// exhausted heap; a negative count ends that.
FW_API void FailAllocationsAfter(long successes) noexcept;
} // namespace fw
