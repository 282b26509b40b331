// item_source.h -- ItemSource: what an addition reads, piece by piece, with the facts its
// headers record; MemorySource and FolderSource beside it. File and handle sources are in
// win32_io.h.
#pragma once

#include "loomkit/zip.h"

#include <cstdint>

namespace loomkit::zip {

// The times of an item made now: the DOS stamp in local time, as the format expects, and the
// Unix time in UTC.
struct CurrentTime {
    uint32_t dosStamp;
    uint32_t unixTime;
};

// What the headers record of an item, known before its first byte is read.
struct ItemFacts {
    static constexpr int64_t kNoExpectedSize = -1;

    bool folder = false;
    uint32_t externalAttributes = 0;
    uint32_t unixWrite = 0, unixAccess = 0, unixCreation = 0;
    uint32_t dosStamp = 0;
    int64_t expectedSize = kNoExpectedSize;

    // A source with no attributes or times of its own (memory, a stream), stamped now.
    static ItemFacts Stream(int64_t expectedSize, const CurrentTime& now);
    // A folder's: drwx------ and the DOS directory bit, stamped now.
    static ItemFacts Folder(const CurrentTime& now);
    // A file's mode and DOS bits from its Windows attributes.
    static uint32_t FileAttributes(uint32_t windowsAttributes, bool executable);
};

class ItemSource {
public:
    virtual ~ItemSource() = default;

    // The next piece, at most `max` bytes, counted into bytesRead and crc: memory is handed out
    // in place, a handle is read into `scratch`. 0 when the source ends or a read fails;
    // EndStatus tells which.
    uint32_t Next(const uint8_t** data, uint8_t* scratch, uint32_t max);
    // Once Next has answered 0: ZS_OK at the source's own end, ZS_READ_ERROR after a failed
    // read, ZS_SIZE_CHANGED when it ended short of its expected size (a file cut while read, a
    // stream shorter than its announced length).
    ZIPSTATUS EndStatus() const;

    ItemFacts facts;
    uint64_t bytesRead = 0;
    uint32_t crc = 0;

protected:
    // The next piece as the source holds it; 0 at its end or after a failed read.
    virtual uint32_t Piece(const uint8_t** data, uint8_t* scratch, uint32_t max) = 0;
    virtual bool ReadFailed() const { return false; }
};

// A block of the host's, handed out in place.
class MemorySource final : public ItemSource {
public:
    MemorySource(const void* data, uint64_t length, const CurrentTime& now);

protected:
    uint32_t Piece(const uint8_t** data, uint8_t* scratch, uint32_t max) override;

private:
    const uint8_t* m_data;
    uint64_t m_length;
    uint64_t m_position = 0;
};

// A folder: facts and no bytes.
class FolderSource final : public ItemSource {
public:
    explicit FolderSource(const CurrentTime& now) { facts = ItemFacts::Folder(now); }

protected:
    uint32_t Piece(const uint8_t**, uint8_t*, uint32_t) override { return 0; }
};

} // namespace loomkit::zip
