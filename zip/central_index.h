// central_index.h -- CentralIndex: what one pass over the central directory tells of every item,
// kept so that no look-up walks the records: where each record lies, how far its item's bytes may
// reach before they overlap another item or the directory, and a hash table of the names.
#pragma once

#include "zip/archive_input.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace loomkit::zip {

class CentralIndex {
public:
    // Reads the records in order from the directory's first, at most `count`, up to the first
    // that cannot be read; null when there is no memory for the index.
    static std::unique_ptr<CentralIndex> Build(ArchiveInput& input, uint64_t prefix, uint64_t directoryOffset,
                                               uint64_t directorySize, int count);

    // The records read: items from here on have none.
    int Indexed() const { return static_cast<int>(m_items.size()); }
    uint64_t RecordPosition(int index) const { return m_items[index].recordPos; }
    // The position that the item's local header, name, extra field and data must end at or
    // before: the next local header or the central directory. 0 for an item whose least extent
    // already overlaps another's (no item fits there).
    uint64_t Limit(int index) const { return m_items[index].limit; }

    // Calls `visit(index)` for every item with a name of this folded hash (FoldedNameHash), in
    // no particular order; an item may come twice.
    template <typename Visit>
    void ForEachCandidate(uint32_t hash, Visit visit) const
    {
        for (uint32_t link = m_buckets[hash & m_bucketMask]; link != kNoLink; link = m_links[link].next)
            if (m_links[link].hash == hash)
                visit(static_cast<int>(m_links[link].item));
    }

private:
    static constexpr uint32_t kNoLink = 0xFFFFFFFF;
    struct Item {
        uint64_t recordPos;
        uint64_t limit;
    };
    // A name an item answers to, in its bucket's chain.
    struct Link {
        uint32_t hash;
        uint32_t item;
        uint32_t next;
    };
    struct Extent;

    void AddName(uint32_t item, uint32_t hash);
    void SetLimits(std::vector<Extent>& extents, uint64_t directoryStart, uint64_t directoryEnd);
    void MakeBuckets();

    std::vector<Item> m_items;
    std::vector<Link> m_links;
    std::vector<uint32_t> m_buckets;
    uint32_t m_bucketMask = 0;
};

} // namespace loomkit::zip
