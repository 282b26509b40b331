// writer.h -- ZipWriter: the object behind a writer handle. Writes local headers and item data
// as items are added (revisiting headers where the output can seek), and the central
// directory when the archive is finished.
#pragma once

#include "loomkit/zip.h"
#include "zip/cipher.h"
#include "zip/codec.h"
#include "zip/item_source.h"
#include "zip/record_format.h"

#include <memory>
#include <string>
#include <vector>

namespace loomkit::zip {

class ZipWriter {
public:
    // Encryption headers take their bytes from `random`, which outlives the writer.
    static std::unique_ptr<ZipWriter> CreateForFile(const wchar_t* file, const char* password, RandomSource& random,
                                                    ZIPSTATUS* result);
    static std::unique_ptr<ZipWriter> CreateForHandle(HANDLE handle, const char* password, RandomSource& random,
                                                      ZIPSTATUS* result);
    static std::unique_ptr<ZipWriter> CreateForMemory(void* memory, uint32_t length, const char* password,
                                                      RandomSource& random, ZIPSTATUS* result);
    ~ZipWriter();

    ZIPSTATUS Add(const wchar_t* name, const SourceSpec& origin);
    ZIPSTATUS GetMemory(void** buffer, unsigned long* length);
    ZIPSTATUS Close();

private:
    ZipWriter(const char* password, RandomSource& random);

    bool Write(const void* data, uint32_t n);
    bool Revisit(uint64_t position);
    bool WriteLocalHeader(const ZipItemRecord& record, size_t* length);
    // The data steps stop with ZS_SIZE_CHANGED before the item would pass `limit` bytes, read or
    // written (the encryption header counted), or when the source ends short of its expected
    // size; ZS_READ_ERROR when a read fails; ZS_WRITE_ERROR when the output or zlib fails.
    ZIPSTATUS Deflate(ItemSource& source, uint64_t limit, uint64_t* produced);
    ZIPSTATUS Copy(ItemSource& source, uint64_t limit, uint64_t* produced);
    ZIPSTATUS Finish();

    std::unique_ptr<std::string> m_password;    // none when empty
    RandomSource& m_random;
    HANDLE m_output = INVALID_HANDLE_VALUE;
    bool m_ownsOutput = false;
    HANDLE m_mapping = nullptr;
    uint64_t m_startOffset = 0;
    ZIPSTATUS m_failure = ZS_OK;
    uint64_t m_written = 0;
    bool m_canSeek = true;
    uint8_t* m_memory = nullptr;
    uint32_t m_memoryPos = 0;
    uint32_t m_memoryCapacity = 0;
    bool m_finished = false;
    ZIPSTATUS m_finishResult = ZS_OK;
    bool m_encrypting = false;
    CipherKeys m_keys;
    std::vector<uint8_t> m_scratch;             // enciphered copies
    std::vector<ZipItemRecord> m_items;
    RawDeflater m_deflater;
    std::unique_ptr<uint8_t[]> m_ioBuffer;      // stored copying and compressor output
    std::unique_ptr<uint8_t[]> m_inBuffer;      // a handle source's bytes
};

} // namespace loomkit::zip
