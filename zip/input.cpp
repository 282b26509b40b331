// input.cpp -- reading, seeking and telling on an archive held in a file or in memory.
#include "zip/input.h"

#include "zip/file_position.h"

#include <cstring>

namespace loomkit::zip {

ZipInput::ZipInput(HANDLE file, bool owned)
    : m_file(file), m_owned(owned)
{
    uint64_t position = 0;
    m_canSeek = FilePosition(file, &position);
    // Offsets are counted from here: for a handle handed over at byte 100, SeekTo(20) goes to byte
    // 120 and Tell then answers 20.
    m_startOffset = m_canSeek ? position : 0;
}

ZipInput::ZipInput(const uint8_t* data, uint64_t length)
    : m_data(data), m_length(length)
{
}

ZipInput::~ZipInput()
{
    if (m_owned && m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
}

uint32_t ZipInput::Read(void* buffer, uint32_t n)
{
    // Nothing to copy: an empty field's buffer may be null, which memcpy must never be given.
    if (n == 0)
        return 0;
    if (m_data != nullptr || m_file == INVALID_HANDLE_VALUE) {
        // SeekTo accepts any offset on a memory input, so the position may lie past the end;
        // without this test the subtraction below would wrap.
        if (m_position >= m_length)
            return 0;
        // Compared in 64 bits before narrowing: with length 10, position 8 and n 5, two bytes are
        // copied.
        uint32_t count = m_length - m_position < n ? static_cast<uint32_t>(m_length - m_position) : n;
        std::memcpy(buffer, m_data + m_position, count);
        m_position += count;
        return count;
    }
    DWORD got = 0;
    // A failed read looks like the end of the data; ReadExact turns either into false.
    return ReadFile(m_file, buffer, n, &got, nullptr) ? got : 0;
}

bool ZipInput::SeekTo(uint64_t offset)
{
    if (m_file == INVALID_HANDLE_VALUE) {
        m_position = offset;
        return true;
    }
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(m_startOffset + offset);
    return SetFilePointerEx(m_file, to, nullptr, FILE_BEGIN) != 0;
}

const uint8_t* ZipInput::Span(uint64_t offset, uint64_t n) const
{
    // Subtracting instead of adding offset and n keeps huge values from wrapping. With length 100,
    // offset 90 and n 20, 20 exceeds the 10 left and the answer is null.
    if (m_data == nullptr || offset > m_length || n > m_length - offset)
        return nullptr;
    return m_data + offset;
}

bool ZipInput::SeekToEnd()
{
    if (m_file == INVALID_HANDLE_VALUE) {
        m_position = m_length;
        return true;
    }
    LARGE_INTEGER zero = {};
    // This is the end of the whole file, whatever follows the archive included.
    return SetFilePointerEx(m_file, zero, nullptr, FILE_END) != 0;
}

uint64_t ZipInput::Tell() const
{
    if (m_file == INVALID_HANDLE_VALUE)
        return m_position;
    uint64_t position = 0;
    if (!m_canSeek || !FilePosition(m_file, &position))
        return 0;
    return position - m_startOffset;
}

} // namespace loomkit::zip
