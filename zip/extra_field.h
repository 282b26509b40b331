// extra_field.h -- reading the extra field of a header: finding a block by its id, and widening
// sizes and offsets from the ZIP64 extended information block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

struct ExtraBlock {
    const uint8_t* data = nullptr;
    size_t size = 0;        // the block's bytes that lie inside the field
    bool cut = false;       // the block claims more bytes than the field holds
};

// The first block with `id`; false when the field has none.
bool FindExtraBlock(const uint8_t* extra, size_t length, uint16_t id, ExtraBlock* block);

// Replaces each of the `count` fields that holds the classic marker (0xFFFFFFFF) by the next
// 8-byte value of the ZIP64 block, in the order given. With no ZIP64 block the markers stay as
// the values; false when the block is cut short or lacks a value it must hold.
bool WidenFromZip64(const uint8_t* extra, size_t length, uint64_t* const* fields, size_t count);

} // namespace loomkit::zip
