// writer_zip64_test.cpp -- what the writer writes where an item's size, its offset or the item
// count does not fit the classic fields: ZIP64 blocks holding just the fields that need them,
// ZIP64 end records from 65,535 items on, and ZIP64 sizes for sources of unknown size.
#include "zip_fixture.h"

#include "zip/record_format.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <memory>

using namespace zip_fixture;
using loomkit::zip::DirectoryExtent;
using loomkit::zip::ZipItemRecord;
using testing_support::ReadBytes;
using testing_support::TempDir;

namespace {

constexpr uint64_t kGiB = 1ull << 30;

// The blocks of an extra field, by id.
std::vector<std::pair<uint16_t, std::string>> Blocks(const std::string& bytes, size_t at, size_t length)
{
    std::vector<std::pair<uint16_t, std::string>> blocks;
    for (size_t pos = at; pos + 4 <= at + length; pos += 4 + Le16(bytes, pos + 2))
        blocks.emplace_back(Le16(bytes, pos), bytes.substr(pos + 4, Le16(bytes, pos + 2)));
    return blocks;
}

// A source of unknown size may grow past 4 GiB: its local header holds its sizes in a ZIP64
// block, as Info-ZIP and Python write such items; the central record needs none when they fit.
TEST(ZipWriterZip64, SourcesOfUnknownSizeGetZip64Sizes)
{
    std::string data = Pattern(50000);
    TempDir dir;
    for (bool seekable : {true, false}) {
        std::unique_ptr<Drain> pipe(seekable ? nullptr : new Drain);
        HZIP h = seekable ? CreateZip((dir / L"a.zip").c_str(), nullptr) : CreateZipHandle(pipe->write, nullptr);
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(ZS_OK, AddFromPipe(h, L"s.txt", data, false));
        EXPECT_EQ(ZS_OK, CloseZipZ(h));
        std::string bytes = seekable ? ReadBytes(dir / L"a.zip") : pipe->Finish();
        const char* label = seekable ? "file" : "pipe";

        EXPECT_EQ(45, Le16(bytes, 4)) << label;
        EXPECT_EQ(0xFFFFFFFFu, Le32(bytes, 18)) << label;
        EXPECT_EQ(0xFFFFFFFFu, Le32(bytes, 22)) << label;
        auto local = Blocks(bytes, 30 + 5, Le16(bytes, 28));
        ASSERT_EQ(2u, local.size()) << label;
        EXPECT_EQ(0x0001, local[0].first);
        ASSERT_EQ(16u, local[0].second.size());
        EXPECT_EQ(0x5455, local[1].first);
        size_t central = bytes.rfind("PK\x01\x02");
        uint32_t compressed = Le32(bytes, central + 20);
        EXPECT_EQ(0x0B2Du, Le16(bytes, central + 4)) << label;
        EXPECT_EQ(45, Le16(bytes, central + 6)) << label;
        EXPECT_EQ(50000u, Le32(bytes, central + 24)) << label;
        EXPECT_EQ(9, Le16(bytes, central + 30)) << label << ": no central ZIP64 block";
        size_t dataStart = 30 + 5 + Le16(bytes, 28);
        if (seekable) {
            // Revisited: the block holds the final sizes.
            EXPECT_EQ(0x0002, Le16(bytes, 6));
            EXPECT_EQ(50000u, Le64(local[0].second, 0));
            EXPECT_EQ(compressed, Le64(local[0].second, 8));
            EXPECT_EQ("PK\x01\x02", bytes.substr(dataStart + compressed, 4)) << "no data descriptor";
        } else {
            // The block stays as first written, and the descriptor holds 8-byte sizes.
            EXPECT_EQ(0x0008, Le16(bytes, 6));
            EXPECT_EQ(std::string(16, '\0'), local[0].second);
            size_t descriptor = dataStart + compressed;
            EXPECT_EQ(0x08074B50u, Le32(bytes, descriptor));
            EXPECT_EQ(Crc32(data), Le32(bytes, descriptor + 4));
            EXPECT_EQ(compressed, Le64(bytes, descriptor + 8));
            EXPECT_EQ(50000u, Le64(bytes, descriptor + 16));
            EXPECT_EQ(descriptor + 24, central) << "the directory follows the 24-byte descriptor";
        }
        Reader reader(bytes);
        ZIPSTATUS result;
        EXPECT_EQ(data, UnzipToString(reader.h(), 0, 7000, &result)) << label;
        EXPECT_EQ(ZS_OK, result) << label;
    }
}

// Up to 65,534 items the end record counts them; from 65,535 on (0xFFFF is the marker) a ZIP64
// end record does, and the classic count holds the marker.
TEST(ZipWriterZip64, CountsFrom65535GetAZip64EndRecord)
{
    for (int count : {65534, 65535, 65536, 70000}) {
        HZIP h = CreateZip(nullptr, 32u << 20, nullptr);
        ASSERT_NE(nullptr, h);
        char byte = 'x';
        for (int i = 0; i < count; ++i) {
            wchar_t name[16];
            swprintf(name, 16, L"%05d.gz", i);
            ASSERT_EQ(ZS_OK, ZipAdd(h, name, &byte, 1)) << count << " " << i;
        }
        void* block = nullptr;
        unsigned long length = 0;
        ASSERT_EQ(ZS_OK, ZipGetMemory(h, &block, &length));
        std::string bytes(static_cast<char*>(block), length);
        CloseZipZ(h);

        size_t end = bytes.size() - 22;
        bool zip64 = count >= 65535;
        EXPECT_EQ(zip64 ? 0xFFFF : count, Le16(bytes, end + 10)) << count;
        EXPECT_EQ(zip64, bytes.compare(end - 20, 4, "PK\x06\x07") == 0) << count;
        if (zip64) {
            size_t record = end - 20 - 56;
            EXPECT_EQ(record, Le64(bytes, end - 20 + 8));
            EXPECT_EQ("PK\x06\x06", bytes.substr(record, 4));
            EXPECT_EQ(static_cast<uint64_t>(count), Le64(bytes, record + 32));
            EXPECT_EQ(Le32(bytes, end + 12), Le64(bytes, record + 40)) << "sizes that fit stay in the end record too";
            EXPECT_EQ(Le32(bytes, end + 16), Le64(bytes, record + 48));
        }
        Reader reader(bytes);
        EXPECT_EQ(count, reader.Entry(-1).index);
        wchar_t last[16];
        swprintf(last, 16, L"%05d.gz", count - 1);
        EXPECT_STREQ(last, reader.Entry(count - 1).name);
        int index = -1;
        EXPECT_EQ(ZS_OK, FindZipItem(reader.h(), last, false, &index, nullptr));
        EXPECT_EQ(count - 1, index);
        ZIPSTATUS result;
        EXPECT_EQ("x", UnzipToString(reader.h(), count - 1, 10, &result));
    }
}

ZipItemRecord Record(uint64_t uncompressed, uint64_t compressed, uint64_t offset, bool zip64Local = false)
{
    ZipItemRecord r;
    r.name = "huge.bin";
    r.uncompressedSize = uncompressed;
    r.compressedSize = compressed;
    r.localOffset = offset;
    r.zip64Local = zip64Local;
    return r;
}

std::string Central(const ZipItemRecord& r)
{
    uint8_t out[loomkit::zip::kMaxCentralRecord];
    return std::string(reinterpret_cast<char*>(out), loomkit::zip::FormatCentralRecord(r, out));
}

// The central ZIP64 block holds, in order, only the values that do not fit their fields.
TEST(ZipWriterZip64, CentralBlockHoldsWhatDoesNotFit)
{
    struct Case {
        const char* label;
        ZipItemRecord record;
        std::string block;          // the ZIP64 block's values; empty: no block
        uint32_t compressed, uncompressed, offset;  // the classic fields
    } cases[] = {
        {"all fit", Record(4000, 3000, 100), "", 3000, 4000, 100},
        {"sizes past 4 GiB", Record(5 * kGiB, 4 * kGiB + 9, 7), Le64Bytes(5 * kGiB) + Le64Bytes(4 * kGiB + 9),
         0xFFFFFFFF, 0xFFFFFFFF, 7},
        {"uncompressed size and offset", Record(5 * kGiB, 3 * kGiB, 6 * kGiB), Le64Bytes(5 * kGiB) + Le64Bytes(6 * kGiB),
         3 * kGiB, 0xFFFFFFFF, 0xFFFFFFFF},
        {"offset only", Record(10, 12, 6 * kGiB), Le64Bytes(6 * kGiB), 12, 10, 0xFFFFFFFF},
        {"size of exactly the marker", Record(0xFFFFFFFF, 100, 0), Le64Bytes(0xFFFFFFFF), 100, 0xFFFFFFFF, 0},
    };
    for (const auto& c : cases) {
        std::string bytes = Central(c.record);
        auto blocks = Blocks(bytes, 46 + 8, Le16(bytes, 30));
        bool zip64 = !c.block.empty();
        ASSERT_EQ(zip64 ? 2u : 1u, blocks.size()) << c.label;
        if (zip64) {
            EXPECT_EQ(0x0001, blocks[0].first) << c.label;
            EXPECT_EQ(c.block, blocks[0].second) << c.label;
        }
        EXPECT_EQ(0x5455, blocks.back().first) << c.label;
        EXPECT_EQ(c.compressed, Le32(bytes, 20)) << c.label;
        EXPECT_EQ(c.uncompressed, Le32(bytes, 24)) << c.label;
        EXPECT_EQ(c.offset, Le32(bytes, 42)) << c.label;
        EXPECT_EQ(zip64 ? 45 : 20, Le16(bytes, 6)) << c.label;
        EXPECT_EQ(zip64 ? 0x0B2D : 0x0B17, Le16(bytes, 4)) << c.label;
    }
}

// The end records: classic while count, size and offset fit; a ZIP64 record and locator in
// front otherwise, with markers in the classic fields that do not fit.
TEST(ZipWriterZip64, EndRecordsTakeZip64WhereNeeded)
{
    struct Case {
        const char* label;
        DirectoryExtent directory;
        bool zip64;
        uint32_t count, size, offset;   // the classic fields
    } cases[] = {
        {"all fit", {65534, 1000, 2000, 3000}, false, 65534, 1000, 2000},
        {"count of the marker", {65535, 1000, 2000, 3000}, true, 0xFFFF, 1000, 2000},
        {"count", {65536, 1000, 2000, 3000}, true, 0xFFFF, 1000, 2000},
        {"offset", {3, 1000, 5 * kGiB, 5 * kGiB + 1000}, true, 3, 1000, 0xFFFFFFFF},
        {"size", {3, 5 * kGiB, 2000, 5 * kGiB + 2000}, true, 3, 0xFFFFFFFF, 2000},
    };
    for (const auto& c : cases) {
        uint8_t out[loomkit::zip::kMaxEndRecords];
        std::string bytes(reinterpret_cast<char*>(out), loomkit::zip::FormatEndRecords(c.directory, out));
        ASSERT_EQ(c.zip64 ? 98u : 22u, bytes.size()) << c.label;
        size_t end = bytes.size() - 22;
        EXPECT_EQ(c.count, Le16(bytes, end + 10)) << c.label;
        EXPECT_EQ(c.size, Le32(bytes, end + 12)) << c.label;
        EXPECT_EQ(c.offset, Le32(bytes, end + 16)) << c.label;
        if (!c.zip64)
            continue;
        EXPECT_EQ("PK\x06\x06", bytes.substr(0, 4)) << c.label;
        EXPECT_EQ(44u, Le64(bytes, 4));
        EXPECT_EQ(c.directory.count, Le64(bytes, 24));
        EXPECT_EQ(c.directory.count, Le64(bytes, 32));
        EXPECT_EQ(c.directory.size, Le64(bytes, 40));
        EXPECT_EQ(c.directory.offset, Le64(bytes, 48));
        EXPECT_EQ("PK\x06\x07", bytes.substr(56, 4)) << c.label;
        EXPECT_EQ(c.directory.end, Le64(bytes, 64)) << "the locator points at the ZIP64 record";
        EXPECT_EQ(1u, Le32(bytes, 72));
    }
}

// The forms the writer makes are the forms the reader takes: an item of 5 GiB described from
// its headers alone.
TEST(ZipWriterZip64, ReaderTakesTheWriterRecords)
{
    ZipItemRecord r = Record(5 * kGiB, 5 * kGiB + 12, 0, true);
    uint8_t local[loomkit::zip::kMaxLocalHeader];
    std::string bytes(reinterpret_cast<char*>(local), loomkit::zip::FormatLocalHeader(r, local));
    uint8_t descriptor[loomkit::zip::kMaxDescriptor];
    EXPECT_EQ(24u, loomkit::zip::FormatDescriptor(r, descriptor));
    EXPECT_EQ(5 * kGiB + 12, Le64(std::string(reinterpret_cast<char*>(descriptor), 24), 8));
    // The data's room is left unwritten: the directory follows it.
    uint64_t directoryStart = bytes.size() + r.compressedSize;
    std::string directory = Central(r);
    uint8_t end[loomkit::zip::kMaxEndRecords];
    DirectoryExtent extent = {1, directory.size(), directoryStart, directoryStart + directory.size()};
    directory.append(reinterpret_cast<char*>(end), loomkit::zip::FormatEndRecords(extent, end));
    TempDir dir;
    WriteSpread(dir / L"huge.zip", {{0, bytes}, {directoryStart, directory}});

    HZIP h = OpenZip((dir / L"huge.zip").c_str(), nullptr);
    ASSERT_NE(nullptr, h);
    ZIPENTRY64 entry;
    ASSERT_EQ(ZS_OK, GetZipItem64(h, 0, &entry));
    CloseZipU(h);
    EXPECT_STREQ(L"huge.bin", entry.name);
    EXPECT_EQ(5 * kGiB, entry.uncompressedSize);
    EXPECT_EQ(5 * kGiB + 12, entry.compressedSize);
}

} // namespace
