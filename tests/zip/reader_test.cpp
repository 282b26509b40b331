// reader_test.cpp -- opening archives (comments, prefixes, handles), describing items (names,
// attributes, times) and finding them by name.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

using namespace zip_fixture;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// Joins the two halves into one count of 100-nanosecond ticks since 1601, so that times compare as
// plain numbers.
uint64_t Ticks(const FILETIME& t) { return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }
// Moves Unix seconds to the 1601 epoch before scaling: second 0 becomes 116444736000000000 ticks.
uint64_t UnixTicks(int64_t seconds) { return static_cast<uint64_t>(seconds + 11644473600LL) * 10000000ull; }

// The UTC file time of a local calendar time.
uint64_t LocalTicks(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME fields = {year, month, 0, day, hour, minute, second, 0};
    FILETIME local, utc;
    SystemTimeToFileTime(&fields, &local);
    // This conversion applies the time zone offset in force now, not the one of the given date, so
    // the expected values fit a reader that converts in the same way.
    LocalFileTimeToFileTime(&local, &utc);
    return Ticks(utc);
}

Archive ThreeItems()
{
    // The items hold 7, 3 and 4 bytes, so a size or text taken from the wrong item shows.
    Archive a;
    a.items = {{"readme.txt", "read me"}, {"dir/a.txt", "aaa"}, {"dir/b.txt", "bbbb"}};
    return a;
}

TEST(ZipReader, DescribesTheArchiveAndRefusesIndexesOutOfRange)
{
    Reader reader(Build(ThreeItems()));
    ASSERT_NE(nullptr, reader.h());
    // Index -1 describes the archive itself: the index field then carries the number of items and
    // the name is empty.
    ZIPENTRY all = reader.Entry(-1);
    EXPECT_EQ(3, all.index);
    EXPECT_STREQ(L"", all.name);
    EXPECT_EQ(0u, all.uncompressedSize);
    ZIPENTRY entry;
    EXPECT_EQ(ZS_BAD_ARGS, GetZipItem(reader.h(), 3, &entry));
    // Only -1 has that special meaning; other negative indexes are refused like those past the
    // end.
    EXPECT_EQ(ZS_BAD_ARGS, GetZipItem(reader.h(), -2, &entry));
    EXPECT_EQ(ZS_OK, GetZipItem(reader.h(), 2, &entry));
    EXPECT_STREQ(L"dir/b.txt", entry.name);
    EXPECT_EQ(4u, entry.uncompressedSize);
    EXPECT_EQ(4u, entry.compressedSize);
    EXPECT_EQ(ZS_OK, GetZipItem(reader.h(), 0, &entry));     // walking back restarts the walk
    EXPECT_STREQ(L"readme.txt", entry.name);

    // An archive without items is still valid. It opens, counts 0 items, and even index 0 is out
    // of range.
    Reader empty(Build(Archive{}));
    ASSERT_NE(nullptr, empty.h());
    EXPECT_EQ(0, empty.Entry(-1).index);
    EXPECT_EQ(ZS_BAD_ARGS, GetZipItem(empty.h(), 0, &entry));
    EXPECT_EQ(ZS_NOT_FOUND, FindZipItem(empty.h(), L"x", false, nullptr, nullptr));
}

