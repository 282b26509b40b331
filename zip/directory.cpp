// directory.cpp -- the end-record search (ZIP64 records included), reading central records by
// index, finding them by name and checking local headers.
#include "zip/directory.h"

#include "zip/bytes.h"
#include "zip/extra_field.h"
#include "zip/format.h"
#include "zip/name_match.h"
#include "zip/names.h"

#include <algorithm>
#include <cwchar>

namespace loomkit::zip {

namespace f = format;

namespace {

// An end record followed by the longest comment starts this far from the end, so the search need
// not go back further.
constexpr uint32_t kSearchLimit = f::kEndSize + f::kMaxCommentLength;
constexpr uint32_t kSearchStep = 1024;
constexpr uint32_t kWindowSize = kSearchStep + 4;   // windows overlap by one signature

// Item indexes are signed 32-bit.
constexpr uint64_t kMaxItems = 0x7FFFFFFF;

} // namespace

// What the end records say about the central directory.
struct ZipDirectory::EndFields {
    // Classic 16-bit and 32-bit values are widened as they stand, so Open can still recognise the
    // all-ones markers that point to a ZIP64 record.
    uint64_t thisDisk, directoryDisk, itemsOnDisk, totalItems, directorySize, directoryOffset;
    uint64_t position;      // of the record that follows the directory
    bool zip64;
};

ZipDirectory::ZipDirectory(std::unique_ptr<ArchiveInput> input, uint64_t start) : m_input(std::move(input)), m_start(start) {}

// Searches backwards from the end of the input in overlapping windows. The position it gives
// counts from m_start, as ReadFromStart expects, not from the container's first byte.
bool ZipDirectory::FindEndRecord(uint64_t* position)
{
    uint64_t end = 0;
    if (!m_input->Length(&end) || end < m_start)
        return false;
    uint64_t size = end - m_start;
    uint32_t limit = static_cast<uint32_t>(std::min<uint64_t>(kSearchLimit, size));
    if (limit < f::kEndSize)
        return false;
    uint8_t window[kWindowSize];
    // `reach` is the distance from the archive's end back to the window's start. Beginning at 4
    // makes the first window a full 1028 bytes: with 5000 bytes, the windows start at 3972 and
    // then 2948, and the second ends at 3976, so a signature across the border is seen whole.
    uint32_t reach = 4;
    while (reach < limit) {
        reach = std::min(reach + kSearchStep, limit);
        // Shorter than a full window only when the whole archive is; the last window of a longer
        // one just overlaps its neighbour more.
        uint32_t length = std::min(kWindowSize, reach);
        uint64_t start = size - reach;
        if (!ReadFromStart(start, window, length))
            return false;
        // Only where a whole record fits before the end.
        uint32_t last = std::min(length - 4, reach - f::kEndSize);
        // Runs from the highest offset down, so the record nearest the end wins. Testing before
        // the decrement lets the unsigned index visit 0 and still stop.
        for (uint32_t i = last + 1; i-- > 0;) {
            if (Get32(window + i) == f::kEndSignature) {
                *position = start + i;
                return true;
            }
        }
    }
    return false;
}

// The ZIP64 end record lies just before its locator unless it carries extensible data; only
// then is the locator's offset needed. Looking there first also serves an archive whose offsets
// do not count the bytes in front of it.
bool ZipDirectory::ReadZip64End(uint64_t locatorPos, EndFields* end)
{
    uint8_t locator[f::kZip64LocatorSize];
    // Only a single-volume archive passes: the ZIP64 end record must be on disk 0, with no more
    // than one disk in total.
    if (!ReadFromStart(locatorPos, locator, f::kZip64LocatorSize) ||
        Get32(locator + f::kZip64LocatorEndDisk) != 0 || Get32(locator + f::kZip64LocatorDisks) > 1)
        return false;
    // The subtraction cannot wrap, since Open calls this only when a locator and a ZIP64 end
    // record both fit in front of the classic record.
    uint64_t candidates[] = {locatorPos - f::kZip64EndSize, Get64(locator + f::kZip64LocatorEndOffset)};
    for (uint64_t at : candidates) {
        uint8_t record[f::kZip64EndSize];
        // The offset from the locator can hold any 64-bit value, so it is bounded first: the
        // record's fixed part must end at or before the locator. That also keeps `locatorPos - at`
        // below from wrapping.
        if (at > locatorPos - f::kZip64EndSize || !ReadFromStart(at, record, f::kZip64EndSize) ||
            Get32(record) != f::kZip64EndSignature)
            continue;
        // The stored size leaves out the record's signature and the size field itself. A plain
        // 56-byte record therefore says 44, which is also the most allowed when it lies directly
        // before the locator.
        uint64_t recordSize = Get64(record + f::kZip64EndRecordSize);
        if (recordSize < f::kZip64EndSize - f::kZip64EndRecordSizeBase ||
            recordSize > locatorPos - at - f::kZip64EndRecordSizeBase)
            continue;
        // `end` is written only once a candidate has passed every check, so after a false return
        // Open still holds the classic values.
        end->thisDisk = Get32(record + f::kZip64EndThisDisk);
        end->directoryDisk = Get32(record + f::kZip64EndDirectoryDisk);
        end->itemsOnDisk = Get64(record + f::kZip64EndItemsOnDisk);
        end->totalItems = Get64(record + f::kZip64EndTotalItems);
        end->directorySize = Get64(record + f::kZip64EndDirectorySize);
        end->directoryOffset = Get64(record + f::kZip64EndDirectoryOffset);
        // The directory is followed by this record now, not by the classic one, and Open measures
        // the prefix back from here.
        end->position = at;
        end->zip64 = true;
        return true;
    }
    return false;
}

// Takes the classic end record first, lets a ZIP64 record replace its values, then checks them and
// works out the prefix. The members are set only after the last check, so a failed call leaves
// them unchanged.
bool ZipDirectory::Open()
{
    uint64_t endPos = 0;
    uint8_t record[f::kEndSize];
    if (!FindEndRecord(&endPos) || !ReadFromStart(endPos, record, f::kEndSize))
        return false;
    EndFields end = {Get16(record + f::kEndThisDisk),      Get16(record + f::kEndDirectoryDisk),
                     Get16(record + f::kEndItemsOnDisk),   Get16(record + f::kEndTotalItems),
                     Get32(record + f::kEndDirectorySize), Get32(record + f::kEndDirectoryOffset),
                     endPos,                               false};
    uint8_t signature[4];
    // The size test comes first because both this subtraction and the one in ReadZip64End depend
    // on it.
    if (endPos >= f::kZip64LocatorSize + f::kZip64EndSize &&
        ReadFromStart(endPos - f::kZip64LocatorSize, signature, 4) && Get32(signature) == f::kZip64LocatorSignature &&
        !ReadZip64End(endPos - f::kZip64LocatorSize, &end)) {
        // A locator's signature in front of an end record that needs no ZIP64 record can be
        // chance: the end record then stands alone.
        bool needsZip64 = end.thisDisk == f::kMarker16 || end.directoryDisk == f::kMarker16 ||
                          end.itemsOnDisk == f::kMarker16 || end.totalItems == f::kMarker16 ||
                          end.directorySize == f::kMarker32 || end.directoryOffset == f::kMarker32;
        if (needsZip64)
            return false;
    }
    uint64_t endAbsolute = m_start + end.position;
    // The offset is tested before it is subtracted, so neither the comparison nor the prefix below
    // can wrap. With the end record at 1000, an offset of 600 and a size of 300, the directory
    // really starts at 700 and the prefix is 100.
    if (end.itemsOnDisk != end.totalItems || end.thisDisk != 0 || end.directoryDisk != 0 || end.totalItems > kMaxItems ||
        end.directoryOffset > endAbsolute || end.directorySize > endAbsolute - end.directoryOffset)
        return false;
    // Every central record takes at least its fixed part: a ZIP64 count beyond that is a lie
    // (the 16-bit classic count is taken as it is, so that the records before damage stay readable).
    if (end.zip64 && end.totalItems > end.directorySize / f::kCentralSize)
        return false;
    // The cast keeps the value, as counts above kMaxItems were refused above.
    m_itemCount = static_cast<int>(end.totalItems);
    m_directoryOffset = end.directoryOffset;
    m_directorySize = end.directorySize;
    // From here on positions count from the container's first byte.
    m_prefix = endAbsolute - (end.directoryOffset + end.directorySize);
    return true;
}

bool DecodeCentralRecord(const uint8_t* bytes, size_t available, CentralRecord* record)
{
    if (available < f::kCentralSize || Get32(bytes) != f::kCentralSignature)
        return false;
    CentralRecord& r = *record;
    r.versionMadeBy = Get16(bytes + f::kCentralVersionMadeBy);
    r.versionNeeded = Get16(bytes + f::kCentralVersionNeeded);
    r.flags = Get16(bytes + f::kCentralFlags);
    r.method = Get16(bytes + f::kCentralMethod);
    r.dosStamp = Get32(bytes + f::kCentralDosStamp);
    r.crc = Get32(bytes + f::kCentralCrc);
    r.compressedSize = Get32(bytes + f::kCentralCompressed);
    r.uncompressedSize = Get32(bytes + f::kCentralUncompressed);
    r.nameLength = Get16(bytes + f::kCentralNameLength);
    r.extraLength = Get16(bytes + f::kCentralExtraLength);
    r.commentLength = Get16(bytes + f::kCentralCommentLength);
    r.diskStart = Get16(bytes + f::kCentralDiskStart);
    r.internalAttributes = Get16(bytes + f::kCentralInternalAttributes);
    r.externalAttributes = Get32(bytes + f::kCentralExternalAttributes);
    r.localOffset = Get32(bytes + f::kCentralLocalOffset);
    // The comment is not counted, since callers pass only the fixed part, name and extra field. On
    // a false return from here on, the record is already partly filled.
    if (available - f::kCentralSize < static_cast<size_t>(r.nameLength) + r.extraLength)
        return false;
    // The order is that of the ZIP64 block, which stores the uncompressed size, the compressed
    // size and then the offset; swapping entries would mix up the values.
    uint64_t* wide[] = {&r.uncompressedSize, &r.compressedSize, &r.localOffset};
    return WidenFromZip64(bytes + f::kCentralSize + r.nameLength, r.extraLength, wide, 3);
}

// Needs the values that Open sets. A failed build leaves the pointer null, so the next call tries
// again.
bool ZipDirectory::EnsureIndex()
{
    if (m_index == nullptr)
        m_index = CentralIndex::Build(*m_input, m_prefix, m_directoryOffset, m_directorySize, m_itemCount);
    return m_index != nullptr;
}

// The pointer may lead into m_recordBytes, which the next call overwrites and may reallocate, so
// callers must copy what they want to keep.
const uint8_t* ZipDirectory::RecordBytes(int index, uint32_t* length)
{
    // Bounded by the records indexed, not by m_itemCount: the index stops at the first unreadable
    // record and may hold fewer.
    if (index < 0 || index >= m_index->Indexed())
        return nullptr;
    uint64_t position = m_prefix + m_index->RecordPosition(index);
    auto lengthOf = [](const uint8_t* fixed) {
        return f::kCentralSize + Get16(fixed + f::kCentralNameLength) + Get16(fixed + f::kCentralExtraLength);
    };
    if (const uint8_t* fixed = m_input->Span(position, f::kCentralSize)) {
        *length = lengthOf(fixed);
        return m_input->Span(position, *length);
    }
    // One read takes most records whole; a longer one takes a second.
    constexpr uint32_t kFirstRead = 512;
    m_recordBytes.resize(kFirstRead);
    // A short read is normal for a record near the end of the file; it matters only if the fixed
    // part is incomplete.
    uint32_t got = m_input->ReadAt(position, m_recordBytes.data(), kFirstRead);
    if (got < f::kCentralSize)
        return nullptr;
    *length = lengthOf(m_recordBytes.data());
    if (*length > got) {
        // Growing the vector keeps the bytes already read, so just the rest is fetched: for a
        // record of 700 bytes, 512 are there and 188 follow.
        m_recordBytes.resize(*length);
        if (!m_input->ReadAll(position + got, m_recordBytes.data() + got, *length - got))
            return nullptr;
    }
    return m_recordBytes.data();
}

bool ZipDirectory::ReadRecord(int index, CentralRecord* record, std::string* storedName)
{
    uint32_t length = 0;
    const uint8_t* bytes = RecordBytes(index, &length);
    if (bytes == nullptr || !DecodeCentralRecord(bytes, length, record))
        return false;
    // Copied by length, because the stored name has no terminator and the bytes may lie in the
    // reused buffer.
    storedName->assign(reinterpret_cast<const char*>(bytes) + f::kCentralSize, record->nameLength);
    return true;
}

// Each step relies on the one before: the record gives the local header's place, and the checked
// header gives the extra field's place and length.
ItemCheck ZipDirectory::Locate(int index, ItemLocation* item)
{
    if (!ReadRecord(index, &item->record, &item->storedName))
        return ItemCheck::NoRecord;
    uint64_t limit = m_index->Limit(index);
    if (limit == 0)
        return ItemCheck::Overlaps;
    if (!CheckLocalHeader(item->record, &item->layout))
        return ItemCheck::Disagrees;
    item->localExtra.resize(item->layout.extraLength);
    if (!m_input->ReadAll(m_prefix + item->layout.extraPosition, item->localExtra.data(), item->layout.extraLength))
        return ItemCheck::ExtraCut;
    // The local extra field is known now: the data must end before the next item or the
    // directory too.
    uint64_t dataLength = item->record.compressedSize;
    // The length is the central record's, as a local header with a data descriptor need not hold
    // it. Comparing the position first keeps the subtraction from wrapping. With a limit of 1000
    // and data at 900, 100 bytes fit and 101 overlap.
    if (item->layout.dataPosition > limit || dataLength > limit - item->layout.dataPosition)
        return ItemCheck::Overlaps;
    return ItemCheck::Ok;
}

int ZipDirectory::Find(const wchar_t* name, bool ignoreCase)
{
    size_t length = std::wcslen(name);
    // Most names fit the room of a described one: no allocation for them.
    wchar_t room[kDescribedNameUnits];
    std::vector<wchar_t> longer;
    wchar_t* folded = room;
    if (length >= kDescribedNameUnits) {
        longer.resize(length);
        folded = longer.data();
    }
    std::wmemcpy(folded, name, length);
    FoldCase(folded, length);
    // The index hashes folded names only, so the folded copy is needed for the look-up even when
    // case counts; the comparison then uses the caller's own spelling.
    const wchar_t* compared = ignoreCase ? folded : name;
    int found = -1;
    m_index->ForEachCandidate(FoldedNameHash(folded, length), [&](int candidate) {
        uint32_t recordLength = 0;
        // Candidates come in no fixed order, so the lowest match is kept and others at or above it
        // are skipped without reading their records. If 7, 3 and 5 all match, 7 is replaced by 3
        // and 5 is never read.
        const uint8_t* record = found != -1 && candidate >= found ? nullptr : RecordBytes(candidate, &recordLength);
        if (record == nullptr)
            return;
        const char* stored = reinterpret_cast<const char*>(record + f::kCentralSize);
        uint16_t storedLength = Get16(record + f::kCentralNameLength);
        if (DescribedAsStored(stored, storedLength)) {
            if (SameAsciiName(stored, storedLength, compared, length, ignoreCase))
                found = candidate;
            return;
        }
        // An item can answer to more than one name, and a match with any of them counts.
        ItemNames names(stored, storedLength, (Get16(record + f::kCentralFlags) & f::kFlagUtf8) != 0);
        for (size_t k = 0; k < names.Count(); ++k) {
            if (ignoreCase)
                FoldCase(names.Name(k), names.Length(k));
            if (names.Length(k) == length && std::wmemcmp(names.Name(k), compared, length) == 0)
                found = candidate;
        }
    });
    return found;
}

bool ZipDirectory::CheckLocalHeader(const CentralRecord& r, LocalLayout* layout)
{
    uint8_t header[f::kLocalSize];
    if (!m_input->ReadAll(m_prefix + r.localOffset, header, f::kLocalSize) || Get32(header) != f::kLocalSignature)
        return false;
    uint16_t flags = Get16(header + f::kLocalFlags);
    uint16_t nameLength = Get16(header + f::kLocalNameLength);
    if (Get16(header + f::kLocalMethod) != r.method || (r.method != f::kMethodStored && r.method != f::kMethodDeflated) ||
        nameLength != r.nameLength)
        return false;
    layout->extraLength = Get16(header + f::kLocalExtraLength);
    // Both positions leave out the prefix, so it must be added for each read. They are set before
    // the descriptor test because Locate needs them in either case.
    layout->extraPosition = r.localOffset + f::kLocalSize + nameLength;
    layout->dataPosition = layout->extraPosition + layout->extraLength;
    // Under a data descriptor the local CRC and sizes need not be filled in, nor agree.
    if (flags & f::kFlagDescriptor)
        return true;
    uint64_t uncompressed = Get32(header + f::kLocalUncompressed), compressed = Get32(header + f::kLocalCompressed);
    uint64_t* wide[] = {&uncompressed, &compressed};
    // The extra field is read here only when a 32-bit size holds the marker; otherwise the
    // header's own values are final.
    if (uncompressed == f::kMarker32 || compressed == f::kMarker32) {
        std::vector<uint8_t> extra(layout->extraLength);
        if (!m_input->ReadAll(m_prefix + layout->extraPosition, extra.data(), layout->extraLength) ||
            !WidenFromZip64(extra.data(), extra.size(), wide, 2))
            return false;
    }
    // Both sides hold widened sizes by now, so a local header using ZIP64 can agree with a central
    // record that does not, and the other way round.
    return Get32(header + f::kLocalCrc) == r.crc && compressed == r.compressedSize && uncompressed == r.uncompressedSize;
}

} // namespace loomkit::zip
