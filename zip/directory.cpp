// directory.cpp -- the end-record search, the central-record walk and the local-header check.
#include "zip/directory.h"

#include "zip/bytes.h"
#include "zip/format.h"
#include "zip/item_stream.h"

#include <algorithm>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

constexpr uint32_t kSearchLimit = 65535;    // an end record lies within the last 64 KiB
constexpr uint32_t kSearchStep = 1024;
constexpr uint32_t kWindowSize = kSearchStep + 4;   // windows overlap by one signature

} // namespace

ZipDirectory::ZipDirectory(std::unique_ptr<ZipInput> input) : m_input(std::move(input)) {}

ZipDirectory::~ZipDirectory() = default;

uint8_t* ZipDirectory::ReadBuffer()
{
    if (m_readBuffer == nullptr)
        m_readBuffer.reset(new (std::nothrow) uint8_t[ItemStream::kBufferSize]);
    return m_readBuffer.get();
}

bool ZipDirectory::FindEndRecord(uint32_t* position)
{
    if (!m_input->SeekToEnd())
        return false;
    uint32_t size = m_input->Tell();
    uint32_t limit = std::min(kSearchLimit, size);
    if (limit <= 4)
        return false;
    uint8_t window[kWindowSize];
    uint32_t reach = 4;
    while (reach < limit) {
        reach = std::min(reach + kSearchStep, limit);
        uint32_t length = std::min(kWindowSize, reach);
        uint32_t start = size - reach;
        if (!m_input->SeekTo(start) || !m_input->ReadExact(window, length))
            return false;
        for (uint32_t i = length - 4 + 1; i-- > 0;) {
            if (Get32(window + i) == f::kEndSignature) {
                *position = start + i;
                return true;
            }
        }
    }
    return false;
}

bool ZipDirectory::Open()
{
    uint32_t endPos = 0;
    uint8_t end[f::kEndSize];
    if (!FindEndRecord(&endPos) || !m_input->SeekTo(endPos) || !m_input->ReadExact(end, f::kEndSize))
        return false;
    uint16_t thisDisk = Get16(end + f::kEndThisDisk);
    uint16_t directoryDisk = Get16(end + f::kEndDirectoryDisk);
    uint16_t itemsOnDisk = Get16(end + f::kEndItemsOnDisk);
    m_itemCount = Get16(end + f::kEndTotalItems);
    m_directorySize = Get32(end + f::kEndDirectorySize);
    m_directoryOffset = Get32(end + f::kEndDirectoryOffset);
    uint64_t endAbsolute = static_cast<uint64_t>(m_input->StartOffset()) + endPos;
    uint64_t directoryEnd = static_cast<uint64_t>(m_directoryOffset) + m_directorySize;
    if (itemsOnDisk != m_itemCount || thisDisk != 0 || directoryDisk != 0 || endAbsolute < directoryEnd)
        return false;
    m_prefix = static_cast<uint32_t>(endAbsolute - directoryEnd);
    m_input->ClearStartOffset();
    GoToFirst();
    return true;
}

bool ZipDirectory::ReadCurrent()
{
    uint8_t record[f::kCentralSize];
    if (!SeekPrefixed(m_currentRecordPos) || !m_input->ReadExact(record, f::kCentralSize) ||
        Get32(record) != f::kCentralSignature)
        return false;
    CentralRecord& r = m_current;
    r.versionMadeBy = Get16(record + f::kCentralVersionMadeBy);
    r.versionNeeded = Get16(record + f::kCentralVersionNeeded);
    r.flags = Get16(record + f::kCentralFlags);
    r.method = Get16(record + f::kCentralMethod);
    r.dosStamp = Get32(record + f::kCentralDosStamp);
    r.crc = Get32(record + f::kCentralCrc);
    r.compressedSize = Get32(record + f::kCentralCompressed);
    r.uncompressedSize = Get32(record + f::kCentralUncompressed);
    r.nameLength = Get16(record + f::kCentralNameLength);
    r.extraLength = Get16(record + f::kCentralExtraLength);
    r.commentLength = Get16(record + f::kCentralCommentLength);
    r.diskStart = Get16(record + f::kCentralDiskStart);
    r.internalAttributes = Get16(record + f::kCentralInternalAttributes);
    r.externalAttributes = Get32(record + f::kCentralExternalAttributes);
    r.localOffset = Get32(record + f::kCentralLocalOffset);
    return true;
}

bool ZipDirectory::ReadCurrentName(char* name, uint32_t size)
{
    uint32_t length = m_current.nameLength < size ? m_current.nameLength : size - 1;
    if (!m_currentValid || !SeekPrefixed(m_currentRecordPos + f::kCentralSize) || !m_input->ReadExact(name, length))
        return false;
    name[length] = 0;
    return true;
}

bool ZipDirectory::GoToFirst()
{
    m_currentRecordPos = m_directoryOffset;
    m_currentIndex = 0;
    m_currentValid = ReadCurrent();
    return m_currentValid;
}

bool ZipDirectory::GoToNext()
{
    if (!m_currentValid || m_currentIndex + 1 >= m_itemCount)
        return false;
    m_currentRecordPos += f::kCentralSize + m_current.nameLength + m_current.extraLength + m_current.commentLength;
    ++m_currentIndex;
    m_currentValid = ReadCurrent();
    return m_currentValid;
}

bool ZipDirectory::GoTo(int index)
{
    if (m_currentIndex > index && !GoToFirst())
        return false;
    while (m_currentIndex < index)
        if (!GoToNext())
            return false;
    return m_currentValid;
}

void ZipDirectory::Restore(const Position& p)
{
    m_currentIndex = p.index;
    m_currentRecordPos = p.recordPos;
    m_currentValid = p.valid;
    m_current = p.record;
}

bool ZipDirectory::CheckLocalHeader(LocalLayout* layout)
{
    uint8_t header[f::kLocalSize];
    if (!m_currentValid || !SeekPrefixed(m_current.localOffset) || !m_input->ReadExact(header, f::kLocalSize) ||
        Get32(header) != f::kLocalSignature)
        return false;
    const CentralRecord& r = m_current;
    uint16_t flags = Get16(header + f::kLocalFlags);
    uint16_t nameLength = Get16(header + f::kLocalNameLength);
    if (Get16(header + f::kLocalMethod) != r.method || (r.method != f::kMethodStored && r.method != f::kMethodDeflated) ||
        nameLength != r.nameLength)
        return false;
    // Under a data descriptor the local CRC and sizes need not be filled in, nor agree.
    if ((flags & f::kFlagDescriptor) == 0 &&
        (Get32(header + f::kLocalCrc) != r.crc || Get32(header + f::kLocalCompressed) != r.compressedSize ||
         Get32(header + f::kLocalUncompressed) != r.uncompressedSize))
        return false;
    layout->extraLength = Get16(header + f::kLocalExtraLength);
    layout->extraPosition = r.localOffset + f::kLocalSize + nameLength;
    layout->dataPosition = layout->extraPosition + layout->extraLength;
    return true;
}

} // namespace loomkit::zip
