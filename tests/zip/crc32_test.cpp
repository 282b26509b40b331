// crc32_test.cpp -- every CRC-32 kernel this processor has gives zlib's value: short runs at
// every alignment, large buffers, and runs continued across calls, also from one kernel to another.
#include "zip/crc32.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

using loomkit::zip::CrcKernel;
using loomkit::zip::Crc32With;

namespace {

// Walks the enumerators from 0 up to the best kernel, so it relies on their being numbered without
// gaps and on each one up to the best being usable here. If the best is 2, the list is 0, 1, 2.
std::vector<CrcKernel> Kernels()
{
    std::vector<CrcKernel> kernels;
    for (int k = 0; k <= static_cast<int>(loomkit::zip::BestCrcKernel()); ++k)
        kernels.push_back(static_cast<CrcKernel>(k));
    return kernels;
}

std::vector<uint8_t> Noise(size_t n)
{
    // The fixed seed gives the same bytes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::vector<uint8_t> bytes(n);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

uint32_t ZlibCrc(uint32_t crc, const uint8_t* data, size_t n)
{
    return static_cast<uint32_t>(crc32(crc, data, static_cast<uInt>(n)));
}

TEST(ZipCrc32, ShortRunsAtEveryAlignment)
{
    // The 64 spare bytes keep the furthest run inside the buffer: offset 63 plus length 300 ends
    // at 363 of 364.
    std::vector<uint8_t> data = Noise(300 + 64);
    for (CrcKernel kernel : Kernels())
        for (size_t offset = 0; offset < 64; ++offset)
            for (size_t n = 0; n <= 300; ++n)
                for (uint32_t start : {0u, 0xFFFFFFFFu, 0x9A3C51E7u}) {
                    // Whatever the vector's own alignment is, 64 consecutive offsets cover each
                    // position within a 64-byte block.
                    const uint8_t* p = data.data() + offset;
                    ASSERT_EQ(ZlibCrc(start, p, n), Crc32With(kernel, start, p, n))
                        << "kernel " << static_cast<int>(kernel) << " offset " << offset << " length " << n;
                }
}

TEST(ZipCrc32, LargeBuffers)
{
    std::vector<uint8_t> data = Noise((5u << 20) + 64);
    std::vector<uint8_t> zeros(1u << 20), ones(1u << 20, 0xFF);
    struct Case {
        const uint8_t* bytes;
        size_t length;
    } cases[] = {
        {data.data(), 16383}, {data.data() + 1, 16384}, {data.data() + 3, 65537},
        {data.data(), 1u << 20}, {data.data() + 17, (1u << 20) + 13}, {data.data() + 32, 5u << 20},
        {zeros.data(), zeros.size()}, {ones.data() + 5, ones.size() - 5},
    };
    for (CrcKernel kernel : Kernels())
        for (const Case& c : cases)
            EXPECT_EQ(ZlibCrc(0, c.bytes, c.length), Crc32With(kernel, 0, c.bytes, c.length))
                << "kernel " << static_cast<int>(kernel) << " length " << c.length;
}

// Pieces of every size class, around the lengths where each kernel takes over.
TEST(ZipCrc32, ChainedCallsMatchOneCall)
{
    std::vector<uint8_t> data = Noise(200000);
    const size_t pieces[] = {1, 15, 16, 17, 63, 64, 65, 127, 128, 129, 255, 256, 1000, 4096, 30001};
    uint32_t whole = ZlibCrc(0, data.data(), data.size());
    std::vector<CrcKernel> kernels = Kernels();
    // One round more than there are kernels: the extra one has an index equal to the list's size
    // and mixes them.
    for (size_t mixed = 0; mixed <= kernels.size(); ++mixed) {
        uint32_t crc = 0;
        size_t at = 0;
        for (size_t call = 0; at < data.size(); ++call) {
            // The piece list adds up to 36233 bytes, so the sixth pass through it meets the end of
            // the data and its 30001 is cut to 12603.
            size_t n = std::min(pieces[call % std::size(pieces)], data.size() - at);
            // One kernel throughout, or (last round) a different one for each call.
            CrcKernel kernel = mixed < kernels.size() ? kernels[mixed] : kernels[call % kernels.size()];
            // The result of one call is the start value of the next, so each kernel must take and
            // return the finished CRC-32 and not some state of its own.
            crc = Crc32With(kernel, crc, data.data() + at, n);
            at += n;
        }
        EXPECT_EQ(whole, crc) << "round " << mixed;
    }
}

} // namespace
