// raw_deflate.h -- item data of method 8 for hand-made archives, from zlib directly. Kept apart
// from the library's header, which declares functions named like zlib's inflate entry points.
#pragma once

#include <string>

namespace zip_fixture {

// The raw deflate stream (no zlib header) of `data` at level 8.
std::string RawDeflate(const std::string& data);

} // namespace zip_fixture
