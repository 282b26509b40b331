// crc32.cpp -- CRC-32 (zlib's polynomial): folded with carry-less multiplication where the
// processor has it, 256 bits at a time when it can, since extraction checks every byte it
// delivers; zlib's tables for short runs, the last few bytes and older processors.
#include "zip/crc32.h"

#include "zip/codec.h"

#include <zlib.h>

#include <immintrin.h>

namespace loomkit::zip {

namespace {

// Folding constants for the reflected polynomial 0xEDB88320. Folding 128 bits forward by d bytes
// multiplies its halves by x^(8d+32) and x^(8d-32) mod P (bit-reflected, shifted left by one).
// Then x^64 mod P, and P with its Barrett constant, for the final reduction.
alignas(16) const uint64_t kFold64[2] = {0x0154442BD4, 0x01C6E41596};
alignas(16) const uint64_t kFold16[2] = {0x01751997D0, 0x00CCAA009E};
alignas(16) const uint64_t kFoldX64[2] = {0x0163CD6124, 0};
alignas(16) const uint64_t kBarrett[2] = {0x01DB710641, 0x01F7011641};
// The same pairs for both 128-bit halves of a 256-bit register.
alignas(32) const uint64_t kFold32x2[4] = {0x00F1DA05AA, 0x015A546366, 0x00F1DA05AA, 0x015A546366};
alignas(32) const uint64_t kFold128x2[4] = {0x01E88EF372, 0x014A7FE880, 0x01E88EF372, 0x014A7FE880};

#define LOOMKIT_FOLD128 __attribute__((target("pclmul,sse4.1")))
#define LOOMKIT_FOLD256 __attribute__((target("avx2,vpclmulqdq,pclmul,sse4.1")))

LOOMKIT_FOLD128 inline __m128i Load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
LOOMKIT_FOLD128 inline __m128i Constant(const uint64_t* k) { return _mm_load_si128(reinterpret_cast<const __m128i*>(k)); }

// x times the constant pair k, added to the next 128 bits.
LOOMKIT_FOLD128 inline __m128i Fold(__m128i x, __m128i k, __m128i next)
{
    __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// Folds the last whole 16-byte blocks into x1, then reduces 128 bits to 64 and, with Barrett's
// method, to the 32-bit remainder. `n` is a multiple of 16.
LOOMKIT_FOLD128 inline __attribute__((always_inline)) uint32_t Reduce(__m128i x1, const uint8_t* p, size_t n)
{
    __m128i k = Constant(kFold16);
    for (; n >= 16; p += 16, n -= 16)
        x1 = Fold(x1, k, Load(p));
    __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFoldX64));
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, mask), k, 0x00), _mm_srli_si128(x, 4));
    k = Constant(kBarrett);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, mask), k, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, mask), k, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

// Four 128-bit lanes. `n` is at least 64 and a multiple of 16; `crc` is the inverted running value.
LOOMKIT_FOLD128 uint32_t Fold128Crc(uint32_t crc, const uint8_t* p, size_t n)
{
    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
    __m128i k = Constant(kFold64);
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x1 = Fold(x1, k, Load(p));
        x2 = Fold(x2, k, Load(p + 16));
        x3 = Fold(x3, k, Load(p + 32));
        x4 = Fold(x4, k, Load(p + 48));
    }
    k = Constant(kFold16);
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    return Reduce(x1, p, n);
}

LOOMKIT_FOLD256 inline __m256i Load256(const uint8_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }
LOOMKIT_FOLD256 inline __m256i Constant256(const uint64_t* k) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(k)); }

LOOMKIT_FOLD256 inline __m256i Fold(__m256i x, __m256i k, __m256i next)
{
    __m256i low = _mm256_clmulepi64_epi128(x, k, 0x00);
    __m256i high = _mm256_clmulepi64_epi128(x, k, 0x11);
    return _mm256_xor_si256(_mm256_xor_si256(high, low), next);
}

// Four 256-bit lanes, 128 bytes a round: on processors that have it, one 256-bit carry-less
// multiplication costs about what a 128-bit one does. `n` is at least 128 and a multiple of 16.
LOOMKIT_FOLD256 uint32_t Fold256Crc(uint32_t crc, const uint8_t* p, size_t n)
{
    __m256i x1 = _mm256_xor_si256(Load256(p), _mm256_setr_epi32(static_cast<int>(crc), 0, 0, 0, 0, 0, 0, 0));
    __m256i x2 = Load256(p + 32), x3 = Load256(p + 64), x4 = Load256(p + 96);
    __m256i k = Constant256(kFold128x2);
    p += 128;
    n -= 128;
    for (; n >= 128; p += 128, n -= 128) {
        x1 = Fold(x1, k, Load256(p));
        x2 = Fold(x2, k, Load256(p + 32));
        x3 = Fold(x3, k, Load256(p + 64));
        x4 = Fold(x4, k, Load256(p + 96));
    }
    k = Constant256(kFold32x2);
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    for (; n >= 32; p += 32, n -= 32)
        x1 = Fold(x1, k, Load256(p));
    __m128i x = Fold(_mm256_castsi256_si128(x1), Constant(kFold16), _mm256_extracti128_si256(x1, 1));
    return Reduce(x, p, n);
}

uint32_t TableCrc(uint32_t crc, const uint8_t* data, size_t n)
{
    // zlib's crc32 takes 32-bit lengths.
    while (n > 0) {
        uInt piece = n > 0x40000000 ? 0x40000000 : static_cast<uInt>(n);
        crc = static_cast<uint32_t>(crc32(crc, data, piece));
        data += piece;
        n -= piece;
    }
    return crc;
}

} // namespace

CrcKernel BestCrcKernel()
{
    static const CrcKernel best = [] {
        __builtin_cpu_init();   // a static DLL's constructors may not have run yet
        if (!__builtin_cpu_supports("pclmul") || !__builtin_cpu_supports("sse4.1"))
            return CrcKernel::Table;
        if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("vpclmulqdq"))
            return CrcKernel::Fold128;
        return CrcKernel::Fold256;
    }();
    return best;
}

uint32_t Crc32With(CrcKernel kernel, uint32_t crc, const uint8_t* data, size_t n)
{
    size_t folded = n & ~static_cast<size_t>(15);
    if (kernel == CrcKernel::Fold256 && folded >= 128)
        crc = ~Fold256Crc(~crc, data, folded);
    else if (kernel != CrcKernel::Table && folded >= 64)
        crc = ~Fold128Crc(~crc, data, folded);
    else
        folded = 0;
    return TableCrc(crc, data + folded, n - folded);
}

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t n) { return Crc32With(BestCrcKernel(), crc, data, n); }

const uint32_t* CrcTable()
{
    static_assert(sizeof(z_crc_t) == sizeof(uint32_t), "zlib's CRC table holds 32-bit values");
    return reinterpret_cast<const uint32_t*>(get_crc_table());
}

} // namespace loomkit::zip
