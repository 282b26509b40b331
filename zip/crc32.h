// crc32.h -- the ways the CRC-32 can be computed: zlib's tables, 128-bit carry-less folding and
// 256-bit folding. Crc32 (codec.h) takes the fastest the processor has; tests try each one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

enum class CrcKernel { Table, Fold128, Fold256 };     // slowest first

// The fastest kernel this processor can run.
CrcKernel BestCrcKernel();

// The running CRC-32 `crc` continued over n bytes with `kernel`, which the processor must have.
uint32_t Crc32With(CrcKernel kernel, uint32_t crc, const uint8_t* data, size_t n);

} // namespace loomkit::zip
