// name_match.h -- names compared as FindZipItem compares them: the case rule of its ignore-case
// flag and a hash that agrees with it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

// 'a' to 'z' as 'A' to 'Z', every other unit as it is.
inline wchar_t FoldAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// Folds `n` units in place for a comparison that ignores case: 'a' to 'z' become 'A' to 'Z';
// any other character takes the system's upper-case form unless that form is ASCII, so that
// ASCII characters only ever meet their own ASCII partners.
void FoldCase(wchar_t* name, size_t n);

// A hash of `n` folded units: names equal under either case rule hash alike.
uint32_t FoldedNameHash(const wchar_t* folded, size_t n);

// For a name of `n` ASCII bytes (DescribedAsStored): the hash of its folded units, and whether
// it equals `wanted` (folded already when ignoring case).
uint32_t FoldedAsciiHash(const char* bytes, size_t n);
bool SameAsciiName(const char* bytes, size_t n, const wchar_t* wanted, size_t wantedLength, bool ignoreCase);

} // namespace loomkit::zip
