// extra_field.cpp -- walking the blocks of an extra field.
#include "zip/extra_field.h"

#include "zip/bytes.h"
#include "zip/format.h"

namespace loomkit::zip {

namespace f = format;

bool FindExtraBlock(const uint8_t* extra, size_t length, uint16_t id, ExtraBlock* block)
{
    for (size_t pos = 0; pos + f::kExtraHeaderSize <= length;) {
        size_t size = Get16(extra + pos + 2);
        size_t available = length - pos - f::kExtraHeaderSize;
        if (Get16(extra + pos) == id) {
            block->data = extra + pos + f::kExtraHeaderSize;
            block->size = size < available ? size : available;
            block->cut = size > available;
            return true;
        }
        pos += f::kExtraHeaderSize + size;
    }
    return false;
}

bool WidenFromZip64(const uint8_t* extra, size_t length, uint64_t* const* fields, size_t count)
{
    ExtraBlock block;
    if (!FindExtraBlock(extra, length, f::kZip64ExtraId, &block))
        return true;
    if (block.cut)
        return false;
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        if (*fields[i] != f::kMarker32)
            continue;
        if (at + 8 > block.size)
            return false;
        *fields[i] = Get64(block.data + at);
        // Only a marker uses up a value: if just the compressed size holds one, the block's first
        // 8 bytes are that size.
        at += 8;
    }
    return true;
}

} // namespace loomkit::zip
