// central_index.cpp -- building the item index in one pass over the central records: their
// positions, the reach of each item before it overlaps another, and the hash table of names.
#include "zip/central_index.h"

#include "zip/bytes.h"
#include "zip/directory.h"
#include "zip/format.h"
#include "zip/name_match.h"
#include "zip/names.h"

#include <algorithm>
#include <cwchar>
#include <limits>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kLargestBlock = 256 * 1024;
constexpr uint64_t kSmallestBlock = 4096;

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > kNoLimit - b ? kNoLimit : a + b; }

// The central records' bytes in the order they come, read a large block at a time (those of a
// memory archive where they lie), so that a record costs no read of its own.
class RecordReader {
public:
    RecordReader(ArchiveInput& input, uint64_t prefix, uint64_t directorySize)
        : m_input(input),
          m_prefix(prefix),
          m_capacity(static_cast<uint32_t>(std::clamp(directorySize, kSmallestBlock, kLargestBlock)))
    {
    }

    // The n bytes at `position` (relative to the archive), or null when the input ends before
    // them. Positions only grow; the bytes stay valid until the next call.
    const uint8_t* Bytes(uint64_t position, uint32_t n)
    {
        if (const uint8_t* inPlace = m_input.Span(m_prefix + position, n))
            return inPlace;
        if (position >= m_blockStart && position - m_blockStart + n <= m_blockLength)
            return m_block.get() + (position - m_blockStart);
        // A record longer than the directory's stated size takes a block of its own length.
        if (n > m_capacity) {
            m_capacity = n;
            m_block.reset();
        }
        if (m_block == nullptr)
            m_block.reset(new uint8_t[m_capacity]);
        m_blockStart = position;
        m_blockLength = m_input.ReadAt(m_prefix + position, m_block.get(), m_capacity);
        return n <= m_blockLength ? m_block.get() : nullptr;
    }

private:
    ArchiveInput& m_input;
    uint64_t m_prefix;
    uint32_t m_capacity;
    std::unique_ptr<uint8_t[]> m_block;
    uint64_t m_blockStart = 0;
    uint32_t m_blockLength = 0;
};

} // namespace

// The bytes an item or the central directory takes, from its first: for an item, its local
// header, name and data, the local extra field left out (only its local header tells it).
struct CentralIndex::Extent {
    uint64_t start;
    uint64_t end;
    uint32_t item;      // kDirectory for the central directory
    static constexpr uint32_t kDirectory = 0xFFFFFFFF;
};

std::unique_ptr<CentralIndex> CentralIndex::Build(ArchiveInput& input, uint64_t prefix, uint64_t directoryOffset,
                                                  uint64_t directorySize, int count)
{
    try {
        std::unique_ptr<CentralIndex> index(new CentralIndex);
        RecordReader reader(input, prefix, directorySize);
        std::vector<Extent> extents;
        // Room for the records the directory can hold, within reason: a size that lies must not
        // make the index fail before a record is read.
        constexpr uint64_t kMostReserved = 1 << 20;
        size_t expected = static_cast<size_t>(std::min({static_cast<uint64_t>(count), directorySize / f::kCentralSize + 1, kMostReserved}));
        extents.reserve(expected + 1);
        index->m_items.reserve(expected);
        index->m_links.reserve(expected);
        uint64_t position = directoryOffset;
        for (int i = 0; i < count; ++i) {
            const uint8_t* fixed = reader.Bytes(position, f::kCentralSize);
            if (fixed == nullptr)
                break;
            uint16_t nameLength = Get16(fixed + f::kCentralNameLength);
            uint32_t length = f::kCentralSize + nameLength + Get16(fixed + f::kCentralExtraLength);
            uint64_t next = position + length + Get16(fixed + f::kCentralCommentLength);
            const uint8_t* bytes = reader.Bytes(position, length);
            CentralRecord record;
            if (bytes == nullptr || !DecodeCentralRecord(bytes, length, &record))
                break;
            uint32_t item = static_cast<uint32_t>(i);
            index->m_items.push_back({position, kNoLimit});
            extents.push_back({record.localOffset,
                               SaturatingAdd(record.localOffset, SaturatingAdd(f::kLocalSize + nameLength, record.compressedSize)),
                               item});

            const char* name = reinterpret_cast<const char*>(bytes + f::kCentralSize);
            if (DescribedAsStored(name, nameLength)) {
                index->AddName(item, FoldedAsciiHash(name, nameLength));
            } else {
                ItemNames names(name, nameLength, (record.flags & f::kFlagUtf8) != 0);
                uint32_t hashes[2];
                for (size_t k = 0; k < names.Count(); ++k) {
                    FoldCase(names.Name(k), names.Length(k));
                    hashes[k] = FoldedNameHash(names.Name(k), names.Length(k));
                    if (k == 0 || hashes[k] != hashes[0])
                        index->AddName(item, hashes[k]);
                }
            }
            position = next;
        }
        index->SetLimits(extents, directoryOffset, std::max(SaturatingAdd(directoryOffset, directorySize), position));
        index->MakeBuckets();
        return index;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CentralIndex::AddName(uint32_t item, uint32_t hash) { m_links.push_back({hash, item, kNoLink}); }

// Each item may reach up to the next extent's start. Where extents overlap, every item among them
// is refused: each extent that starts before the furthest end so far overlaps the one that
// reached there (and any overlap shows that way).
void CentralIndex::SetLimits(std::vector<Extent>& extents, uint64_t directoryStart, uint64_t directoryEnd)
{
    extents.push_back({directoryStart, directoryEnd, Extent::kDirectory});
    auto earlier = [](const Extent& a, const Extent& b) { return a.start < b.start || (a.start == b.start && a.item < b.item); };
    // An archive's items mostly come in the order of their data, the directory after them.
    if (!std::is_sorted(extents.begin(), extents.end(), earlier))
        std::sort(extents.begin(), extents.end(), earlier);
    auto refuse = [this](const Extent& e) {
        if (e.item != Extent::kDirectory)
            m_items[e.item].limit = 0;
    };
    for (size_t p = 0; p + 1 < extents.size(); ++p)
        if (extents[p].item != Extent::kDirectory)
            m_items[extents[p].item].limit = extents[p + 1].start;
    const Extent* furthest = nullptr;
    for (const Extent& e : extents) {
        if (furthest != nullptr && e.start < furthest->end) {
            refuse(e);
            refuse(*furthest);
        }
        if (furthest == nullptr || e.end > furthest->end)
            furthest = &e;
    }
}

void CentralIndex::MakeBuckets()
{
    size_t buckets = 1;
    while (buckets < m_links.size())
        buckets *= 2;
    m_buckets.assign(buckets, kNoLink);
    m_bucketMask = static_cast<uint32_t>(buckets - 1);
    for (uint32_t link = 0; link < m_links.size(); ++link) {
        uint32_t& head = m_buckets[m_links[link].hash & m_bucketMask];
        m_links[link].next = head;
        head = link;
    }
}

} // namespace loomkit::zip
