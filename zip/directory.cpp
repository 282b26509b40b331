// directory.cpp -- the end-record search (ZIP64 records included), the central-record walk and the
// local-header check.
#include "zip/directory.h"

#include "zip/bytes.h"
#include "zip/extra_field.h"
#include "zip/format.h"
#include "zip/item_stream.h"

#include <algorithm>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

// Open scans backward for the end record, lets a ZIP64 end record replace its values, checks them
// and derives m_prefix, the distance from offsets stored in the archive to positions in the input.
// From then on SeekPrefixed adds that prefix to stored offsets. The walk holds one central record
// at a time in m_current, beside its index, position and validity. Name reading and the
// local-header check work on that current record, so Open and a successful move must come first.
constexpr uint32_t kSearchLimit = f::kEndSize + f::kMaxCommentLength;
constexpr uint32_t kSearchStep = 1024;
constexpr uint32_t kWindowSize = kSearchStep + 4;   // windows overlap by one signature

// Item indexes are signed 32-bit.
constexpr uint64_t kMaxItems = 0x7FFFFFFF;

} // namespace

// What the end records say about the central directory.
struct ZipDirectory::EndFields {
    uint64_t thisDisk, directoryDisk, itemsOnDisk, totalItems, directorySize, directoryOffset;
    uint64_t position;      // of the record that follows the directory
    bool zip64;
};

ZipDirectory::ZipDirectory(std::unique_ptr<ZipInput> input) : m_input(std::move(input)) {}

// Defined here, where ItemStream is a complete type: the header only declares it, and destroying
// m_openItem needs the definition.
ZipDirectory::~ZipDirectory() = default;

uint8_t* ZipDirectory::ReadBuffer()
{
    if (m_readBuffer == nullptr)
        m_readBuffer.reset(new (std::nothrow) uint8_t[ItemStream::kBufferSize]);
    return m_readBuffer.get();
}

