// archive_input.h -- ArchiveInput: where the reader takes an archive's bytes from (read at an
// offset, the length); MemoryInput, a block read in place. The handle form is in win32_io.h.
#pragma once

#include <cstdint>

namespace loomkit::zip {

class ArchiveInput {
public:
    virtual ~ArchiveInput() = default;

    // Copies up to n bytes at `offset` from the container's first byte; how many came: fewer
    // where the input ends, 0 when it cannot be read there.
    virtual uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t n) = 0;
    // The container's length; false when it cannot be told.
    virtual bool Length(uint64_t* length) = 0;
    // The n bytes at `offset` where they lie, for an input held in memory; null when they are
    // not all there, or the input must be read.
    virtual const uint8_t* Span(uint64_t offset, uint64_t n) const { return nullptr; }

    // Exactly n bytes at `offset` (none asked, none needed).
    bool ReadAll(uint64_t offset, void* buffer, uint32_t n) { return n == 0 || ReadAt(offset, buffer, n) == n; }
};

// A block used in place, never copied or freed.
class MemoryInput final : public ArchiveInput {
public:
    MemoryInput(const uint8_t* data, uint64_t length) : m_data(data), m_length(length) {}

    uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t n) override;
    bool Length(uint64_t* length) override;
    const uint8_t* Span(uint64_t offset, uint64_t n) const override;

private:
    const uint8_t* m_data;
    uint64_t m_length;
};

} // namespace loomkit::zip
