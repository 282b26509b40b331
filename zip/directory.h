// directory.h -- ZipDirectory: finds an archive's end records (the ZIP64 ones too) and walks its
// central records one at a time; checks an item's local header against its central record.
#pragma once

#include "zip/codec.h"
#include "zip/input.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace loomkit::zip {

class ItemStream;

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

// Where an item's local extra field and data lie, from its checked local header.
struct LocalLayout {
    uint64_t extraPosition = 0;     // relative to the archive, without the prefix
    uint16_t extraLength = 0;
    uint64_t dataPosition = 0;      // first byte after the local header, name and extra field
};

class ZipDirectory {
public:
    explicit ZipDirectory(std::unique_ptr<ZipInput> input);
    ~ZipDirectory();

    // Finds and reads the end records and moves to the first item; false when the data is no
    // usable archive.
    bool Open();

    int ItemCount() const { return m_itemCount; }
    uint64_t Prefix() const { return m_prefix; }
    ZipInput& Input() { return *m_input; }

    int CurrentIndex() const { return m_currentIndex; }
    bool CurrentValid() const { return m_currentValid; }
    const CentralRecord& Current() const { return m_current; }

    bool GoToFirst();
    bool GoToNext();
    // Walks to item `index`; stops (false) at the first record that cannot be read.
    bool GoTo(int index);
    // Reads the name of the current record into `name` of `size` bytes, zero-terminated
    // (a longer name is cut to size - 1 bytes).
    bool ReadCurrentName(char* name, uint32_t size);
    bool CheckLocalHeader(LocalLayout* layout);

    // The walk position, to put back after a search that found nothing.
    struct Position {
        int index;
        uint64_t recordPos;
        bool valid;
        CentralRecord record;
    };
    Position Save() const { return {m_currentIndex, m_currentRecordPos, m_currentValid, m_current}; }
    void Restore(const Position& p);

    // The one item stream open on this archive (file and memory extraction share it), and
    // the inflater and read buffer that every item stream of the archive uses in turn.
    std::unique_ptr<ItemStream>& OpenItem() { return m_openItem; }
    RawInflater& Inflater() { return m_inflater; }
    uint8_t* ReadBuffer();

private:
    struct EndFields;
    bool FindEndRecord(uint64_t* position);
    bool ReadZip64End(uint64_t locatorPos, EndFields* end);
    bool ReadCurrent();
    bool ReadExtra(uint64_t position, uint16_t length, std::vector<uint8_t>* extra);
    bool SeekPrefixed(uint64_t position) { return m_input->SeekTo(m_prefix + position); }

    std::unique_ptr<ZipInput> m_input;
    int m_itemCount = 0;
    uint64_t m_prefix = 0;          // bytes in front of the archive in its container
    int m_currentIndex = 0;
    uint64_t m_currentRecordPos = 0;
    bool m_currentValid = false;
    uint64_t m_directoryOffset = 0;
    CentralRecord m_current;
    RawInflater m_inflater;
    std::unique_ptr<uint8_t[]> m_readBuffer;
    std::unique_ptr<ItemStream> m_openItem;     // last: it uses the two above
};

} // namespace loomkit::zip
