// names.h -- turning a stored item name into the name described to the host: decoding from
// UTF-8 or code page 437, and cleaning off drive letters, roots and parent references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace loomkit::zip {

// Stored names and extraction targets take either slash.
inline bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Decodes `n` stored bytes into `out` (`outCount` units, zero-terminated). Names flagged UTF-8,
// and unflagged names that are valid UTF-8 (all `n` bytes), are UTF-8; other unflagged names are
// code page 437, as other archivers read them. At most outCount - 1 bytes are decoded, a UTF-8
// name cut before a character that would not fit whole.
void DecodeStoredName(const char* bytes, size_t n, bool flaggedUtf8, wchar_t* out, size_t outCount);

bool IsValidUtf8(const uint8_t* bytes, size_t n);

// Drops, until none applies: a leading "X:", a leading separator, a leading "../", and
// everything up to the first "/../" (any separator mix).
void CleanName(wchar_t* name);

// How many of the `n` stored bytes make the name: those before the first zero byte.
size_t StoredNameLength(const char* bytes, size_t n);

// The name an item is described by, into `out` of `outCount` units: its `n` stored bytes up to
// the first zero byte, decoded, cut to fit and cleaned. Describing and finding both take names
// from here. True when that is the whole decoded name unchanged (neither cut nor cleaned).
bool DescribeStoredName(const char* bytes, size_t n, bool flaggedUtf8, wchar_t* out, size_t outCount);

// The room of a described name (ZIPENTRY's), its terminator included.
constexpr size_t kDescribedNameUnits = 260;

// True when the `n` stored bytes are described just as they are: ASCII without a zero byte,
// short enough, and nothing that cleaning drops. Such names need no decoding to be compared.
bool DescribedAsStored(const char* bytes, size_t n);

// The names an item answers to when it is looked for: the name it is described by and, when
// that was cut or cleaned, its whole decoded name as well.
class ItemNames {
public:
    ItemNames(const char* stored, size_t n, bool flaggedUtf8);
    size_t Count() const { return m_whole.empty() ? 1 : 2; }
    // Zero-terminated; the caller may change the units in place (to fold them).
    wchar_t* Name(size_t i) { return i == 0 ? m_described : m_whole.data(); }
    size_t Length(size_t i) const { return i == 0 ? m_describedLength : m_whole.size() - 1; }

private:
    wchar_t m_described[kDescribedNameUnits];
    size_t m_describedLength;
    std::vector<wchar_t> m_whole;     // empty when it is the described name
};

} // namespace loomkit::zip
