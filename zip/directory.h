// directory.h -- ZipDirectory: finds an archive's end records (the ZIP64 ones too), reads any
// item's central record by its index and checks the item's local header against it.
#pragma once

#include "zip/central_index.h"
#include "zip/archive_input.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace loomkit::zip {

struct CentralRecord {
    uint16_t versionMadeBy = 0;
    uint16_t versionNeeded = 0;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t dosStamp = 0;          // time word low, date word high
    uint32_t crc = 0;
    uint64_t compressedSize = 0;    // sizes and offset widened from the ZIP64 block where it has them
    uint64_t uncompressedSize = 0;
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
    uint16_t commentLength = 0;
    uint16_t diskStart = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    uint64_t localOffset = 0;
};

// Decodes the central record whose first byte is at `bytes`, its name and extra field included
// (`available` bytes are there); false when it is no central record or too short.
bool DecodeCentralRecord(const uint8_t* bytes, size_t available, CentralRecord* record);

// Where an item's local extra field and data lie, from its checked local header.
struct LocalLayout {
    uint64_t extraPosition = 0;     // relative to the archive, without the prefix
    uint16_t extraLength = 0;
    uint64_t dataPosition = 0;      // first byte after the local header, name and extra field
};

// An item checked for reading: its central record, stored name, local layout and local extra field.
struct ItemLocation {
    CentralRecord record;
    std::string storedName;         // all the stored bytes
    LocalLayout layout;
    std::vector<uint8_t> localExtra;
};

enum class ItemCheck {
    Ok,
    NoRecord,       // the central directory is damaged before this item's record, or in it
    Disagrees,      // the local header disagrees with the central record, or its method is unknown
    ExtraCut,       // the local extra field cannot be read whole
    Overlaps,       // its header or data overlap another item's, or the central directory
};

class ZipDirectory {
public:
    // The archive starts at `start` in the input: an archive given by a handle starts where the
    // handle stands.
    ZipDirectory(std::unique_ptr<ArchiveInput> input, uint64_t start);

    // Finds and reads the end records; false when the data is no usable archive.
    bool Open();

    int ItemCount() const { return m_itemCount; }
    uint64_t Prefix() const { return m_prefix; }
    ArchiveInput& Input() { return *m_input; }

    // Builds the index of the central directory on its first use; false when there is no
    // memory for it.
    bool EnsureIndex();

    // Reads item `index`'s central record and stored name (the index must be built).
    bool ReadRecord(int index, CentralRecord* record, std::string* storedName);
    // Reads item `index`'s record, then checks its local header, reads its local extra field and
    // checks that its bytes lie clear of every other item's and of the central directory (the
    // index must be built).
    ItemCheck Locate(int index, ItemLocation* item);
    // The first item that answers to `name` (CentralIndex), or -1 (the index must be built).
    int Find(const wchar_t* name, bool ignoreCase);

private:
    struct EndFields;
    bool FindEndRecord(uint64_t* position);
    bool ReadZip64End(uint64_t locatorPos, EndFields* end);
    bool CheckLocalHeader(const CentralRecord& record, LocalLayout* layout);
    // The record's fixed part, name and extra field (*length bytes): where they lie in a memory
    // archive, else read into m_recordBytes; null when they cannot be read.
    const uint8_t* RecordBytes(int index, uint32_t* length);

    // The n bytes at `offset` from the archive's start, as the end records' search counts.
    bool ReadFromStart(uint64_t offset, void* buffer, uint32_t n) { return m_input->ReadAll(m_start + offset, buffer, n); }

    std::unique_ptr<ArchiveInput> m_input;
    uint64_t m_start;
    int m_itemCount = 0;
    uint64_t m_prefix = 0;          // bytes in front of the archive in its container
    uint64_t m_directoryOffset = 0;
    uint64_t m_directorySize = 0;
    std::unique_ptr<CentralIndex> m_index;
    std::vector<uint8_t> m_recordBytes;     // the record last read from a file, reused
};

} // namespace loomkit::zip
