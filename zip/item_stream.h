// item_stream.h -- ItemStream: deciphers and inflates (or copies) the data of one archive item.
#pragma once

#include "loomkit/zip.h"
#include "zip/cipher.h"
#include "zip/codec.h"
#include "zip/directory.h"

#include <cstdint>
#include <memory>

namespace loomkit::zip {

enum class StreamError {
    None,
    Failed,         // the archive could not be read
    Truncated,      // the item's data ended before its declared size
    Password,       // the encryption header's check byte did not match
    Codec,          // the compressed data is corrupt
    CrcMismatch,    // the bytes delivered do not have the recorded CRC-32
};

struct StreamRead {
    uint32_t delivered = 0;
    bool end = false;       // the item's last byte has been delivered
    StreamError error = StreamError::None;
};

// What an extraction answers for a read that failed (extract.cpp).
ZIPSTATUS ReadErrorResult(StreamError error, bool encrypted);

// What an item stream reads with, kept for many items in turn: setting up an inflater per item
// would cost its window's allocation every time.
class StreamTools {
public:
    static constexpr uint32_t kBufferSize = 16384;
    RawInflater& Inflater() { return m_inflater; }
    uint8_t* ReadBuffer();      // null when there is no memory for it

private:
    RawInflater m_inflater;
    std::unique_ptr<uint8_t[]> m_readBuffer;
};

class ItemStream {
public:
    // Opens a located item of the directory; null when there is no memory. The tools serve one
    // open stream at a time.
    static std::unique_ptr<ItemStream> Open(ZipDirectory& directory, const ItemLocation& item, StreamTools& tools,
                                            const char* password);

    StreamRead Read(uint8_t* buffer, uint32_t n);
    bool Encrypted() const { return m_encrypted; }

private:
    ItemStream(ZipDirectory& directory, const ItemLocation& item, StreamTools& tools, const char* password);
    bool Fetch();
    StreamRead Finish(StreamRead result);

    ArchiveInput& m_input;
    uint8_t* m_readBuffer;          // the tools', 16384 bytes
    const uint8_t* m_fetched = nullptr;     // the fetched bytes: readBuffer, or a memory archive in place
    uint32_t m_bufferedStart = 0;
    uint32_t m_buffered = 0;
    uint64_t m_dataPos;
    uint64_t m_prefix;
    uint16_t m_method;
    RawInflater& m_inflater;        // the tools'
    uint64_t m_remainingCompressed;
    uint64_t m_remainingUncompressed;
    uint32_t m_crc = 0;
    uint32_t m_expectedCrc;
    bool m_crcChecked = false;
    bool m_encrypted;
    CipherKeys m_keys;
    uint32_t m_headerLeft;
    uint8_t m_checkByte;
};

} // namespace loomkit::zip
