// operator_new.cpp -- C++ allocation in a module built on the framework goes to the framework's
// heap (memory.cpp): the standard containers and every new of the module then end the process on
// exhaustion as the framework does, instead of throwing into a window procedure or a host, and a
// nothrow new still answers null for code that reports the failure itself. Compiled into the
// framework DLL and into each regular DLL on it (framework_dllmodule).
#include "framework/fwdefs.h"

#include <new>

void* operator new(size_t bytes) { return fw::Alloc(bytes); }
void* operator new[](size_t bytes) { return fw::Alloc(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return fw::TryAlloc(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return fw::TryAlloc(bytes); }
void operator delete(void* block) noexcept { fw::Free(block); }
void operator delete[](void* block) noexcept { fw::Free(block); }
void operator delete(void* block, size_t) noexcept { fw::Free(block); }
void operator delete[](void* block, size_t) noexcept { fw::Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { fw::Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { fw::Free(block); }
