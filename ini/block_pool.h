// block_pool.h -- BlockPool: the allocator of one tree's section and value records.
// Small blocks are cut from large chunks and recycled through free lists by size, so a loaded
// tree carries no per-record heap overhead; large blocks come from the C heap. The chunks of a
// released tree go to a process-wide cache (at most 64 MiB) for the next tree.
#pragma once

#include <cstddef>

namespace ini {

// The native fuzz build defines LOOMKIT_PLAIN_HEAP: every block of a tree, and every index
// table, then comes from the C heap at its exact size and goes straight back, so that the
// address sanitizer sees the bounds and the lifetime of each record.
#ifdef LOOMKIT_PLAIN_HEAP
constexpr bool kPlainHeap = true;
#else
constexpr bool kPlainHeap = false;
#endif

class BlockPool {
public:
    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // 8-byte aligned; nullptr when memory is short.
    void* Allocate(size_t bytes);
    // `bytes` must be what the block was allocated with.
    void Free(void* block, size_t bytes);
    // Frees every chunk at once; blocks from the C heap must have been freed one by one.
    void ReleaseChunks();

private:
    static constexpr size_t kGranule = 8;
    static constexpr size_t kLargest = 1024;                 // bigger blocks use the C heap
    static constexpr size_t kChunkBytes = 256 * 1024;

    struct FreeBlock { FreeBlock* next; };
    struct Chunk { Chunk* next; };

    FreeBlock* m_free[kLargest / kGranule + 1] = {};
    Chunk* m_chunks = nullptr;
    char* m_cursor = nullptr;      // unused space of the newest chunk
    char* m_end = nullptr;
};

} // namespace ini
