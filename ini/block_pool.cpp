// block_pool.cpp -- chunked allocation with size-class free lists for tree records.
#include "ini/block_pool.h"

#include <cstdlib>
#include <mutex>

namespace ini {

namespace {

// Chunks a released tree gives back are kept for the next tree, up to a bound: a fresh page
// costs a fault of several microseconds under Wine, more than reading the bytes it will hold.
class ChunkCache {
public:
    static constexpr size_t kRetainedChunks = 256;  // 64 MiB of 256 KiB chunks

    ~ChunkCache()
    {
        while (m_free != nullptr) {
            void* next = *static_cast<void**>(m_free);
            std::free(m_free);
            m_free = next;
        }
    }

    void* Take(size_t bytes)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_free != nullptr) {
                void* chunk = m_free;
                m_free = *static_cast<void**>(chunk);
                --m_count;
                return chunk;
            }
        }
        return std::malloc(bytes);
    }

    void Give(void* chunk)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_count < kRetainedChunks) {
                *static_cast<void**>(chunk) = m_free;
                m_free = chunk;
                ++m_count;
                return;
            }
        }
        std::free(chunk);
    }

private:
    std::mutex m_lock;
    void* m_free = nullptr;
    size_t m_count = 0;
};

ChunkCache& Cache()
{
    static ChunkCache cache;
    return cache;
}

} // namespace

BlockPool::~BlockPool()
{
    ReleaseChunks();
}

void* BlockPool::Allocate(size_t bytes)
{
    if (kPlainHeap)
        return std::malloc(bytes);
    size_t rounded = (bytes + kGranule - 1) / kGranule * kGranule;
    if (rounded > kLargest)
        return std::malloc(rounded);
    FreeBlock*& list = m_free[rounded / kGranule];
    if (list != nullptr) {
        FreeBlock* block = list;
        list = block->next;
        return block;
    }
    if (static_cast<size_t>(m_end - m_cursor) < rounded) {
        Chunk* chunk = static_cast<Chunk*>(Cache().Take(kChunkBytes));
        if (chunk == nullptr)
            return nullptr;
        chunk->next = m_chunks;
        m_chunks = chunk;
        // The rest of the old chunk is lost; it is smaller than one large block.
        m_cursor = reinterpret_cast<char*>(chunk) + sizeof(Chunk) + (kGranule - sizeof(Chunk) % kGranule) % kGranule;
        m_end = reinterpret_cast<char*>(chunk) + kChunkBytes;
    }
    void* block = m_cursor;
    m_cursor += rounded;
    return block;
}

void BlockPool::Free(void* block, size_t bytes)
{
    if (block == nullptr)
        return;
    size_t rounded = (bytes + kGranule - 1) / kGranule * kGranule;
    if (kPlainHeap || rounded > kLargest) {
        std::free(block);
        return;
    }
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = m_free[rounded / kGranule];
    m_free[rounded / kGranule] = freed;
}

void BlockPool::ReleaseChunks()
{
    while (m_chunks != nullptr) {
        Chunk* next = m_chunks->next;
        Cache().Give(m_chunks);
        m_chunks = next;
    }
    for (FreeBlock*& list : m_free)
        list = nullptr;
    m_cursor = m_end = nullptr;
}

} // namespace ini
