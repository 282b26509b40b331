// writer.h -- ZipWriter: the object behind a writer handle. Writes local headers and item data
// as items are added (revisiting headers where the output can seek), and the central
// directory when the archive is finished.
#pragma once

#include "loomkit/zip.h"
#include "zip/cipher.h"
#include "zip/codec.h"
#include "zip/item_source.h"

#include <memory>
#include <string>
#include <vector>

namespace loomkit::zip {

// The header fields of one added item, kept until the central directory is written.
struct ZipItemRecord {
    uint16_t flags = 0;             // as the central record gets them
    uint16_t localFlags = 0;        // as first written in the local header
    uint16_t method = 0;
    uint32_t dosStamp = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint32_t externalAttributes = 0;
    uint32_t localOffset = 0;
    uint32_t unixWrite = 0, unixAccess = 0, unixCreation = 0;
    std::string name;               // UTF-8
};

class ZipWriter {
public:
    static std::unique_ptr<ZipWriter> CreateForFile(const wchar_t* file, const char* password, ZIPSTATUS* result);
    static std::unique_ptr<ZipWriter> CreateForHandle(HANDLE handle, const char* password, ZIPSTATUS* result);
    static std::unique_ptr<ZipWriter> CreateForMemory(void* memory, uint32_t length, const char* password,
                                                      ZIPSTATUS* result);
    ~ZipWriter();

    ZIPSTATUS Add(const wchar_t* name, const SourceSpec& origin);
    ZIPSTATUS GetMemory(void** buffer, unsigned long* length);
    ZIPSTATUS Close();

private:
    ZipWriter(const char* password);

    bool Write(const void* data, uint32_t n);
    bool Revisit(uint32_t position);
    bool WriteLocalHeader(const ZipItemRecord& record);
    bool WriteDescriptor(const ZipItemRecord& record);
    bool WriteCentralRecord(const ZipItemRecord& record);
    bool Deflate(ItemSource& source, uint32_t* produced);
    bool Copy(ItemSource& source, uint32_t* produced);
    ZIPSTATUS Finish();

    std::unique_ptr<std::string> m_password;    // none when empty
    HANDLE m_output = INVALID_HANDLE_VALUE;
    bool m_ownsOutput = false;
    HANDLE m_mapping = nullptr;
    uint32_t m_startOffset = 0;
    ZIPSTATUS m_failure = ZS_OK;
    uint32_t m_written = 0;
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
