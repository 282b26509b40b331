// record_format.h -- the records the writer writes, as bytes: local header, data descriptor,
// central record and end records, each in its ZIP64 form only where a value does not fit the
// classic fields.
#pragma once

#include "zip/format.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace loomkit::zip {

// The header fields of one added item, kept until the central directory is written.
struct ZipItemRecord {
    uint16_t flags = 0;             // as the central record gets them
    uint16_t localFlags = 0;        // as first written in the local header
    uint16_t method = 0;
    uint32_t dosStamp = 0;
    uint32_t crc = 0;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint32_t externalAttributes = 0;
    uint64_t localOffset = 0;
    uint32_t unixWrite = 0, unixAccess = 0, unixCreation = 0;
    bool zip64Local = false;        // the local header holds both sizes in a ZIP64 block
    std::string name;               // UTF-8
};

// What the end records tell of the central directory.
struct DirectoryExtent {
    uint64_t count;
    uint64_t size;
    uint64_t offset;                // of its first record, from the output's first byte
    uint64_t end;                   // of the first byte after it, the same way
};

constexpr size_t kMaxNameBytes = 259;
// Room for the longest record of each kind, with every block the writer puts in it.
constexpr size_t kMaxLocalHeader =
    format::kLocalSize + kMaxNameBytes + format::kLocalZip64ExtraSize + format::kLocalTimestampSize;
constexpr size_t kMaxDescriptor = format::kZip64DescriptorSize;
constexpr size_t kMaxCentralRecord =
    format::kCentralSize + kMaxNameBytes + format::kLargestCentralZip64ExtraSize + format::kCentralTimestampSize;
constexpr size_t kMaxEndRecords = format::kZip64EndSize + format::kZip64LocatorSize + format::kEndSize;

// Each writes its record into `out` and returns its length.
size_t FormatLocalHeader(const ZipItemRecord& r, uint8_t* out);
size_t FormatDescriptor(const ZipItemRecord& r, uint8_t* out);
size_t FormatCentralRecord(const ZipItemRecord& r, uint8_t* out);
size_t FormatEndRecords(const DirectoryExtent& directory, uint8_t* out);

} // namespace loomkit::zip
