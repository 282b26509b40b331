// writer.h -- ZipWriter: the object behind a writer handle. Writes local headers and item data
// as items are added (revisiting headers where the output can seek), and the central
// directory when the archive is finished.
#pragma once

#include "loomkit/zip.h"
#include "zip/archive_output.h"
#include "zip/cipher.h"
#include "zip/codec.h"
#include "zip/item_source.h"
#include "zip/random_source.h"
#include "zip/record_format.h"

#include <memory>
#include <string>
#include <vector>

namespace loomkit::zip {

class ZipWriter {
public:
    // The archive starts at `start` in the output (a handle's position when it was given);
    // encryption headers take their bytes from `random`, which outlives the writer. Null only
    // when there is no memory for it.
    static std::unique_ptr<ZipWriter> Create(std::unique_ptr<ArchiveOutput> output, uint64_t start,
                                             const char* password, RandomSource& random);

    // ZS_OK when an item named `name` may be added now; else what ZipAdd answers before it
    // opens the item's source (ZS_PREVIOUS_ERROR, ZS_ADDING_ENDED, ZS_BAD_ARGS).
    ZIPSTATUS Admits(const wchar_t* name) const;
    ZIPSTATUS Add(const wchar_t* name, ItemSource& source);
    ZIPSTATUS GetMemory(void** buffer, unsigned long* length);
    ZIPSTATUS Close();

private:
    struct PendingItem;

    ZipWriter(std::unique_ptr<ArchiveOutput> output, uint64_t start, const char* password, RandomSource& random);

    // The steps of an addition, each answering ZS_OK to go on.
    ZIPSTATUS PlanItem(const wchar_t* name, const ItemSource& source, PendingItem* item);
    ZIPSTATUS EnsureBuffers();
    ZIPSTATUS WriteHeaders(PendingItem& item);
    ZIPSTATUS WriteData(ItemSource& source, PendingItem& item);
    ZIPSTATUS CompleteHeaders(PendingItem& item);

    bool Write(const void* data, uint32_t n);
    bool Revisit(uint64_t position);
    // Write, counting the bytes into m_written when they went out.
    bool Append(const void* data, size_t n);
    // The data steps stop with ZS_SIZE_CHANGED before the item would pass `limit` bytes, read or
    // written (the encryption header counted), or when the source ends short of its expected
    // size; ZS_READ_ERROR when a read fails; ZS_WRITE_ERROR when the output or zlib fails.
    ZIPSTATUS Deflate(ItemSource& source, uint64_t limit, uint64_t* produced);
    ZIPSTATUS Copy(ItemSource& source, uint64_t limit, uint64_t* produced);
    ZIPSTATUS Finish();

    std::unique_ptr<ArchiveOutput> m_output;
    uint64_t m_start;
    std::unique_ptr<std::string> m_password;    // none when empty
    RandomSource& m_random;
    ZIPSTATUS m_failure = ZS_OK;                // the output's first failure: later additions are refused
    uint64_t m_written = 0;
    bool m_finished = false;
    bool m_encrypting = false;
    CipherKeys m_keys;
    std::vector<uint8_t> m_scratch;             // enciphered copies
    std::vector<ZipItemRecord> m_items;
    RawDeflater m_deflater;
    std::unique_ptr<uint8_t[]> m_ioBuffer;      // stored copying and compressor output
    std::unique_ptr<uint8_t[]> m_inBuffer;      // a handle source's bytes
};

} // namespace loomkit::zip
