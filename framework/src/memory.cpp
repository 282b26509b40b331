// memory.cpp -- the framework's heap, shared by every module that uses framework objects.
#include "framework/fwdefs.h"

#include <cstdlib>
#include <new>

namespace fw {

void* Alloc(size_t bytes)
{
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* Realloc(void* block, size_t bytes)
{
    void* grown = std::realloc(block, bytes ? bytes : 1);
    if (!grown)
        throw std::bad_alloc();
    return grown;
}

void Free(void* block) noexcept
{
    std::free(block);
}

} // namespace fw
