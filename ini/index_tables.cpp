// index_tables.cpp -- allocation of name index tables through a process-wide cache of large ones.
#include "ini/index_tables.h"

#include "ini/block_pool.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ini {

namespace {

// Tables of many sections or values grow to megabytes, which the C heap takes straight from the
// system and gives back on release: under Wine every fresh page then costs a fault of several
// microseconds, more than filling it with zeros. Freed large tables are kept, up to a bound,
// for the next index of the same size.
class TableCache {
public:
    static constexpr size_t kSmallestKept = 64 * 1024;
    static constexpr size_t kRetainedBytes = 16 * 1024 * 1024;
    static constexpr size_t kRetainedTables = 16;

    ~TableCache()
    {
        for (size_t i = 0; i < m_count; ++i)
            std::free(m_tables[i].memory);
    }

    void* Take(size_t bytes)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (size_t i = 0; i < m_count; ++i)
            if (m_tables[i].bytes == bytes) {
                void* memory = m_tables[i].memory;
                m_tables[i] = m_tables[--m_count];
                m_retained -= bytes;
                return memory;
            }
        return nullptr;
    }

    bool Keep(void* memory, size_t bytes)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_count == kRetainedTables || m_retained + bytes > kRetainedBytes)
            return false;
        m_tables[m_count++] = Table{memory, bytes};
        m_retained += bytes;
        return true;
    }

private:
    struct Table {
        void* memory;
        size_t bytes;
    };

    std::mutex m_lock;
    Table m_tables[kRetainedTables] = {};
    size_t m_count = 0;
    size_t m_retained = 0;
};

TableCache& Cache()
{
    static TableCache cache;
    return cache;
}

} // namespace

void* AllocateIndexTable(size_t bytes)
{
    if (!kPlainHeap && bytes >= TableCache::kSmallestKept) {
        if (void* kept = Cache().Take(bytes)) {
            std::memset(kept, 0, bytes);
            return kept;
        }
    }
    return std::calloc(bytes, 1);
}

void FreeIndexTable(void* table, size_t bytes)
{
    if (table == nullptr)
        return;
    if (!kPlainHeap && bytes >= TableCache::kSmallestKept && Cache().Keep(table, bytes))
        return;
    std::free(table);
}

} // namespace ini
