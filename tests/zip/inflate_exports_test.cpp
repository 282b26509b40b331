// inflate_exports_test.cpp -- the DLL's inflateInit2, inflate and inflateEnd inflate the raw
// deflate data of an archive item. This file takes zlib's stream type from zlib.h, so it names
// the DLL's functions by their exported symbols.
#include <zlib.h>

#include "zip_fixture.h"

#include <gtest/gtest.h>

extern "C" {
// The labels are the mangled C++ names of functions that take a z_stream_s pointer, and they must
// match the DLL's exports letter for letter. The separate C names keep these declarations from
// clashing with zlib's own.
__declspec(dllimport) int LoomkitInflateInit2(z_stream_s*, int) __asm__("_Z12inflateInit2P10z_stream_si");
__declspec(dllimport) int LoomkitInflate(z_stream_s*, int) __asm__("_Z7inflateP10z_stream_si");
__declspec(dllimport) int LoomkitInflateEnd(z_stream_s*) __asm__("_Z10inflateEndP10z_stream_s");
}

namespace {

TEST(ZipInflateExports, InflateAnItemsRawStream)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "raw deflate stream " + std::to_string(i) + "\n";
    std::string archive = zip_fixture::WriteMemoryArchive(
        [&](HZIP h) { ZipAdd(h, L"t.txt", &text[0], static_cast<unsigned>(text.size())); });
    auto headers = zip_fixture::ReadHeaders(archive);
    ASSERT_EQ(1u, headers.size());
    // Skips the local header: 30 fixed bytes, 5 of name and 17 of extra field, so the data starts
    // at 52. Another name or extra field changes this sum.
    std::string packed = archive.substr(30 + 5 + 17, headers[0].centralCompressed);

    z_stream z = {};
    // Negative window bits mean a raw stream without zlib header or checksum, as archive items
    // hold it.
    ASSERT_EQ(Z_OK, LoomkitInflateInit2(&z, -15));
    std::string out(text.size() + 10, '\0');
    z.next_in = reinterpret_cast<Bytef*>(&packed[0]);
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    // All input is present and the output has room to spare, so one call must reach the end.
    EXPECT_EQ(Z_STREAM_END, LoomkitInflate(&z, Z_FINISH));
    EXPECT_EQ(text, out.substr(0, z.total_out));
    EXPECT_EQ(Z_OK, LoomkitInflateEnd(&z));

    z_stream broken = {};
    ASSERT_EQ(Z_OK, LoomkitInflateInit2(&broken, -15));
    // The first three bits, all ones, announce a last block of the reserved type 3, which is
    // invalid at once.
    unsigned char junk[] = {0xFF, 0xFF, 0xFF, 0xFF};
    broken.next_in = junk;
    broken.avail_in = sizeof junk;
    broken.next_out = reinterpret_cast<Bytef*>(&out[0]);
    broken.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(Z_DATA_ERROR, LoomkitInflate(&broken, Z_NO_FLUSH));
    LoomkitInflateEnd(&broken);
}

} // namespace
