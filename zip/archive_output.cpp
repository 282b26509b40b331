// archive_output.cpp -- MemoryOutput: writing an archive into a block of fixed size.
#include "zip/archive_output.h"

#include <cstring>

namespace loomkit::zip {

ZIPSTATUS MemoryOutput::Write(const void* data, uint32_t n)
{
    if (static_cast<uint64_t>(m_position) + n >= m_capacity)
        return ZS_MEMORY_FULL;
    std::memcpy(m_block + m_position, data, n);
    m_position += n;
    return ZS_OK;
}

ZIPSTATUS MemoryOutput::MoveTo(uint64_t position)
{
    if (position >= m_capacity)
        return ZS_MEMORY_FULL;
    m_position = static_cast<uint32_t>(position);
    return ZS_OK;
}

uint8_t* MemoryOutput::Block(uint64_t* length) const
{
    *length = m_position;
    return m_block;
}

} // namespace loomkit::zip
