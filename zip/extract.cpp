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

ZIPSTATUS ZipReader::OpenCurrentItem()
{
    std::unique_ptr<ItemStream>& item = m_directory.OpenItem();
    item = ItemStream::Open(m_directory, m_password ? m_password->c_str() : nullptr);
    return item != nullptr ? ZS_OK : ZS_CODEC_ERROR;
}

ZIPSTATUS ZipReader::UnzipToMemory(int index, void* buffer, unsigned int length)
{
    if (index < 0 || buffer == nullptr)
        return ZS_BAD_ARGS;
    if (index != m_currentItem) {
        CloseMemoryItem();
        if (index >= m_directory.ItemCount())
            return ZS_BAD_ARGS;
        if (m_directory.GoTo(index))
            OpenCurrentItem();      // a failure shows as no open item below
        m_currentItem = index;
    }
    std::unique_ptr<ItemStream>& item = m_directory.OpenItem();
    StreamRead read;
    if (item == nullptr)
        read.error = StreamError::Failed;
    else
        read = item->Read(static_cast<uint8_t*>(buffer), length);
    bool encrypted = item != nullptr && item->Encrypted();
    if (read.delivered == 0 || read.error != StreamError::None)
        CloseMemoryItem();
    if (read.error != StreamError::None)
        return ReadErrorResult(read.error, encrypted);
    if (read.end)
        return ZS_OK;
    return read.delivered > 0 ? ZS_MORE_DATA : ZS_CODEC_ERROR;
}

} // namespace loomkit::zip
