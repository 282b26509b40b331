// item_source.cpp -- the facts the headers record of a source, counting what it delivers, and
// the memory and folder sources.
#include "zip/item_source.h"

#include "zip/codec.h"

namespace loomkit::zip {

namespace {

constexpr uint32_t kUnixDirectory = 0x4000, kUnixFile = 0x8000;
constexpr uint32_t kOwnerRead = 0x0100, kOwnerWrite = 0x0080, kOwnerExecute = 0x0040;
constexpr uint32_t kStreamAttributes = 0x80000000;  // a regular Unix file with no permissions
constexpr uint32_t kFolderAttributes = 0x41C00010;  // drwx------ and the DOS directory bit

// The Windows attribute bits that the DOS attributes share.
constexpr uint32_t kReadOnly = 0x01, kHidden = 0x02, kSystem = 0x04, kDirectory = 0x10, kArchive = 0x20;

} // namespace

ItemFacts ItemFacts::Stream(int64_t expectedSize, const CurrentTime& now)
{
    ItemFacts facts;
    facts.externalAttributes = kStreamAttributes;
    facts.expectedSize = expectedSize;
    facts.dosStamp = now.dosStamp;
    facts.unixWrite = facts.unixAccess = facts.unixCreation = now.unixTime;
    return facts;
}

ItemFacts ItemFacts::Folder(const CurrentTime& now)
{
    ItemFacts facts = Stream(0, now);
    facts.folder = true;
    facts.externalAttributes = kFolderAttributes;
    return facts;
}

uint32_t ItemFacts::FileAttributes(uint32_t windowsAttributes, bool executable)
{
    bool directory = (windowsAttributes & kDirectory) != 0;
    uint32_t mode = (directory ? kUnixDirectory : kUnixFile) | kOwnerRead;
    if ((windowsAttributes & kReadOnly) == 0)
        mode |= kOwnerWrite;
    if (!directory && executable)
        mode |= kOwnerExecute;
    return (mode << 16) | (windowsAttributes & (kReadOnly | kHidden | kSystem | kDirectory | kArchive));
}

uint32_t ItemSource::Next(const uint8_t** data, uint8_t* scratch, uint32_t max)
{
    *data = scratch;
    uint32_t count = Piece(data, scratch, max);
    crc = Crc32(crc, *data, count);
    bytesRead += count;
    return count;
}

ZIPSTATUS ItemSource::EndStatus() const
{
    if (ReadFailed())
        return ZS_READ_ERROR;
    if (facts.expectedSize >= 0 && bytesRead < static_cast<uint64_t>(facts.expectedSize))
        return ZS_SIZE_CHANGED;
    return ZS_OK;
}

MemorySource::MemorySource(const void* data, uint64_t length, const CurrentTime& now)
    : m_data(static_cast<const uint8_t*>(data)), m_length(length)
{
    facts = ItemFacts::Stream(static_cast<int64_t>(length), now);
}

uint32_t MemorySource::Piece(const uint8_t** data, uint8_t*, uint32_t max)
{
    uint32_t count = m_length - m_position < max ? static_cast<uint32_t>(m_length - m_position) : max;
    *data = m_data + m_position;
    m_position += count;
    return count;
}

} // namespace loomkit::zip
