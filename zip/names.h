// names.h -- turning a stored item name into the name described to the host: decoding from
// UTF-8 or code page 437, and cleaning off drive letters, roots and parent references.
#pragma once

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

// Decodes `n` stored bytes into `out` (`outCount` units, zero-terminated). Names flagged UTF-8,
// and unflagged names that are valid UTF-8 (all `n` bytes), are UTF-8; other unflagged names are
// code page 437, as other archivers read them. At most outCount - 1 bytes are decoded, a UTF-8
// name cut before a character that would not fit whole.
void DecodeStoredName(const char* bytes, size_t n, bool flaggedUtf8, wchar_t* out, size_t outCount);

bool IsValidUtf8(const uint8_t* bytes, size_t n);

// Drops, until none applies: a leading "X:", a leading separator, a leading "../", and
// everything up to the first "/../" (any separator mix).
void CleanName(wchar_t* name);

} // namespace loomkit::zip
