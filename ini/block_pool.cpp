// block_pool.cpp -- chunked allocation with size-class free lists for tree records.
#include "ini/block_pool.h"

#include <cstdlib>

namespace ini {

BlockPool::~BlockPool()
{
    ReleaseChunks();
}

void* BlockPool::Allocate(size_t bytes)
{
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
        Chunk* chunk = static_cast<Chunk*>(std::malloc(kChunkBytes));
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
    if (rounded > kLargest) {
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
        std::free(m_chunks);
        m_chunks = next;
    }
    for (FreeBlock*& list : m_free)
        list = nullptr;
    m_cursor = m_end = nullptr;
}

} // namespace ini
