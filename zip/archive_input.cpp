// archive_input.cpp -- MemoryInput: reading an archive held in a memory block.
#include "zip/archive_input.h"

#include <cstring>

namespace loomkit::zip {

uint32_t MemoryInput::ReadAt(uint64_t offset, void* buffer, uint32_t n)
{
    // Nothing to copy: an empty field's buffer may be null, which memcpy must never be given.
    if (n == 0 || offset >= m_length)
        return 0;
    uint32_t count = m_length - offset < n ? static_cast<uint32_t>(m_length - offset) : n;
    std::memcpy(buffer, m_data + offset, count);
    return count;
}

bool MemoryInput::Length(uint64_t* length)
{
    *length = m_length;
    return true;
}

const uint8_t* MemoryInput::Span(uint64_t offset, uint64_t n) const
{
    if (m_data == nullptr || offset > m_length || n > m_length - offset)
        return nullptr;
    return m_data + offset;
}

} // namespace loomkit::zip
