// input.h -- ZipInput: the bytes of an archive being read, from a file handle or a memory block.
#pragma once

#include <windows.h>

#include <cstdint>

namespace loomkit::zip {

class ZipInput {
public:
    // A handle input starts at the handle's current position when it can seek.
    ZipInput(HANDLE file, bool owned);
    // The block is used in place, never copied or freed.
    ZipInput(const uint8_t* data, uint64_t length);
    ~ZipInput();
    ZipInput(const ZipInput&) = delete;
    ZipInput& operator=(const ZipInput&) = delete;

    bool CanSeek() const { return m_canSeek; }
    // Copies up to n bytes from the current position; returns how many came.
    uint32_t Read(void* buffer, uint32_t n);
    bool ReadExact(void* buffer, uint32_t n) { return Read(buffer, n) == n; }
    bool SeekTo(uint64_t offset);   // from the archive start
    bool ReadAt(uint64_t offset, void* buffer, uint32_t n) { return SeekTo(offset) && ReadExact(buffer, n); }
    // Up to n bytes at `offset`: fewer where the input ends.
    uint32_t ReadAtMost(uint64_t offset, void* buffer, uint32_t n) { return SeekTo(offset) ? Read(buffer, n) : 0; }
    // For a memory input: the n bytes at `offset` in place, or null when they are not all there.
    const uint8_t* Span(uint64_t offset, uint64_t n) const;
    bool SeekToEnd();
    uint64_t Tell() const;
    // From now on positions count from the container's first byte.
    void ClearStartOffset() { m_startOffset = 0; }
    uint64_t StartOffset() const { return m_startOffset; }

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;   // handle kind
    bool m_owned = false;
    bool m_canSeek = true;
    uint64_t m_startOffset = 0;

    const uint8_t* m_data = nullptr;        // memory kind
    uint64_t m_length = 0;
    uint64_t m_position = 0;
};

} // namespace loomkit::zip
