// index_tables.h -- the slot tables of the name indexes: large ones are kept for reuse.
#pragma once

#include <cstddef>

namespace ini {

// A zero-filled table of `bytes` bytes; nullptr when memory is short.
void* AllocateIndexTable(size_t bytes);
// `bytes` must be what the table was allocated with; a null table is ignored.
void FreeIndexTable(void* table, size_t bytes);

} // namespace ini