bool ZipDirectory::FindEndRecord(uint64_t* position)
{
    if (!m_input->SeekToEnd())
        return false;
    uint64_t size = m_input->Tell();
    uint32_t limit = static_cast<uint32_t>(std::min<uint64_t>(kSearchLimit, size));
    if (limit < f::kEndSize)
        return false;
    uint8_t window[kWindowSize];
    // reach counts back from the end of the input. In a 5000-byte input the first window has reach
    // 1028 and starts at 3972; the next has reach 2052 and starts at 2948, so its last 4 bytes are
    // the first 4 of the one before.
    uint32_t reach = 4;
    while (reach < limit) {
        reach = std::min(reach + kSearchStep, limit);
        uint32_t length = std::min(kWindowSize, reach);
        uint64_t start = size - reach;
        if (!m_input->ReadAt(start, window, length))
            return false;
        // Only where a whole record fits before the end.
        uint32_t last = std::min(length - 4, reach - f::kEndSize);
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
    if (!m_input->ReadAt(locatorPos, locator, f::kZip64LocatorSize) ||
        Get32(locator + f::kZip64LocatorEndDisk) != 0 || Get32(locator + f::kZip64LocatorDisks) > 1)
        return false;
    uint64_t candidates[] = {locatorPos - f::kZip64EndSize, Get64(locator + f::kZip64LocatorEndOffset)};
    for (uint64_t at : candidates) {
        uint8_t record[f::kZip64EndSize];
        if (at > locatorPos - f::kZip64EndSize || !m_input->ReadAt(at, record, f::kZip64EndSize) ||
            Get32(record) != f::kZip64EndSignature)
            continue;
        uint64_t recordSize = Get64(record + f::kZip64EndRecordSize);
        // The stated size leaves out the record's first 12 bytes, so it is at least 44, and the
        // record must end by the locator. Directly before the locator only 44 fits; a record with
        // 100 bytes of extensible data states 144 and is reached through the locator's offset.
        if (recordSize < f::kZip64EndSize - f::kZip64EndRecordSizeBase ||
            recordSize > locatorPos - at - f::kZip64EndRecordSizeBase)
            continue;
        // Nothing is written to end until a record has passed, so after a false result Open still
        // has the classic values to judge.
        end->thisDisk = Get32(record + f::kZip64EndThisDisk);
        end->directoryDisk = Get32(record + f::kZip64EndDirectoryDisk);
        end->itemsOnDisk = Get64(record + f::kZip64EndItemsOnDisk);
        end->totalItems = Get64(record + f::kZip64EndTotalItems);
        end->directorySize = Get64(record + f::kZip64EndDirectorySize);
        end->directoryOffset = Get64(record + f::kZip64EndDirectoryOffset);
        end->position = at;
        end->zip64 = true;
        return true;
    }
    return false;
}

bool ZipDirectory::Open()
{
    uint64_t endPos = 0;
    uint8_t record[f::kEndSize];
    if (!FindEndRecord(&endPos) || !m_input->ReadAt(endPos, record, f::kEndSize))
        return false;
    EndFields end = {Get16(record + f::kEndThisDisk),      Get16(record + f::kEndDirectoryDisk),
                     Get16(record + f::kEndItemsOnDisk),   Get16(record + f::kEndTotalItems),
                     Get32(record + f::kEndDirectorySize), Get32(record + f::kEndDirectoryOffset),
                     endPos,                               false};
    uint8_t signature[4];
    if (endPos >= f::kZip64LocatorSize + f::kZip64EndSize &&
        m_input->ReadAt(endPos - f::kZip64LocatorSize, signature, 4) && Get32(signature) == f::kZip64LocatorSignature &&
        !ReadZip64End(endPos - f::kZip64LocatorSize, &end)) {
        // A locator's signature in front of an end record that needs no ZIP64 record can be
        // chance: the end record then stands alone.
        bool needsZip64 = end.thisDisk == f::kMarker16 || end.directoryDisk == f::kMarker16 ||
                          end.itemsOnDisk == f::kMarker16 || end.totalItems == f::kMarker16 ||
                          end.directorySize == f::kMarker32 || end.directoryOffset == f::kMarker32;
        if (needsZip64)
            return false;
    }
    uint64_t endAbsolute = m_input->StartOffset() + end.position;
    // The offset is compared first, so that the subtraction for the size cannot wrap and the sum
    // of the two below cannot overflow.
    if (end.itemsOnDisk != end.totalItems || end.thisDisk != 0 || end.directoryDisk != 0 || end.totalItems > kMaxItems ||
        end.directoryOffset > endAbsolute || end.directorySize > endAbsolute - end.directoryOffset)
        return false;
    // Every central record takes at least its fixed part: a ZIP64 count beyond that is a lie
    // (the 16-bit classic count is taken as it is, so that the records before damage stay readable).
    if (end.zip64 && end.totalItems > end.directorySize / f::kCentralSize)
        return false;
    m_itemCount = static_cast<int>(end.totalItems);
    m_directoryOffset = end.directoryOffset;
    // The directory ends where the record at end.position begins, so a surplus is data in front of
    // the archive: with that record at 1100, an offset of 900 and a size of 150, the prefix is 50.
    m_prefix = endAbsolute - (end.directoryOffset + end.directorySize);
    // m_prefix already includes the start offset, so the input's own is cleared before the first
    // seek; otherwise it would count twice.
    m_input->ClearStartOffset();
    // The result is left to CurrentValid: an empty archive has no central record to read and still
    // opens.
    GoToFirst();
    return true;
}

bool ZipDirectory::ReadExtra(uint64_t position, uint16_t length, std::vector<uint8_t>* extra)
{
    extra->resize(length);
    return length == 0 || (SeekPrefixed(position) && m_input->ReadExact(extra->data(), length));
}

// m_current is overwritten before the widening can fail, so GoToFirst and GoToNext keep the result
// in m_currentValid, which the other methods test before they read from the archive.
bool ZipDirectory::ReadCurrent()
{
    uint8_t record[f::kCentralSize];
    if (!SeekPrefixed(m_currentRecordPos) || !m_input->ReadExact(record, f::kCentralSize) ||
        Get32(record) != f::kCentralSignature)
        return false;
    CentralRecord& r = m_current;
    r.versionMadeBy = Get16(record + f::kCentralVersionMadeBy);
    r.versionNeeded = Get16(record + f::kCentralVersionNeeded);
    r.flags = Get16(record + f::kCentralFlags);
    r.method = Get16(record + f::kCentralMethod);
    r.dosStamp = Get32(record + f::kCentralDosStamp);
    r.crc = Get32(record + f::kCentralCrc);
    r.compressedSize = Get32(record + f::kCentralCompressed);
    r.uncompressedSize = Get32(record + f::kCentralUncompressed);
    r.nameLength = Get16(record + f::kCentralNameLength);
    r.extraLength = Get16(record + f::kCentralExtraLength);
    r.commentLength = Get16(record + f::kCentralCommentLength);
    r.diskStart = Get16(record + f::kCentralDiskStart);
    r.internalAttributes = Get16(record + f::kCentralInternalAttributes);
    r.externalAttributes = Get32(record + f::kCentralExternalAttributes);
    r.localOffset = Get32(record + f::kCentralLocalOffset);
    // In the order of the ZIP64 block, which puts the uncompressed size first, unlike the central
    // record. With no marker among the three, the extra field is not read at all.
    uint64_t* wide[] = {&r.uncompressedSize, &r.compressedSize, &r.localOffset};
    if (std::none_of(std::begin(wide), std::end(wide), [](const uint64_t* v) { return *v == f::kMarker32; }))
        return true;
    std::vector<uint8_t> extra;
    return ReadExtra(m_currentRecordPos + f::kCentralSize + r.nameLength, r.extraLength, &extra) &&
           WidenFromZip64(extra.data(), extra.size(), wide, 3);
}

bool ZipDirectory::ReadCurrentName(char* name, uint32_t size)
{
    // One byte is kept for the zero: a 300-byte name in a 260-byte buffer gives 259 bytes. size
    // must be at least 1.
    uint32_t length = m_current.nameLength < size ? m_current.nameLength : size - 1;
    if (!m_currentValid || !SeekPrefixed(m_currentRecordPos + f::kCentralSize) || !m_input->ReadExact(name, length))
        return false;
    name[length] = 0;
    return true;
}

bool ZipDirectory::GoToFirst()
{
    m_currentRecordPos = m_directoryOffset;
    m_currentIndex = 0;
    m_currentValid = ReadCurrent();
    return m_currentValid;
}

bool ZipDirectory::GoToNext()
{
    // At the last item the position stays put and remains valid. A record that cannot be read
    // below leaves the index on it, marked invalid, and the walk cannot pass it.
    if (!m_currentValid || m_currentIndex + 1 >= m_itemCount)
        return false;
    // A record's length shows only in its own fields: 46 bytes plus a name of 8 and an extra field
    // of 9 put the next record 63 bytes on.
    m_currentRecordPos += f::kCentralSize + m_current.nameLength + m_current.extraLength + m_current.commentLength;
    ++m_currentIndex;
    m_currentValid = ReadCurrent();
    return m_currentValid;
}

bool ZipDirectory::GoTo(int index)
{
    // Records cannot be walked backward, so an earlier index starts over from the first.
    if (m_currentIndex > index && !GoToFirst())
        return false;
    while (m_currentIndex < index)
        if (!GoToNext())
            return false;
    return m_currentValid;
}

void ZipDirectory::Restore(const Position& p)
{
    m_currentIndex = p.index;
    m_currentRecordPos = p.recordPos;
    m_currentValid = p.valid;
    m_current = p.record;
}

bool ZipDirectory::CheckLocalHeader(LocalLayout* layout)
{
    uint8_t header[f::kLocalSize];
    if (!m_currentValid || !SeekPrefixed(m_current.localOffset) || !m_input->ReadExact(header, f::kLocalSize) ||
        Get32(header) != f::kLocalSignature)
        return false;
    const CentralRecord& r = m_current;
    uint16_t flags = Get16(header + f::kLocalFlags);
    uint16_t nameLength = Get16(header + f::kLocalNameLength);
    if (Get16(header + f::kLocalMethod) != r.method || (r.method != f::kMethodStored && r.method != f::kMethodDeflated) ||
        nameLength != r.nameLength)
        return false;
    layout->extraLength = Get16(header + f::kLocalExtraLength);
    // Lengths come from the local header, since its extra field can differ from the central one.
    // With the header at 100, a name of 8 and 17 extra bytes, the field starts at 138 and the data
    // at 155; the prefix is added only when seeking.
    layout->extraPosition = r.localOffset + f::kLocalSize + nameLength;
    layout->dataPosition = layout->extraPosition + layout->extraLength;
    // Under a data descriptor the local CRC and sizes need not be filled in, nor agree.
    if (flags & f::kFlagDescriptor)
        return true;
    uint64_t uncompressed = Get32(header + f::kLocalUncompressed), compressed = Get32(header + f::kLocalCompressed);
    uint64_t* wide[] = {&uncompressed, &compressed};
    std::vector<uint8_t> extra;
    if ((uncompressed == f::kMarker32 || compressed == f::kMarker32) &&
        (!ReadExtra(layout->extraPosition, layout->extraLength, &extra) || !WidenFromZip64(extra.data(), extra.size(), wide, 2)))
        return false;
    return Get32(header + f::kLocalCrc) == r.crc && compressed == r.compressedSize && uncompressed == r.uncompressedSize;
}

} // namespace loomkit::zip
