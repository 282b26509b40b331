// operations.h -- the parts of SectionAdd, ValueAdd and ValueReplace that the readers share with
// the host's calls: the same checks, the same messages, on a tree the caller already holds.
#pragma once

#include "ini/tree.h"

#include <cstddef>
#include <cstdint>

namespace ini {

// Copy n × element size bytes from the data, n being the normalised count.
constexpr size_t kWholeBlock = static_cast<size_t>(-1);

// SectionAdd from its name check on.
int AddSection(SINIFilePool& file, const char* name);

// SectionAdd for a valid, zero-terminated name the tree is known not to hold.
int AddNewSection(SINIFilePool& file, const char* name, size_t length, uint32_t hash);

// ValueAdd from its current-section check on, for a name of `length` (at most kMaxNameLength)
// characters, which need not be zero-terminated, whose NameHash is `hash`. `count` is the record's count (normalised
// here); at most `dataBytes` bytes are copied from `data`, the rest of the block stays zero.
int AddValue(SINIFilePool& file, const char* name, size_t length, uint32_t hash, int type, int format, int count,
             const void* data, size_t dataBytes);

// AddValue for a name the current section is known not to hold (the reader looked it up).
int AddNewValue(SINIFilePool& file, const char* name, size_t length, uint32_t hash, int type, int format, int count,
                const void* data, size_t dataBytes);

// ValueReplace from its current-section check on.
int ReplaceValue(SINIFilePool& file, const char* lookupName, const char* name, int type, int format, int count,
                 const void* data, size_t dataBytes);

} // namespace ini
