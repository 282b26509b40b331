// extract.cpp -- delivering item data into memory in pieces (into files and handles:
// extract_files.cpp).
#include "zip/reader.h"

#include "zip/item_stream.h"

namespace loomkit::zip {

ZIPSTATUS ReadErrorResult(StreamError error, bool encrypted)
{
    switch (error) {
    case StreamError::Password: return ZS_NEED_PASSWORD;
    // A wrong password can pass the one-byte check; the CRC-32 or the length of what it
    // deciphers then tells.
    case StreamError::CrcMismatch:
    case StreamError::Truncated: return encrypted ? ZS_NEED_PASSWORD : ZS_BAD_ARCHIVE;
    default: return ZS_CODEC_ERROR;
    }
}

ZIPSTATUS ZipReader::UnzipToMemory(int index, void* buffer, unsigned int length)
{
    if (index < 0 || buffer == nullptr)
        return ZS_BAD_ARGS;
    if (index == m_interruptedIndex) {
        m_interruptedIndex = -1;
        return ZS_PARTIAL_UNZIP;
    }
    if (index != m_pieceIndex) {
        ClosePieceItem();
        m_interruptedIndex = -1;
        if (index >= m_directory.ItemCount())
            return ZS_BAD_ARGS;
        if (!m_directory.EnsureIndex())
            return ZS_ALLOC_FAILED;
        ItemLocation item;
        ItemCheck check = m_directory.Locate(index, &item);
        if (check == ItemCheck::Overlaps)
            return ZS_BAD_ARCHIVE;
        if (check != ItemCheck::Ok)
            return ZS_CODEC_ERROR;
        m_pieceItem = ItemStream::Open(m_directory, item, m_tools, Password());
        if (m_pieceItem == nullptr)
            return ZS_ALLOC_FAILED;
        m_pieceIndex = index;
    }
    StreamRead read = m_pieceItem->Read(static_cast<uint8_t*>(buffer), length);
    bool encrypted = m_pieceItem->Encrypted();
    m_pieceEnded = read.end;
    if (read.delivered == 0 || read.error != StreamError::None)
        ClosePieceItem();
    if (read.error != StreamError::None)
        return ReadErrorResult(read.error, encrypted);
    if (read.end)
        return ZS_OK;
    return read.delivered > 0 ? ZS_MORE_DATA : ZS_CODEC_ERROR;
}

} // namespace loomkit::zip
