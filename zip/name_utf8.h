// name_utf8.h -- the UTF-8 bytes an added item's name is stored as.
#pragma once

#include <string>

namespace loomkit::zip {

// Each wchar_t is one UTF-16 unit: a surrogate pair becomes one four-byte character, a surrogate
// without its partner U+FFFD, as Windows converts them.
std::string EncodeUtf8(const std::wstring& name);

} // namespace loomkit::zip
