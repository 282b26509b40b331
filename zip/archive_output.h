// archive_output.h -- ArchiveOutput: where the writer puts an archive's bytes (write, move back
// to revisit a header, whether it can); MemoryOutput, a block of fixed size. The handle and
// page-file forms are in win32_io.h.
#pragma once

#include "loomkit/zip.h"

#include <cstdint>

namespace loomkit::zip {

class ArchiveOutput {
public:
    virtual ~ArchiveOutput() = default;

    // Writes all n bytes where the output stands: ZS_OK, or what the addition that wrote them
    // answers (ZS_WRITE_ERROR, ZS_MEMORY_FULL).
    virtual ZIPSTATUS Write(const void* data, uint32_t n) = 0;
    // Whether MoveTo can go back, so that a local header can be written again once its sizes
    // are known.
    virtual bool CanSeek() const = 0;
    // Moves to `position`, counted from the container's first byte: ZS_OK, ZS_UNSEEKABLE or
    // ZS_MEMORY_FULL.
    virtual ZIPSTATUS MoveTo(uint64_t position) = 0;
    // For an output held in memory: its block, and in *length how far it is written; null for
    // any other.
    virtual uint8_t* Block(uint64_t* length) const { return nullptr; }
};

// The host's block (or one the page-file form maps), written in place. It keeps one byte spare:
// it holds at most capacity - 1 bytes of archive.
class MemoryOutput : public ArchiveOutput {
public:
    MemoryOutput(uint8_t* block, uint32_t capacity) : m_block(block), m_capacity(capacity) {}

    ZIPSTATUS Write(const void* data, uint32_t n) override;
    bool CanSeek() const override { return true; }
    ZIPSTATUS MoveTo(uint64_t position) override;
    uint8_t* Block(uint64_t* length) const override;

private:
    uint8_t* m_block;
    uint32_t m_capacity;
    uint32_t m_position = 0;
};

} // namespace loomkit::zip
