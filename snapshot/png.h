// png.h -- a minimal PNG encoder: 8-bit RGB, one IDAT chunk, no interlace.
#pragma once

#include <cstdint>
#include <string>

namespace snapshot::detail {

// The bytes of a PNG file for top-down rows of 0x00RRGGBB pixels; empty when compression fails.
std::string EncodePng(const uint32_t* pixels, int width, int height);

} // namespace snapshot::detail
