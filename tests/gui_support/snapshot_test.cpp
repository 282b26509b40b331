// snapshot_test.cpp -- snapshot::Image: captures of a memory context, pixel reads and the PNG
// files it writes, decoded here byte by byte.
#include <snapshot/snapshot.h>

#include <test_files.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// Checks snapshot::Image by setting pixels through its context and reading them back, and by
// taking the PNG it writes apart without an image library. BE32 reads PNG's big-endian numbers,
// while zlib supplies the checksum and unpacks the pixel data. Each test starts from the picture
// that Source draws, so the expected colours follow from its formula.
uint32_t BE32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A 3 x 2 source whose pixels all differ, drawn into a memory context.
snapshot::Image Source()
{
    snapshot::Image image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            SetPixel(image.DC(), x, y, RGB(10 + x, 20 + y, 30 + x * y));
    return image;
}

TEST(SnapshotImage, CapturesAContextAndReadsItsPixels)
{
    snapshot::Image source = Source();
    // The right and bottom edges are exclusive, so this copies 2 x 2 pixels. Copy (1, 1) is source
    // (2, 1): RGB(10 + 2, 20 + 1, 30 + 2 * 1).
    snapshot::Image copy = snapshot::Image::OfDC(source.DC(), RECT{1, 0, 3, 2});
    ASSERT_TRUE(copy.Valid());
    EXPECT_EQ(2, copy.Width());
    EXPECT_EQ(2, copy.Height());
    EXPECT_EQ(RGB(11, 20, 30), copy.Pixel(0, 0));
    EXPECT_EQ(RGB(12, 21, 32), copy.Pixel(1, 1));
    EXPECT_EQ(CLR_INVALID, copy.Pixel(2, 0));
    EXPECT_EQ(CLR_INVALID, copy.Pixel(0, -1));
    EXPECT_FALSE(snapshot::Image::OfDC(source.DC(), RECT{0, 0, 0, 2}).Valid());
}

TEST(SnapshotImage, WritesAnRgbPngWithTheRowsItHolds)
{
    testing_support::TempDir folder;
    snapshot::Image source = Source();
    ASSERT_TRUE(source.WritePng(folder / L"source.png"));
    std::string png = testing_support::ReadBytes(folder / L"source.png");

    // The 8-byte signature, the IHDR chunk of 4 + 4 + 13 + 4 = 25 bytes, and 12 bytes of framing
    // each for IDAT and IEND.
    ASSERT_GT(png.size(), 8u + 25 + 12 + 12);
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, 8));
    EXPECT_EQ(13u, BE32(png, 8));
    EXPECT_EQ("IHDR", png.substr(12, 4));
    EXPECT_EQ(3u, BE32(png, 16));
    EXPECT_EQ(2u, BE32(png, 20));
    EXPECT_EQ(8, png[24]); // bit depth
    EXPECT_EQ(2, png[25]); // RGB
    // A chunk's checksum covers its type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, with the checksum following at 29.
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17), BE32(png, 29));

    const size_t idat = 33;
    const uint32_t packedSize = BE32(png, idat);
    ASSERT_EQ("IDAT", png.substr(idat + 4, 4));
    // Each row is one filter byte plus three pixels of three bytes, 20 bytes in all. The filler is
    // not a value expected below, so bytes left unwritten show up.
    std::string rows(2 * (1 + 3 * 3), '\xEE');
    uLongf rowsSize = static_cast<uLongf>(rows.size());
    ASSERT_EQ(Z_OK, uncompress(reinterpret_cast<Bytef*>(&rows[0]), &rowsSize,
                               reinterpret_cast<const Bytef*>(png.data() + idat + 8), packedSize));
    ASSERT_EQ(rows.size(), rowsSize);
    // The 0 at the start of each row is the filter type for unfiltered bytes.
    const unsigned char expected[] = {0, 10, 20, 30, 11, 20, 30, 12, 20, 30, 0, 10, 21, 30, 11, 21, 31, 12, 21, 32};
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(expected), sizeof expected), rows);
    EXPECT_EQ("IEND", png.substr(png.size() - 8, 4));
}

TEST(SnapshotImage, ReportsAFileItCannotWrite)
{
    testing_support::TempDir folder;
    EXPECT_FALSE(Source().WritePng(folder / L"no such folder\\x.png"));
    EXPECT_FALSE(snapshot::Image().WritePng(folder / L"empty.png"));
}

} // namespace
