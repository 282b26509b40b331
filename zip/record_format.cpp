// record_format.cpp -- laying out the local header, data descriptor, central record and end
// records, with ZIP64 blocks and records where the values need them.
#include "zip/record_format.h"

#include "zip/bytes.h"
#include "zip/format.h"

#include <cstring>

namespace loomkit::zip {

namespace f = format;

namespace {

// An item that uses any ZIP64 block says so by its versions, in both headers alike.
bool UsesZip64(const ZipItemRecord& r)
{
    return r.zip64Local || r.compressedSize >= f::kMarker32 || r.uncompressedSize >= f::kMarker32 ||
           r.localOffset >= f::kMarker32;
}

// A classic 32-bit field: the value, or the marker when the value goes into a ZIP64 block.
uint32_t Classic(uint64_t value) { return value < f::kMarker32 ? static_cast<uint32_t>(value) : f::kMarker32; }

// The extended-timestamp blocks: all three times locally, the write time centrally.
size_t PutLocalTimestamp(uint8_t* p, const ZipItemRecord& r)
{
    Put16(p, f::kTimestampId);
    Put16(p + 2, f::kLocalTimestampSize - f::kExtraHeaderSize);
    p[4] = f::kTimestampWrite | f::kTimestampAccess | f::kTimestampCreation;
    Put32(p + 5, r.unixWrite);
    Put32(p + 9, r.unixAccess);
    Put32(p + 13, r.unixCreation);
    return f::kLocalTimestampSize;
}

size_t PutCentralTimestamp(uint8_t* p, const ZipItemRecord& r)
{
    Put16(p, f::kTimestampId);
    Put16(p + 2, f::kCentralTimestampSize - f::kExtraHeaderSize);
    p[4] = f::kTimestampWrite | f::kTimestampAccess | f::kTimestampCreation;
    Put32(p + 5, r.unixWrite);
    return f::kCentralTimestampSize;
}

// A ZIP64 block of the values given (none: no block).
size_t PutZip64Block(uint8_t* p, const uint64_t* values, size_t count)
{
    if (count == 0)
        return 0;
    Put16(p, f::kZip64ExtraId);
    Put16(p + 2, static_cast<uint32_t>(8 * count));
    for (size_t i = 0; i < count; ++i)
        Put64(p + f::kExtraHeaderSize + 8 * i, values[i]);
    return f::kExtraHeaderSize + 8 * count;
}

} // namespace

size_t FormatLocalHeader(const ZipItemRecord& r, uint8_t* out)
{
    uint32_t n = static_cast<uint32_t>(r.name.size());
    uint8_t* extra = out + f::kLocalSize + n;
    uint64_t sizes[] = {r.uncompressedSize, r.compressedSize};
    size_t extraLength = PutZip64Block(extra, sizes, r.zip64Local ? 2 : 0);
    extraLength += PutLocalTimestamp(extra + extraLength, r);
    Put32(out, f::kLocalSignature);
    Put16(out + f::kLocalVersionNeeded, UsesZip64(r) ? f::kVersionNeededZip64 : f::kVersionNeeded);
    Put16(out + f::kLocalFlags, r.localFlags);
    Put16(out + f::kLocalMethod, r.method);
    Put32(out + f::kLocalDosStamp, r.dosStamp);
    Put32(out + f::kLocalCrc, r.crc);
    Put32(out + f::kLocalCompressed, r.zip64Local ? f::kMarker32 : static_cast<uint32_t>(r.compressedSize));
    Put32(out + f::kLocalUncompressed, r.zip64Local ? f::kMarker32 : static_cast<uint32_t>(r.uncompressedSize));
    Put16(out + f::kLocalNameLength, n);
    Put16(out + f::kLocalExtraLength, static_cast<uint32_t>(extraLength));
    std::memcpy(out + f::kLocalSize, r.name.data(), n);
    return f::kLocalSize + n + extraLength;
}

// A ZIP64 item's descriptor has 8-byte sizes, as its local ZIP64 block announces.
size_t FormatDescriptor(const ZipItemRecord& r, uint8_t* out)
{
    Put32(out, f::kDescriptorSignature);
    Put32(out + f::kDescriptorCrc, r.crc);
    if (!r.zip64Local) {
        Put32(out + f::kDescriptorCompressed, static_cast<uint32_t>(r.compressedSize));
        Put32(out + f::kDescriptorUncompressed, static_cast<uint32_t>(r.uncompressedSize));
        return f::kDescriptorSize;
    }
    Put64(out + f::kDescriptorCompressed, r.compressedSize);
    Put64(out + f::kZip64DescriptorUncompressed, r.uncompressedSize);
    return f::kZip64DescriptorSize;
}

size_t FormatCentralRecord(const ZipItemRecord& r, uint8_t* out)
{
    uint32_t n = static_cast<uint32_t>(r.name.size());
    uint64_t wide[3];
    size_t count = 0;
    for (uint64_t value : {r.uncompressedSize, r.compressedSize, r.localOffset})
        if (value >= f::kMarker32)
            wide[count++] = value;
    uint8_t* extra = out + f::kCentralSize + n;
    size_t extraLength = PutZip64Block(extra, wide, count);
    extraLength += PutCentralTimestamp(extra + extraLength, r);
    bool zip64 = UsesZip64(r);
    Put32(out, f::kCentralSignature);
    Put16(out + f::kCentralVersionMadeBy, zip64 ? f::kVersionMadeByZip64 : f::kVersionMadeBy);
    Put16(out + f::kCentralVersionNeeded, zip64 ? f::kVersionNeededZip64 : f::kVersionNeeded);
    Put16(out + f::kCentralFlags, r.flags);
    Put16(out + f::kCentralMethod, r.method);
    Put32(out + f::kCentralDosStamp, r.dosStamp);
    Put32(out + f::kCentralCrc, r.crc);
    Put32(out + f::kCentralCompressed, Classic(r.compressedSize));
    Put32(out + f::kCentralUncompressed, Classic(r.uncompressedSize));
    Put16(out + f::kCentralNameLength, n);
    Put16(out + f::kCentralExtraLength, static_cast<uint32_t>(extraLength));
    Put16(out + f::kCentralCommentLength, 0);
    Put16(out + f::kCentralDiskStart, 0);
    Put16(out + f::kCentralInternalAttributes, 0);
    Put32(out + f::kCentralExternalAttributes, r.externalAttributes);
    Put32(out + f::kCentralLocalOffset, Classic(r.localOffset));
    std::memcpy(out + f::kCentralSize, r.name.data(), n);
    return f::kCentralSize + n + extraLength;
}

// The ZIP64 end record and its locator come first when the count, size or offset does not fit
// the classic end record; its fields that do not fit then hold the markers. A count of exactly
// 0xFFFF is the marker itself, so 65,535 items take the ZIP64 record too (as other tools write).
size_t FormatEndRecords(const DirectoryExtent& d, uint8_t* out)
{
    bool zip64 = d.count >= f::kMarker16 || d.size >= f::kMarker32 || d.offset >= f::kMarker32;
    size_t length = 0;
    if (zip64) {
        std::memset(out, 0, f::kZip64EndSize + f::kZip64LocatorSize);
        Put32(out, f::kZip64EndSignature);
        Put64(out + f::kZip64EndRecordSize, f::kZip64EndSize - f::kZip64EndRecordSizeBase);
        Put16(out + f::kZip64EndVersionMadeBy, f::kVersionMadeByZip64);
        Put16(out + f::kZip64EndVersionNeeded, f::kVersionNeededZip64);
        Put64(out + f::kZip64EndItemsOnDisk, d.count);
        Put64(out + f::kZip64EndTotalItems, d.count);
        Put64(out + f::kZip64EndDirectorySize, d.size);
        Put64(out + f::kZip64EndDirectoryOffset, d.offset);
        uint8_t* locator = out + f::kZip64EndSize;
        Put32(locator, f::kZip64LocatorSignature);
        Put64(locator + f::kZip64LocatorEndOffset, d.end);
        Put32(locator + f::kZip64LocatorDisks, 1);
        length = f::kZip64EndSize + f::kZip64LocatorSize;
    }
    uint8_t* end = out + length;
    std::memset(end, 0, f::kEndSize);
    uint32_t count = d.count < f::kMarker16 ? static_cast<uint32_t>(d.count) : f::kMarker16;
    Put32(end, f::kEndSignature);
    Put16(end + f::kEndItemsOnDisk, count);
    Put16(end + f::kEndTotalItems, count);
    Put32(end + f::kEndDirectorySize, Classic(d.size));
    Put32(end + f::kEndDirectoryOffset, Classic(d.offset));
    return length + f::kEndSize;
}

} // namespace loomkit::zip
