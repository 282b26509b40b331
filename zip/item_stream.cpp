// item_stream.cpp -- reading an item's data, deciphered and inflated: fetched 16384 bytes at a time, or
// for plain data of a memory archive all at once where it lies.
#include "zip/item_stream.h"

#include "zip/format.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

constexpr uint32_t kSpanLimit = 1u << 30;

// Under a data descriptor the CRC was not known when the encryption header was made: the
// check byte is then the high byte of the DOS time word.
uint8_t CheckByte(const CentralRecord& record)
{
    return static_cast<uint8_t>((record.flags & f::kFlagDescriptor) ? record.dosStamp >> 8 : record.crc >> 24);
}

} // namespace

uint8_t* StreamTools::ReadBuffer()
{
    if (m_readBuffer == nullptr)
        m_readBuffer.reset(new (std::nothrow) uint8_t[kBufferSize]);
    return m_readBuffer.get();
}

std::unique_ptr<ItemStream> ItemStream::Open(ZipDirectory& directory, const ItemLocation& item, StreamTools& tools,
                                             const char* password)
{
    if (tools.ReadBuffer() == nullptr)
        return nullptr;
    std::unique_ptr<ItemStream> stream(new (std::nothrow) ItemStream(directory, item, tools, password));
    if (stream == nullptr || (stream->m_method == f::kMethodDeflated && !stream->m_inflater.Begin()))
        return nullptr;
    return stream;
}

ItemStream::ItemStream(ZipDirectory& directory, const ItemLocation& item, StreamTools& tools, const char* password)
    : m_input(directory.Input()),
      m_readBuffer(tools.ReadBuffer()),
      m_dataPos(item.layout.dataPosition),
      m_prefix(directory.Prefix()),
      m_method(item.record.method),
      m_inflater(tools.Inflater()),
      m_remainingCompressed(item.record.compressedSize),
      m_remainingUncompressed(item.record.uncompressedSize),
      m_expectedCrc(item.record.crc),
      m_encrypted((item.record.flags & f::kFlagEncrypted) != 0),
      m_keys(password),
      m_headerLeft(m_encrypted ? f::kEncryptionHeaderSize : 0),
      m_checkByte(CheckByte(item.record))
{
}

bool ItemStream::Fetch()
{
    uint64_t position = m_dataPos + m_prefix;
    // Plain data of a memory archive is inflated where it lies, up to a gigabyte at a time (zlib
    // counts its input in 32 bits), so that zlib runs without breaks; anything else (or data cut
    // short) is copied in pieces.
    uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(m_remainingCompressed, kSpanLimit));
    m_fetched = m_encrypted ? nullptr : m_input.Span(position, count);
    if (m_fetched == nullptr) {
        count = std::min(count, StreamTools::kBufferSize);
        if (!m_input.ReadAll(position, m_readBuffer, count))
            return false;
        if (m_encrypted)
            m_keys.Decrypt(m_readBuffer, count);
        m_fetched = m_readBuffer;
    }
    m_dataPos += count;
    m_remainingCompressed -= count;
    m_bufferedStart = 0;
    m_buffered = count;
    return true;
}

// Once the last byte is out, the CRC-32 of what was delivered must be the recorded one.
StreamRead ItemStream::Finish(StreamRead result)
{
    result.end = true;
    if (!m_crcChecked) {
        m_crcChecked = true;
        if (m_crc != m_expectedCrc)
            result.error = StreamError::CrcMismatch;
    }
    return result;
}

StreamRead ItemStream::Read(uint8_t* buffer, uint32_t n)
{
    StreamRead result;
    if (n == 0)
        return result;
    uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(n, m_remainingUncompressed));
    if (want == 0)
        return m_remainingUncompressed == 0 ? Finish(result) : result;

    while (want > 0) {
        if (m_buffered == 0 && m_remainingCompressed > 0 && !Fetch()) {
            result.error = StreamError::Failed;
            return result;
        }
        if (m_headerLeft > 0 && m_buffered > 0) {
            uint32_t skip = std::min(m_headerLeft, m_buffered);
            uint8_t last = m_fetched[m_bufferedStart + skip - 1];
            m_bufferedStart += skip;
            m_buffered -= skip;
            m_headerLeft -= skip;
            if (m_headerLeft == 0 && last != m_checkByte) {
                result.error = StreamError::Password;
                return result;
            }
        }
        uint32_t produced = 0;
        bool streamEnd = false;
        if (m_method == f::kMethodDeflated && m_headerLeft == 0) {
            CodecStep step{m_fetched + m_bufferedStart, m_buffered, buffer + result.delivered, want};
            CodecResult code = m_inflater.Run(step, want == m_remainingUncompressed);
            if (code == CodecResult::Failed) {
                result.error = StreamError::Codec;
                return result;
            }
            m_bufferedStart += static_cast<uint32_t>(step.consumed);
            m_buffered -= static_cast<uint32_t>(step.consumed);
            produced = static_cast<uint32_t>(step.produced);
            streamEnd = code == CodecResult::StreamEnd;
        } else if (m_method == f::kMethodStored) {
            produced = std::min(want, m_buffered);
            // Nothing buffered may mean nothing fetched at all, and no buffer to copy from.
            if (produced > 0)
                std::memcpy(buffer + result.delivered, m_fetched + m_bufferedStart, produced);
            m_bufferedStart += produced;
            m_buffered -= produced;
        }
        m_crc = Crc32(m_crc, buffer + result.delivered, produced);
        m_remainingUncompressed -= produced;
        want -= produced;
        result.delivered += produced;
        if (m_remainingUncompressed == 0)
            return Finish(result);
        // A stream that ends, or data that runs out, before the declared size is damage: the
        // host counts on that size and must not take a shorter item for a whole one.
        if (streamEnd || (m_buffered == 0 && m_remainingCompressed == 0 && produced == 0)) {
            result.error = StreamError::Truncated;
            return result;
        }
    }
    return result;
}

} // namespace loomkit::zip