TEST(ZipReader, OpensWithCommentPrefixAndThroughHandles)
{
    Archive commented = ThreeItems();
    // The comment follows the end record, so the reader has to search backwards through 2000 bytes
    // to find the record.
    commented.comment = std::string(2000, 'c');
    Reader withComment(Build(commented));
    EXPECT_STREQ(L"dir/b.txt", withComment.Entry(2).name);

    // A prefix the offsets do not count: items are read at offset + prefix.
    Archive prefixed = ThreeItems();
    prefixed.prefix = std::string(777, 'P');
    // The time stands in the local extra field, so describing the item has to reach the local
    // header behind the prefix too. The 5 bytes are the flag byte, with only the write time
    // announced, and one 4-byte time.
    prefixed.items[1].localExtra = "UT" + Le16Bytes(5) + "\x01" + Le32Bytes(1000000000);
    std::string bytes = Build(prefixed);
    Reader fromMemory(bytes);
    ZIPSTATUS result;
    EXPECT_EQ("aaa", UnzipToString(fromMemory.h(), 1, 100, &result));
    EXPECT_EQ(UnixTicks(1000000000), Ticks(fromMemory.Entry(1).writeTime));

    TempDir dir;
    WriteBytes(dir / L"p.zip", bytes);
    HZIP byName = OpenZip((dir / L"p.zip").c_str(), nullptr);
    ASSERT_NE(nullptr, byName);
    ZIPENTRY described;
    EXPECT_EQ(ZS_OK, GetZipItem(byName, 1, &described));
    EXPECT_EQ(UnixTicks(1000000000), Ticks(described.writeTime));
    CloseZipU(byName);

    // A handle positioned at the archive's first byte inside a larger file.
    std::string plain = Build(ThreeItems());
    WriteBytes(dir / L"inside.bin", std::string(5000, 'x') + plain + std::string(300, 'y'));
    HANDLE file = CreateFileW((dir / L"inside.bin").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER at;
    at.QuadPart = 5000;
    SetFilePointerEx(file, at, nullptr, FILE_BEGIN);
    WriteBytes(dir / L"plain.zip", plain);
    HANDLE exact = CreateFileW((dir / L"plain.zip").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFilePointerEx(exact, at = {}, nullptr, FILE_BEGIN);
    HZIP h = OpenZipHandle(exact, nullptr);
    ASSERT_NE(nullptr, h);
    ZIPENTRY entry;
    EXPECT_EQ(ZS_OK, GetZipItem(h, 2, &entry));
    EXPECT_STREQ(L"dir/b.txt", entry.name);
    // The archive is closed before the handle it was opened on, which the test then closes itself.
    EXPECT_EQ(ZS_OK, CloseZipU(h));
    CloseHandle(exact);
    CloseHandle(file);

    // A pipe has no position to move, and reading an archive starts from its end, so the open must
    // fail with a message of its own.
    HANDLE read, write;
    CreatePipe(&read, &write, nullptr, 0);
    EXPECT_EQ(nullptr, OpenZipHandle(read, nullptr));
    wchar_t message[64];
    FormatZipMessageU(ZS_LAST, message, 64);
    EXPECT_STREQ(L"Zip-bug: trying to seek the unseekable", message);
    CloseHandle(read);
    CloseHandle(write);
}

// The ZIP64 forms other tools write: an end record with its locator, and blocks in the local and
// central extra fields that hold only the fields whose classic value is the marker.
TEST(ZipReader, ReadsZip64Forms)
{
    // Builds one form of the three-item archive. The central argument is a set of bits naming the
    // fields that move into the central ZIP64 block; 0 means no such block, whatever the local
    // header has.
    auto make = [](const char* label, bool end, bool local, unsigned central, const char* prefix = "") {
        Archive a = ThreeItems();
        a.zip64End = end;
        a.prefix = prefix;
        for (Item& item : a.items) {
            item.zip64Local = local;
            item.zip64Central = central;
            // A timestamp block shares the local extra field with the ZIP64 block, so the reader
            // must find each of them whether or not the other is there.
            item.localExtra = "UT" + Le16Bytes(5) + "\x01" + Le32Bytes(1000000000);
        }
        return std::make_pair(std::string(label), Build(a));
    };
    std::pair<std::string, std::string> cases[] = {
        make("end record", true, false, 0),
        make("local block only, as for a source of unknown size", false, true, 0),
        make("both sizes in both blocks", true, true, kZip64Uncompressed | kZip64Compressed),
        make("uncompressed size only in the central block", true, true, kZip64Uncompressed),
        make("offset in the central block", true, false, kZip64Offset),
        make("everything, after a prefix", true, true, kZip64Uncompressed | kZip64Compressed | kZip64Offset,
             "a stub that the offsets do not count"),
    };
    TempDir dir;
    for (const auto& [label, bytes] : cases) {
        WriteBytes(dir / L"z.zip", bytes);
        HANDLE file = CreateFileW((dir / L"z.zip").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // The same bytes are opened from memory, by name and through a handle, and each way must
        // give the same answers.
        HZIP opened[] = {OpenZip(const_cast<char*>(bytes.data()), static_cast<unsigned>(bytes.size()), nullptr),
                         OpenZip((dir / L"z.zip").c_str(), nullptr), OpenZipHandle(file, nullptr)};
        for (HZIP h : opened) {
            ASSERT_NE(nullptr, h) << label;
            ZIPENTRY64 all;
            EXPECT_EQ(ZS_OK, GetZipItem64(h, -1, &all));
            EXPECT_EQ(3, all.index) << label;
            ZIPENTRY64 entry;
            ASSERT_EQ(ZS_OK, GetZipItem64(h, 2, &entry)) << label;
            EXPECT_STREQ(L"dir/b.txt", entry.name);
            EXPECT_EQ(4u, entry.uncompressedSize) << label;
            EXPECT_EQ(4u, entry.compressedSize) << label;
            EXPECT_EQ(UnixTicks(1000000000), Ticks(entry.writeTime)) << label;
            ZIPSTATUS result;
            // Pieces of 2 split the 3 bytes into "aa" and "a", so the read also has to continue at
            // the right place.
            EXPECT_EQ("aaa", UnzipToString(h, 1, 2, &result)) << label;
            EXPECT_EQ(ZS_OK, result) << label;
            int index = -1;
            EXPECT_EQ(ZS_OK, FindZipItem64(h, L"dir/b.txt", false, &index, &entry)) << label;
            EXPECT_EQ(2, index);
            EXPECT_EQ(4u, entry.uncompressedSize);
            CloseZipU(h);
        }
        // The handle shares reading only, so z.zip could not be rewritten for the next form while
        // it is open.
        CloseHandle(file);
    }
}

// Sizes past 32 bits (the data is small, as zeros deflate): the 64-bit description tells them,
// the classic one says 0xFFFFFFFF, as the format marks such a size.
TEST(ZipReader, DescribesSizesPast32Bits)
{
    Archive a;
    a.items = {{"huge.bin", "7 bytes"}, {"edge.bin", "edge"}};
    a.items[0].uncompressedSize = 5ull << 30;
    a.items[0].zip64Local = true;
    a.items[0].zip64Central = kZip64Uncompressed | kZip64Compressed;
    a.items[1].uncompressedSize = 0xFFFFFFFE;
    Reader reader(Build(a));
    ZIPENTRY64 wide;
    ASSERT_EQ(ZS_OK, GetZipItem64(reader.h(), 0, &wide));
    EXPECT_EQ(5ull << 30, wide.uncompressedSize);
    EXPECT_EQ(7u, wide.compressedSize);
    ZIPENTRY narrow = reader.Entry(0);
    EXPECT_STREQ(L"huge.bin", narrow.name);
    EXPECT_EQ(0xFFFFFFFFu, narrow.uncompressedSize);
    EXPECT_EQ(7u, narrow.compressedSize);
    EXPECT_EQ(0xFFFFFFFEu, reader.Entry(1).uncompressedSize);
    int index;
    EXPECT_EQ(ZS_OK, FindZipItem(reader.h(), L"huge.bin", false, &index, &narrow));
    EXPECT_EQ(0xFFFFFFFFu, narrow.uncompressedSize);
    EXPECT_EQ(ZS_OK, FindZipItem64(reader.h(), L"huge.bin", false, &index, &wide));
    EXPECT_EQ(5ull << 30, wide.uncompressedSize);
    EXPECT_EQ(ZS_NOT_FOUND, FindZipItem64(reader.h(), L"none", false, &index, &wide));
    EXPECT_EQ(-1, wide.index);
}

// Data that exists but is no readable archive is told apart from a file that cannot be opened.
TEST(ZipReader, RefusesDataWithoutUsableEndRecord)
{
    std::string good = Build(ThreeItems());
    std::string otherDisk = good;
    // Without a comment the end record is the last 22 bytes. Offset 4 in it is the number of this
    // disk, which must be 0 for an archive in one piece.
    otherDisk[good.size() - 22 + 4] = 1;
    std::string countsDiffer = good;
    // Offset 8 counts the items on this disk and the following field the items in all; 2 against 3
    // means that a part is elsewhere.
    countsDiffer[good.size() - 22 + 8] = 2;
    std::string directoryPastEnd = good;
    // Offset 16 is the low byte of the directory's offset. The larger value moves the start so far
    // back that the directory no longer fits before the end record.
    directoryPastEnd[good.size() - 22 + 16] = static_cast<char>(0xF0);
    struct Case {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no signature", std::string(3000, 'z')},
        {"end record cut", good.substr(0, good.size() - 1)},
        {"other disk", otherDisk},
        {"counts differ", countsDiffer},
        {"directory past the end", directoryPastEnd},
    };
    TempDir dir;
    for (auto& c : cases) {
        // The empty case goes in as a null pointer with length 0 and must be refused like any
        // other unreadable data.
        EXPECT_EQ(nullptr, OpenZip(c.bytes.empty() ? nullptr : &c.bytes[0], static_cast<unsigned>(c.bytes.size()), nullptr))
            << c.label;
        wchar_t message[64];
        // ZS_LAST asks for the outcome of the latest call, so the message is fetched after each
        // open, before another call replaces it.
        FormatZipMessageU(ZS_LAST, message, 64);
        EXPECT_STREQ(L"Zipfile is corrupt or not a zipfile", message) << c.label;
        WriteBytes(dir / L"bad.zip", c.bytes);
        EXPECT_EQ(nullptr, OpenZip((dir / L"bad.zip").c_str(), nullptr)) << c.label;
        FormatZipMessageU(ZS_LAST, message, 64);
        EXPECT_STREQ(L"Zipfile is corrupt or not a zipfile", message) << c.label << " by name";
        HANDLE file = CreateFileW((dir / L"bad.zip").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(nullptr, OpenZipHandle(file, nullptr)) << c.label;
        FormatZipMessageU(ZS_LAST, message, 64);
        EXPECT_STREQ(L"Zipfile is corrupt or not a zipfile", message) << c.label << " through a handle";
        CloseHandle(file);
    }
    // A file that is not there gets the message about opening, not the one about a corrupt
    // archive.
    EXPECT_EQ(nullptr, OpenZip((dir / L"missing.zip").c_str(), nullptr));
    wchar_t message[64];
    FormatZipMessageU(ZS_LAST, message, 64);
    EXPECT_STREQ(L"Couldn't create/open file", message);
}

// Names come out relative: drive letters, leading separators and everything up to the last ".."
// are gone, so "a/../../b" becomes "b". Both kinds of slash are recognised, and those that remain
// keep their kind.
TEST(ZipReader, CleansStoredNames)
{
    struct Case {
        const char* stored;
        const wchar_t* described;
    } cases[] = {
        {"../x", L"x"},
        {"a/../../b", L"b"},
        {"D:/tmp/f", L"tmp/f"},
        {"..\\x", L"x"},
        {"a\\..\\..\\b", L"b"},
        {"D:\\tmp\\f", L"tmp\\f"},
        {"C:\\dir\\..\\file.txt", L"file.txt"},
        {"/etc/passwd", L"etc/passwd"},
        {"\\\\server\\share\\f", L"server\\share\\f"},
        {"ok/name.txt", L"ok/name.txt"},
    };
    for (const auto& c : cases) {
        Archive a;
        a.items = {{c.stored, "x"}};
        // The temporary reader lives until the whole comparison is done, so the entry is read
        // while its archive is still open.
        EXPECT_STREQ(c.described, Reader(Build(a)).Entry(0).name) << c.stored;
    }
}

// A name that is valid UTF-8 is read as such even without the flag 0x0800; only other bytes fall
// back to code page 437. A lone 0x82 cannot occur in UTF-8 and so becomes an accented e.
TEST(ZipReader, DecodesNamesAsUtf8OrCodePage437)
{
    struct Case {
        const char* stored;
        uint16_t flags;
        const wchar_t* described;
    } cases[] = {
        {"caf\xC3\xA9.txt", 0x0800, L"caf\u00e9.txt"},       // flagged UTF-8
        {"caf\xC3\xA9.txt", 0, L"caf\u00e9.txt"},            // valid UTF-8 without the flag
        {"caf\x82.txt", 0, L"caf\u00e9.txt"},                // code page 437
        {"\x80\xFF\xE1", 0, L"\u00c7\u00a0\u00df"},
        {"\xF0\x9F\x98\x80", 0x0800, L"\U0001F600"},
    };
    for (const auto& c : cases) {
        Archive a;
        a.items = {{c.stored, "x"}};
        a.items[0].flags = c.flags;
        Reader reader(Build(a));
        EXPECT_STREQ(c.described, reader.Entry(0).name) << c.stored;
    }
}

// The high byte of versionMadeBy names the host and decides how the external field is read. 0xC8
// has only bits outside the known mask 0x37, which leaves 0. For Unix (3) the mode is in the upper
// 16 bits: 0x81A4 is octal 100644, and 0x8124 lacks the owner's write bit, which adds read-only.
// 0x41ED is a directory, so 0x10 joins the archive bit 0x20.
TEST(ZipReader, AttributesFollowTheHost)
{
    struct Case {
        uint16_t versionMadeBy;
        uint32_t external;
        DWORD attributes;
    } cases[] = {
        {0x0B17, 0x27, 0x27},           // DOS-like host: the low byte as it is
        {0x0014, 0x10, 0x10},
        {0x0E14, 0xC8, 0x00},           // only the five known bits
        {0x031E, 0x81A40000, 0x20},     // Unix rw-r--r--: archive
        {0x031E, 0x81240000, 0x21},     // Unix r--r--r--: read-only
        {0x031E, 0x41ED0000, 0x30},     // Unix directory
    };
    for (const auto& c : cases) {
        Archive a;
        a.items = {{"f", "x"}};
        a.items[0].versionMadeBy = c.versionMadeBy;
        a.items[0].external = c.external;
        EXPECT_EQ(c.attributes, Reader(Build(a)).Entry(0).attributes) << std::hex << c.external;
    }
}

// Each time that the timestamp block does not supply falls back to the DOS stamp by itself, so one
// description can mix both sources. A block whose flags promise three times but whose 5 bytes hold
// one gives only the write time.
TEST(ZipReader, TimesComeFromTheStampAndTheTimestampBlock)
{
    // This is the moment that the fixture's default stamp stands for, read as local time.
    uint64_t stamp = LocalTicks(2021, 5, 1, 12, 0, 0);
    struct Case {
        const char* label;
        // The 300-byte block has to be skipped by its full two-byte length. Its low byte alone is
        // 44, which would put the reader in the middle of the zeros.
        std::string extra;
        uint64_t write, access, creation;
    } cases[] = {
        {"no extra", "", stamp, stamp, stamp},
        {"write only", "UT" + Le16Bytes(5) + "\x01" + Le32Bytes(1600000000), UnixTicks(1600000000), stamp, stamp},
        {"all three", "UT" + Le16Bytes(13) + "\x07" + Le32Bytes(100) + Le32Bytes(200) + Le32Bytes(300),
         UnixTicks(100), UnixTicks(200), UnixTicks(300)},
        {"after a 300-byte block", Le16Bytes(0x000A) + Le16Bytes(300) + std::string(300, '\0') + "UT" + Le16Bytes(5) + "\x01" +
                                       Le32Bytes(0), UnixTicks(0), stamp, stamp},
        {"flags promise more than the block holds", "UT" + Le16Bytes(5) + "\x07" + Le32Bytes(100), UnixTicks(100), stamp, stamp},
    };
    for (const auto& c : cases) {
        Archive a;
        a.items = {{"f", "x"}};
        a.items[0].localExtra = c.extra;
        ZIPENTRY entry = Reader(Build(a)).Entry(0);
        EXPECT_EQ(c.write, Ticks(entry.writeTime)) << c.label;
        EXPECT_EQ(c.access, Ticks(entry.accessTime)) << c.label;
        EXPECT_EQ(c.creation, Ticks(entry.creationTime)) << c.label;
    }
    // Date word 0x0021, time word 0: 1980-01-01 00:00:00; time word 0x001D: 58 seconds.
    Archive a;
    a.items = {{"f", "x"}, {"g", "y"}};
    a.items[0].dosStamp = 0x00210000;
    // The seconds field counts in steps of two, so 0x1D, or 29, means 58 seconds.
    a.items[1].dosStamp = 0x0021001D;
    Reader reader(Build(a));
    EXPECT_EQ(LocalTicks(1980, 1, 1, 0, 0, 0), Ticks(reader.Entry(0).writeTime));
    EXPECT_EQ(LocalTicks(1980, 1, 1, 0, 0, 58), Ticks(reader.Entry(1).writeTime));
}

// The whole stored name has to match: neither a shortened name nor an empty one finds anything,
// and a backslash does not stand for a slash. Only the case of letters can be ignored, on request.
TEST(ZipReader, FindsByStoredName)
{
    Reader reader(Build(ThreeItems()));
    struct Case {
        const wchar_t* name;
        bool ignoreCase;
        int index;
    } cases[] = {
        {L"readme.txt", false, 0}, {L"README.TXT", true, 0}, {L"README.TXT", false, -1},
        {L"dir/b.txt", false, 2},  {L"dir\\a.txt", false, -1}, {L"", false, -1}, {L"dir/b.tx", false, -1},
    };
    for (const auto& c : cases) {
        // A starting value that no search here can return, so the -1 after a miss must have been
        // written by the call.
        int index = 99;
        ZIPENTRY entry;
        ZIPSTATUS result = FindZipItem(reader.h(), c.name, c.ignoreCase, &index, &entry);
        EXPECT_EQ(c.index < 0 ? ZS_NOT_FOUND : ZS_OK, result) << c.name;
        EXPECT_EQ(c.index, index) << c.name;
        EXPECT_EQ(c.index, entry.index) << c.name;
        // Both results are optional; with null pointers the status alone still tells hit from
        // miss.
        EXPECT_EQ(c.index < 0 ? ZS_NOT_FOUND : ZS_OK, FindZipItem(reader.h(), c.name, c.ignoreCase, nullptr, nullptr));
    }
}

TEST(ZipReader, FailedFindKeepsThePlace)
{
    Reader reader(Build(ThreeItems()));
    ZIPSTATUS result;
    std::string buffer(2, '\0');
    // Takes 2 of the 4 bytes and leaves the item open. If the failed search lost that place, the
    // next call would start again and answer ZS_MORE_DATA instead of ZS_OK.
    EXPECT_EQ(ZS_MORE_DATA, UnzipItem(reader.h(), 2, &buffer[0], 2));
    EXPECT_EQ(ZS_NOT_FOUND, FindZipItem(reader.h(), L"nothing", false, nullptr, nullptr));
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 2, &buffer[0], 2)) << "the open item stays open";
    EXPECT_EQ("bb", buffer);
    EXPECT_STREQ(L"dir/b.txt", reader.Entry(2).name);
    // The item had been read to its end, so this extraction begins anew and gives all four bytes.
    EXPECT_EQ("bbbb", UnzipToString(reader.h(), 2, 100, &result));
}

} // namespace
