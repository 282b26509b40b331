// format.h -- the ZIP records this library reads and writes: signatures, sizes and field offsets
// (PKWARE APPNOTE), the ZIP64 extensions included.
#pragma once

#include <cstdint>

namespace loomkit::zip::format {

constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kDescriptorSignature = 0x08074B50;
constexpr uint32_t kZip64EndSignature = 0x06064B50;
constexpr uint32_t kZip64LocatorSignature = 0x07064B50;

// A classic field holding its largest value says that the real value is in a ZIP64 record.
constexpr uint32_t kMarker32 = 0xFFFFFFFF;
constexpr uint16_t kMarker16 = 0xFFFF;

// General-purpose flag bits.
constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagLevelBit1 = 0x0002;     // deflate option bit set for levels 8 and 9
constexpr uint16_t kFlagDescriptor = 0x0008;    // CRC and sizes follow the data
constexpr uint16_t kFlagUtf8 = 0x0800;          // name is UTF-8

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;

constexpr uint32_t kEncryptionHeaderSize = 12;

// Local file header.
constexpr uint32_t kLocalSize = 30;
constexpr uint32_t kLocalVersionNeeded = 4;
constexpr uint32_t kLocalFlags = 6;
constexpr uint32_t kLocalMethod = 8;
constexpr uint32_t kLocalDosStamp = 10;     // time word, then date word
constexpr uint32_t kLocalCrc = 14;
constexpr uint32_t kLocalCompressed = 18;
constexpr uint32_t kLocalUncompressed = 22;
constexpr uint32_t kLocalNameLength = 26;
constexpr uint32_t kLocalExtraLength = 28;

// Central directory record.
constexpr uint32_t kCentralSize = 46;
constexpr uint32_t kCentralVersionMadeBy = 4;
constexpr uint32_t kCentralVersionNeeded = 6;
constexpr uint32_t kCentralFlags = 8;
constexpr uint32_t kCentralMethod = 10;
constexpr uint32_t kCentralDosStamp = 12;
constexpr uint32_t kCentralCrc = 16;
constexpr uint32_t kCentralCompressed = 20;
constexpr uint32_t kCentralUncompressed = 24;
constexpr uint32_t kCentralNameLength = 28;
constexpr uint32_t kCentralExtraLength = 30;
constexpr uint32_t kCentralCommentLength = 32;
constexpr uint32_t kCentralDiskStart = 34;
constexpr uint32_t kCentralInternalAttributes = 36;
constexpr uint32_t kCentralExternalAttributes = 38;
constexpr uint32_t kCentralLocalOffset = 42;

// End of central directory record.
constexpr uint32_t kEndSize = 22;
constexpr uint32_t kEndThisDisk = 4;
constexpr uint32_t kEndDirectoryDisk = 6;
constexpr uint32_t kEndItemsOnDisk = 8;
constexpr uint32_t kEndTotalItems = 10;
constexpr uint32_t kEndDirectorySize = 12;
constexpr uint32_t kEndDirectoryOffset = 16;
constexpr uint32_t kEndCommentLength = 20;

// The largest comment an end record can announce: the end record lies within the last
// kEndSize + kMaxCommentLength bytes.
constexpr uint32_t kMaxCommentLength = 0xFFFF;

// ZIP64 end of central directory record (with no extensible data) and its locator, which lies
// just before the end record.
constexpr uint32_t kZip64EndSize = 56;
constexpr uint32_t kZip64EndRecordSize = 4;         // 8 bytes: the size of the rest of the record
constexpr uint32_t kZip64EndRecordSizeBase = 12;    // the bytes that size does not count
constexpr uint32_t kZip64EndVersionMadeBy = 12;
constexpr uint32_t kZip64EndVersionNeeded = 14;
constexpr uint32_t kZip64EndThisDisk = 16;          // 4 bytes each
constexpr uint32_t kZip64EndDirectoryDisk = 20;
constexpr uint32_t kZip64EndItemsOnDisk = 24;       // 8 bytes each from here
constexpr uint32_t kZip64EndTotalItems = 32;
constexpr uint32_t kZip64EndDirectorySize = 40;
constexpr uint32_t kZip64EndDirectoryOffset = 48;

constexpr uint32_t kZip64LocatorSize = 20;
constexpr uint32_t kZip64LocatorEndDisk = 4;        // 4 bytes
constexpr uint32_t kZip64LocatorEndOffset = 8;      // 8 bytes
constexpr uint32_t kZip64LocatorDisks = 16;         // 4 bytes

// Data descriptor (with its signature); a ZIP64 item's has 8-byte sizes.
constexpr uint32_t kDescriptorSize = 16;
constexpr uint32_t kDescriptorCrc = 4;
constexpr uint32_t kDescriptorCompressed = 8;
constexpr uint32_t kDescriptorUncompressed = 12;
constexpr uint32_t kZip64DescriptorSize = 24;
constexpr uint32_t kZip64DescriptorUncompressed = 16;

// ZIP64 extended information extra field: 8-byte uncompressed size, compressed size and local
// header offset, each present only where the classic field holds the marker (the local
// header's block holds both sizes).
constexpr uint16_t kZip64ExtraId = 0x0001;
constexpr uint32_t kExtraHeaderSize = 4;            // of any extra block: id, then the size of the rest
constexpr uint32_t kLocalZip64ExtraSize = kExtraHeaderSize + 2 * 8;
constexpr uint32_t kLargestCentralZip64ExtraSize = kExtraHeaderSize + 3 * 8;

// Extended-timestamp extra field ("UT").
constexpr uint16_t kTimestampId = 0x5455;
constexpr uint32_t kLocalTimestampSize = 17;    // id, size 13, flags 7, write, access, creation
constexpr uint32_t kCentralTimestampSize = 9;   // id, size 5, flags 7, write
constexpr uint8_t kTimestampWrite = 0x01;
constexpr uint8_t kTimestampAccess = 0x02;
constexpr uint8_t kTimestampCreation = 0x04;

constexpr uint16_t kVersionMadeBy = 0x0B17;     // host 11, version 2.3
constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kVersionMadeByZip64 = 0x0B2D;    // host 11, version 4.5
constexpr uint16_t kVersionNeededZip64 = 45;

} // namespace loomkit::zip::format
