// crc32.cpp -- CRC-32 (zlib's polynomial): folded with carry-less multiplication where the
// processor has it, since extraction checks every byte it delivers; zlib's tables otherwise.
#include "zip/codec.h"

#include <zlib.h>

#include <immintrin.h>

namespace loomkit::zip {

namespace {

// Folding constants for the reflected polynomial 0xEDB88320: x^(4*128+32), x^(4*128-32) mod P,
// then x^(128+32), x^(128-32), x^64 mod P, and P with its Barrett constant.
alignas(16) const uint64_t kFold4[2] = {0x0154442BD4, 0x01C6E41596};
alignas(16) const uint64_t kFold1[2] = {0x01751997D0, 0x00CCAA009E};
alignas(16) const uint64_t kFold64[2] = {0x0163CD6124, 0};
alignas(16) const uint64_t kBarrett[2] = {0x01DB710641, 0x01F7011641};

#define LOOMKIT_FOLDING __attribute__((target("pclmul,sse4.1")))

LOOMKIT_FOLDING inline __m128i Load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// x times the constant pair k, added to the next 128 bits.
LOOMKIT_FOLDING inline __m128i Fold(__m128i x, __m128i k, __m128i next)
{
    __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// `n` is at least 64 and a multiple of 16; `crc` is the inverted running value.
LOOMKIT_FOLDING uint32_t FoldedCrc(uint32_t crc, const uint8_t* p, size_t n)
{
    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold4));
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x1 = Fold(x1, k, Load(p));
        x2 = Fold(x2, k, Load(p + 16));
        x3 = Fold(x3, k, Load(p + 32));
        x4 = Fold(x4, k, Load(p + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold1));
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    for (; n >= 16; p += 16, n -= 16)
        x1 = Fold(x1, k, Load(p));

    // 128 bits to 64, then a Barrett reduction to 32.
    __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, mask), k, 0x00), _mm_srli_si128(x, 4));
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, mask), k, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, mask), k, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

bool CanFold()
{
    static const bool can = [] {
        __builtin_cpu_init();   // a static DLL's constructors may not have run yet
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return can;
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

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t n)
{
    if (n >= 64 && CanFold()) {
        size_t folded = n & ~static_cast<size_t>(15);
        crc = ~FoldedCrc(~crc, data, folded);
        data += folded;
        n -= folded;
    }
    return TableCrc(crc, data, n);
}

const uint32_t* CrcTable()
{
    static_assert(sizeof(z_crc_t) == sizeof(uint32_t), "zlib's CRC table holds 32-bit values");
    return reinterpret_cast<const uint32_t*>(get_crc_table());
}

} // namespace loomkit::zip
