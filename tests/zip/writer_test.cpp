// writer_test.cpp -- what CreateZip, ZipAdd and their kin write: methods, flags, headers,
// descriptors, encryption, memory limits and the writer's states.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

// Method 0 is stored, 8 is deflated. The last suffix of the last path component decides, whatever
// its case: `photos.ZIP` is stored, `notes.zip.txt` goes by `.txt`, and in `folder.zip/readme` the
// suffix belongs to a folder and does not count.
TEST(ZipWriter, MethodFollowsTheNameSuffix)
{
    struct Case {
        const wchar_t* name;
        uint16_t method;
    } cases[] = {
        {L"photos.ZIP", 0}, {L"a.tar.tgz", 0}, {L"x.gz", 0}, {L"old.Z", 0}, {L"notes.zip.txt", 8},
        {L"folder.zip/readme", 8}, {L"plain", 8}, {L"dir.arj\\inner.lzh", 0},
    };
    for (const auto& c : cases) {
        std::string bytes = WriteMemoryArchive([&](HZIP h) { ZipAdd(h, c.name, Text("some data some data"), 19); });
        auto headers = ReadHeaders(bytes);
        ASSERT_EQ(1u, headers.size()) << c.name;
        EXPECT_EQ(c.method, headers[0].localMethod) << c.name;
    }
}

TEST(ZipWriter, NamesGetSlashesAndFoldersTheirAttributes)
{
    Reader reader(WriteMemoryArchive([](HZIP h) {
        EXPECT_EQ(ZS_OK, ZipAdd(h, L"dir\\sub\\f.txt", Text("abc"), 3));
        EXPECT_EQ(ZS_OK, ZipAddFolder(h, L"dir\\sub"));
        EXPECT_EQ(ZS_OK, ZipAddFolder(h, L"already/"));
        // The four refused calls add nothing and do not put the writer into an error state: the
        // last add still succeeds, so four of the eight calls leave an item.
        EXPECT_EQ(ZS_BAD_ARGS, ZipAdd(h, L"", Text("abc"), 3));
        EXPECT_EQ(ZS_BAD_ARGS, ZipAdd(h, nullptr, Text("abc"), 3));
        // An empty memory source is refused, while an empty file is taken as an item, as
        // SourcesFromFilesAndHandles checks.
        EXPECT_EQ(ZS_BAD_ARGS, ZipAdd(h, L"empty", Text("abc"), 0));
        EXPECT_EQ(ZS_BAD_ARGS, ZipAdd(h, L"nothing", nullptr, 3));
        EXPECT_EQ(ZS_OK, ZipAdd(h, L"dir\\sub\\f.txt", Text("again"), 5));    // names are never compared
    }));
    EXPECT_EQ(4, reader.Entry(-1).index);
    EXPECT_STREQ(L"dir/sub/f.txt", reader.Entry(0).name);
    ZIPENTRY folder = reader.Entry(1);
    EXPECT_STREQ(L"dir/sub/", folder.name);
    EXPECT_EQ(0u, folder.uncompressedSize);
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY), folder.attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_STREQ(L"already/", reader.Entry(2).name);
    EXPECT_STREQ(L"dir/sub/f.txt", reader.Entry(3).name);
    std::string bytes = WriteMemoryArchive([](HZIP h) { ZipAddFolder(h, L"d"); });
    auto headers = ReadHeaders(bytes);
    // The high half, 0x41C0, is the Unix mode: 0x4000 for a directory plus 0x01C0 (octal 700) for
    // its owner. The low half, 0x10, is FILE_ATTRIBUTE_DIRECTORY.
    EXPECT_EQ(0x41C00010u, headers[0].external);
    EXPECT_EQ(0, headers[0].localMethod);
}

TEST(ZipWriter, SeekableOutputRevisitsTheLocalHeader)
{
    TempDir dir;
    WriteBytes(dir / L"src.txt", std::string(5000, 'q'));
    HZIP h = CreateZip((dir / L"a.zip").c_str(), nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"deflated.txt", (dir / L"src.txt").c_str()));
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"stored.zip", (dir / L"src.txt").c_str()));
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    std::string bytes = ReadBytes(dir / L"a.zip");
    auto headers = ReadHeaders(bytes);
    ASSERT_EQ(2u, headers.size());
    // Bit 3 (0x0008) is clear, so no descriptor follows and the local header itself must hold the
    // CRC and sizes. They are known once the data has been read, so the writer has to go back to
    // fill them in. Bit 1 is a deflate option, which the stored item lacks.
    EXPECT_EQ(0x0002, headers[0].localFlags);
    EXPECT_EQ(0x0002, headers[0].centralFlags);
    EXPECT_EQ(Crc32(std::string(5000, 'q')), headers[0].localCrc);
    EXPECT_EQ(headers[0].centralCompressed, headers[0].localCompressed);
    // No data descriptor: the next local header follows the data at once.
    EXPECT_EQ(headers[1].localOffset, 30 + 12 + 17 + headers[0].centralCompressed);
    EXPECT_EQ(0x0000, headers[1].localFlags);
    EXPECT_EQ(5000u, headers[1].centralCompressed);
}

TEST(ZipWriter, PasswordGivesEncryptionHeaderAndDescriptor)
{
    std::string data(3000, 'z');
    std::string bytes = WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"a.txt", &data[0], 3000);
        ZipAdd(h, L"b.zip", &data[0], 3000);
        ZipAddFolder(h, L"dir");
    }, "secret");
    auto headers = ReadHeaders(bytes);
    ASSERT_EQ(3u, headers.size());
    for (int i = 0; i < 2; ++i) {
        // 0x0009 is bit 0, enciphered, with bit 3, descriptor follows. Memory output can be
        // revisited, yet an item with a password gets the descriptor all the same, deflated or
        // stored.
        EXPECT_EQ(0x0009, headers[i].localFlags) << i;
        EXPECT_EQ(0x0009, headers[i].centralFlags) << i;
        // The fixed header is 30 bytes, the name 5 and the timestamp block 17: 4 for id and size,
        // 1 for flags, 12 for three times. The compressed size includes the 12-byte encryption
        // header, so the sum lands right behind the data. The descriptor holds its signature, then
        // the CRC at 4 and the compressed size at 8.
        size_t descriptor = headers[i].localOffset + 30 + 5 + 17 + headers[i].centralCompressed;
        EXPECT_EQ(0x08074B50u, Le32(bytes, descriptor)) << i;
        EXPECT_EQ(headers[i].centralCompressed, Le32(bytes, descriptor + 8)) << i;
    }
    EXPECT_EQ(3000u + 12, headers[1].centralCompressed);
    EXPECT_EQ(0x0000, headers[2].centralFlags) << "folders are never enciphered";

    Reader reader(bytes, "secret");
    ZIPSTATUS result;
    EXPECT_EQ(data, UnzipToString(reader.h(), 0, 1000, &result));
    EXPECT_EQ(ZS_OK, result);
    EXPECT_EQ(data, UnzipToString(reader.h(), 1, 1000, &result));
    EXPECT_EQ(ZS_OK, result);
}

TEST(ZipWriter, EncryptionHeadersAreRandomAndLeaveRandAlone)
{
    // `expected` is the first value after srand(77). Seeding again and writing two archives must
    // leave the sequence where it was, so the next rand call still gives that value.
    std::srand(77);
    int expected = std::rand();
    std::srand(77);
    std::string first = WriteMemoryArchive([](HZIP h) { ZipAdd(h, L"a.txt", Text("same"), 4); }, "pw");
    std::string second = WriteMemoryArchive([](HZIP h) { ZipAdd(h, L"a.txt", Text("same"), 4); }, "pw");
    EXPECT_EQ(expected, std::rand()) << "the host's rand state changed";
    // The encryption header starts at 52, after the fixed header, the name and the timestamp
    // block. Its twelfth byte is a check byte, so the first 11 are compared; with the same
    // password they differ because of their random content.
    size_t header = 30 + 5 + 17;
    EXPECT_NE(first.substr(header, 11), second.substr(header, 11));
}

TEST(ZipWriter, NonAsciiNamesAreFlaggedUtf8)
{
    std::string bytes = WriteMemoryArchive([](HZIP h) {
        ZipAdd(h, L"plain.txt", Text("x"), 1);
        ZipAdd(h, L"\u00e9t\u00e9.txt", Text("x"), 1);
    });
    auto headers = ReadHeaders(bytes);
    // Bit 11 (0x0800) marks a name as UTF-8. An ASCII name reads the same either way and stays
    // unflagged.
    EXPECT_EQ(0, headers[0].localFlags & 0x0800);
    EXPECT_EQ(0x0800, headers[1].localFlags & 0x0800);
    EXPECT_EQ(0x0800, headers[1].centralFlags & 0x0800);
    Reader reader(bytes);
    EXPECT_STREQ(L"\u00e9t\u00e9.txt", reader.Entry(1).name);
}

// Names are stored as UTF-8 from their UTF-16 units: a surrogate pair as one four-byte
// character, a surrogate without its partner as U+FFFD, as Windows converts them.
TEST(ZipWriter, NamesAreStoredAsUtf8)
{
    // A pair joins as 0x10000 plus ten bits from each half: D83D DE00 is 0x10000 + (0x3D << 10) +
    // 0x200 = U+1F600. In the reversed pair neither half has its partner, so two U+FFFD come out.
    // The last row holds U+FFFF, which is no surrogate and stays itself, and the edges of the two-
    // and three-byte forms.
    struct Case {
        const wchar_t* name;
        const char* stored;
    } const cases[] = {
        {L"plain.txt", "plain.txt"},
        {L"\u00e9t\u00e9", "\xC3\xA9t\xC3\xA9"},
        {L"\u65e5\u672c.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt"},
        {L"\xD83D\xDE00.txt", "\xF0\x9F\x98\x80.txt"},
        {L"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
        {L"a\xD83D.txt", "a\xEF\xBF\xBD.txt"},
        {L"a\xDE00", "a\xEF\xBF\xBD"},
        {L"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {L"\uFFFF\u0080\u07FF\u0800", "\xEF\xBF\xBF\xC2\x80\xDF\xBF\xE0\xA0\x80"},
    };
    for (const Case& c : cases) {
        std::string bytes = WriteMemoryArchive([&](HZIP h) { ASSERT_EQ(ZS_OK, ZipAdd(h, c.name, Text("x"), 1)); });
        // The name length is read at 26 and the name at 30, and substr throws when its start lies
        // past the end.
        ASSERT_GE(bytes.size(), 30u);
        EXPECT_EQ(c.stored, bytes.substr(30, Le16(bytes, 26))) << testing::PrintToString(std::wstring(c.name));
    }
}

TEST(ZipWriter, UnseekableOutputWritesDescriptors)
{
    Drain output;
    HZIP h = CreateZipHandle(output.write, nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"a.txt", Text("hello hello hello"), 17));
    HANDLE sourceRead, sourceWrite;     // a source that cannot seek, with no announced length
    CreatePipe(&sourceRead, &sourceWrite, nullptr, 0);
    DWORD written;
    // Three bytes fit in the pipe's buffer, so no second thread is needed, but the write end must
    // close before the add or its reads would never end.
    WriteFile(sourceWrite, "abc", 3, &written, nullptr);
    CloseHandle(sourceWrite);
    // `inner.zip` would be stored, its length is not known beforehand, and the output cannot go
    // back to the local header, so the add is refused and the directory lists one item. A deflated
    // item needs no known length, because its stream marks its own end.
    EXPECT_EQ(ZS_NO_CHANGE, ZipAddHandle(h, L"inner.zip", sourceRead));
    CloseHandle(sourceRead);
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    std::string bytes = output.Finish();

    auto headers = ReadHeaders(bytes);
    ASSERT_EQ(1u, headers.size());
    EXPECT_EQ(0x0008, headers[0].localFlags);
    EXPECT_EQ(0u, headers[0].localCrc);
    EXPECT_EQ(0u, headers[0].localCompressed);
    Reader reader(bytes);
    ZIPSTATUS result;
    EXPECT_EQ("hello hello hello", UnzipToString(reader.h(), 0, 100, &result));
    EXPECT_EQ(ZS_OK, result);
}

TEST(ZipWriter, MemoryArchiveRunsFullAndStays)
{
    std::string data(2000, 'm');
    // The local header of `a.zip` takes 30 + 5 + 17 = 52 bytes. A block of 40 fails on the header
    // itself, while 80 leaves 28 bytes for 2,000 bytes of stored data, which gives a different
    // code.
    struct Case {
        unsigned capacity;
        ZIPSTATUS first;
    } cases[] = {
        {40, ZS_WRITE_ERROR},       // the local header does not fit
        {80, ZS_MEMORY_FULL},       // the data does not
    };
    for (const auto& c : cases) {
        HZIP h = CreateZip(nullptr, c.capacity, nullptr);
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(c.first, ZipAdd(h, L"a.zip", &data[0], 2000)) << c.capacity;
        // Unlike a refused argument, a failed write sticks: later adds are turned away, even one
        // of 10 bytes.
        EXPECT_EQ(ZS_PREVIOUS_ERROR, ZipAdd(h, L"b", &data[0], 10)) << c.capacity;
        void* block;
        unsigned long length = 0;
        ZipGetMemory(h, &block, &length);
        EXPECT_LT(length, c.capacity);
        CloseZipZ(h);
    }
    // A memory archive of no capacity is refused, and with no handle to ask, the reason is read
    // through ZS_LAST.
    EXPECT_EQ(nullptr, CreateZip(nullptr, 0, nullptr));
    char narrow[80];
    FormatZipMessageZ(ZS_LAST, narrow, sizeof narrow);
    EXPECT_STREQ("Caller: not enough space allocated for memory zipfile", narrow);
}

TEST(ZipWriter, GetMemoryEndsAdding)
{
    HZIP h = CreateZip(nullptr, 100000, nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"a", Text("abc"), 3));
    void* block = nullptr;
    unsigned long length = 0;
    // Asking for the memory finishes the archive, so it takes no more items. Asking again is
    // allowed and must give the same length, not a second directory.
    EXPECT_EQ(ZS_OK, ZipGetMemory(h, &block, &length));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0x04034B50u, Le32(std::string(static_cast<char*>(block), 4), 0));
    EXPECT_EQ(ZS_ADDING_ENDED, ZipAdd(h, L"b", Text("abc"), 3));
    unsigned long again = 0;
    EXPECT_EQ(ZS_OK, ZipGetMemory(h, &block, &again));
    EXPECT_EQ(length, again);
    EXPECT_EQ(ZS_OK, CloseZipZ(h));

    // The outputs start at values that are neither null nor 0, so the checks show that the failing
    // call itself clears them.
    block = reinterpret_cast<void*>(1);
    length = 5;
    EXPECT_EQ(ZS_BAD_ARGS, ZipGetMemory(nullptr, &block, &length));
    EXPECT_EQ(nullptr, block);
    EXPECT_EQ(0u, length);
}

TEST(ZipWriter, FileArchiveHasNoMemory)
{
    TempDir dir;
    HZIP h = CreateZip((dir / L"a.zip").c_str(), nullptr);
    ASSERT_NE(nullptr, h);
    void* block = reinterpret_cast<void*>(1);
    unsigned long length = 0;
    // The call fails and clears the pointer, yet it reports the length of the finished archive, 22
    // bytes for the end record. CloseZipZ afterwards must not add that record twice, which the
    // file size confirms.
    EXPECT_EQ(ZS_NOT_MEMORY_ZIP, ZipGetMemory(h, &block, &length));
    EXPECT_EQ(nullptr, block);
    EXPECT_EQ(22u, length);
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    std::string bytes = ReadBytes(dir / L"a.zip");
    ASSERT_EQ(22u, bytes.size()) << "an empty archive is its end record alone";
    EXPECT_EQ(0u, Le16(bytes, 10));
    EXPECT_EQ(0u, Le32(bytes, 16));
    EXPECT_EQ(nullptr, CreateZip((dir / L"no\\such\\dir\\a.zip").c_str(), nullptr));
}

TEST(ZipWriter, HandleOutputCountsOffsetsFromTheFileStart)
{
    TempDir dir;
    HANDLE file = CreateFileW((dir / L"a.zip").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::string stub(1000, 'S');
    DWORD written;
    // This leaves the handle's position behind the 1,000 bytes of stub, and the writer starts
    // there. Offsets still count from byte 0 of the file, so the first item is at 1000 and a
    // reader given the whole file finds both items.
    WriteFile(file, stub.data(), 1000, &written, nullptr);
    HZIP h = CreateZipHandle(file, nullptr);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"a.txt", Text("first"), 5));
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"b.txt", Text("second"), 6));
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    CloseHandle(file);
    std::string bytes = ReadBytes(dir / L"a.zip");
    auto headers = ReadHeaders(bytes);
    ASSERT_EQ(2u, headers.size());
    EXPECT_EQ(1000u, headers[0].localOffset);
    Reader reader(bytes);
    ZIPSTATUS result;
    EXPECT_EQ("second", UnzipToString(reader.h(), 1, 100, &result));
}

TEST(ZipWriter, SourcesFromFilesAndHandles)
{
    TempDir dir;
    WriteBytes(dir / L"empty.txt", "");
    WriteBytes(dir / L"data.txt", "0123456789");
    HANDLE handle = CreateFileW((dir / L"data.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD got;
    char skip[4];
    ReadFile(handle, skip, 4, &got, nullptr);   // the whole file is the item, whatever the position
    std::string bytes = WriteMemoryArchive([&](HZIP h) {
        EXPECT_EQ(ZS_OK, ZipAdd(h, L"empty.txt", (dir / L"empty.txt").c_str()));
        EXPECT_EQ(ZS_OK, ZipAddHandle(h, L"data.txt", handle));
        // These three failures concern their own calls alone: the two good items before them still
        // make a complete archive.
        EXPECT_EQ(ZS_OPEN_FAILED, ZipAdd(h, L"missing", (dir / L"missing.txt").c_str()));
        EXPECT_EQ(ZS_BAD_ARGS, ZipAddHandle(h, L"bad", INVALID_HANDLE_VALUE));
        EXPECT_EQ(ZS_BAD_ARGS, ZipAdd(h, L"null", static_cast<const wchar_t*>(nullptr)));
    });
    CloseHandle(handle);
    auto headers = ReadHeaders(bytes);
    ASSERT_EQ(2u, headers.size());
    EXPECT_EQ(2u, headers[0].centralCompressed) << "an empty file deflates to a 2-byte stream";
    EXPECT_EQ(0x8180u, headers[1].external >> 16) << "regular file, owner read and write";
    Reader reader(bytes);
    ZIPSTATUS result;
    EXPECT_EQ("", UnzipToString(reader.h(), 0, 100, &result));
    EXPECT_EQ(ZS_OK, result);
    EXPECT_EQ("0123456789", UnzipToString(reader.h(), 1, 100, &result));
    EXPECT_EQ(ZS_OK, result);
}

// A file's attributes, times and size in its records are those the system reports for it.
TEST(ZipWriter, FileSourcesRecordTheirAttributesTimesAndSize)
{
    struct Case {
        const char* label;
        DWORD attributes;
        std::string data;
    } cases[] = {
        {"plain", FILE_ATTRIBUTE_NORMAL, "plain data"},
        {"read-only", FILE_ATTRIBUTE_READONLY, "read-only data"},
        {"hidden and system", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, "hidden data"},
        {"archive, empty", FILE_ATTRIBUTE_ARCHIVE, ""},
        {"read-only and archive, 70,000 bytes", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, Pattern(70000)},
    };
    // FILETIME counts 100 ns ticks from 1601; the constant is 1970 in those ticks, and 10,000,000
    // ticks make a second. So 132000000000000000 becomes 1,555,526,400.
    auto unixTime = [](const FILETIME& t) {
        return static_cast<uint32_t>(
            ((static_cast<int64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime) - 116444736000000000LL) / 10000000);
    };
    TempDir dir;
    int serial = 0;
    for (const Case& c : cases) {
        std::wstring path = dir / (L"file" + std::to_wstring(++serial) + L".txt");
        WriteBytes(path, c.data);
        // Three different times, a day apart, so that none can stand in for another.
        HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME times[3];
        for (int i = 0; i < 3; ++i) {
            // `i` steps by one day in ticks, and `serial` adds a second per case, so a time left
            // over from another case would not match either.
            uint64_t ticks = 132000000000000000ull + static_cast<uint64_t>(i) * 864000000000ull + serial * 10000000ull;
            times[i] = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
        }
        // SetFileTime takes creation, access and write time in that order, while the timestamp
        // block checked below holds write, access and creation.
        ASSERT_TRUE(SetFileTime(file, &times[0], &times[1], &times[2])) << c.label;
        CloseHandle(file);
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), c.attributes)) << c.label;

        // The expected values are read back from the system before the add, since a file system
        // may round the times it was given and reading the file may move its access time.
        file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        BY_HANDLE_FILE_INFORMATION info;
        ASSERT_TRUE(GetFileInformationByHandle(file, &info)) << c.label;
        CloseHandle(file);
        std::string bytes = WriteMemoryArchive([&](HZIP h) { EXPECT_EQ(ZS_OK, ZipAdd(h, L"item", path.c_str())); });
        // Windows refuses to delete a read-only file, so the attributes go back to normal once the
        // archive is written.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);

        // 0x37 keeps read-only 1, hidden 2, system 4, folder 0x10 and archive 0x20. The mode is a
        // regular file its owner may read, and write unless it is read-only: read-only with
        // archive gives 0x8100 << 16 | 0x21 = 0x81000021.
        uint32_t dosBits = info.dwFileAttributes & 0x37;
        uint32_t mode = 0x8000 | 0x0100 | ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0 : 0x0080);
        auto headers = ReadHeaders(bytes);
        ASSERT_EQ(1u, headers.size()) << c.label;
        EXPECT_EQ(mode << 16 | dosBits, headers[0].external) << c.label;
        EXPECT_EQ(info.nFileSizeLow, Le32(bytes, 22)) << c.label << ": local size";
        size_t timestamp = 30 + 4 + 5;     // after the name "item" and the block's id, size and flags
        EXPECT_EQ(unixTime(info.ftLastWriteTime), Le32(bytes, timestamp)) << c.label << ": write time";
        EXPECT_EQ(unixTime(info.ftLastAccessTime), Le32(bytes, timestamp + 4)) << c.label << ": access time";
        EXPECT_EQ(unixTime(info.ftCreationTime), Le32(bytes, timestamp + 8)) << c.label << ": creation time";
        Reader reader(bytes);
        ZIPSTATUS result;
        EXPECT_EQ(c.data, UnzipToString(reader.h(), 0, 7000, &result)) << c.label;
    }
}

// A DOS stamp holds 1980 to 2107: a file written outside that range gets the nearest end, never
// a date wrapped into the other end; the timestamp block keeps the true time.
TEST(ZipWriter, DosStampsAreHeldInTheirRange)
{
    // The high half is the date, (year - 1980) << 9 | month << 5 | day, the low half the time,
    // hour << 11 | minute << 5 | seconds / 2. May 1, 2021 at 12:00 gives 41 << 9 | 5 << 5 | 1 =
    // 0x52A1 and 12 << 11 = 0x6000. The third SYSTEMTIME field is the day of the week, which the
    // conversion ignores.
    struct Case {
        SYSTEMTIME local;           // the file's last write, local time
        uint32_t stamp;
    } cases[] = {
        {{1979, 12, 1, 31, 23, 59, 59, 0}, 0x00210000},    // 1980-01-01 00:00:00
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 0x00210000},
        {{1980, 1, 2, 1, 0, 0, 0, 0}, 0x00210000},
        {{2021, 5, 6, 1, 12, 0, 0, 0}, 0x52A16000},
        {{2107, 12, 6, 31, 23, 59, 58, 0}, 0xFF9FBF7D},    // 2107-12-31 23:59:58
        {{2108, 1, 0, 1, 0, 0, 0, 0}, 0xFF9FBF7D},
        {{2400, 6, 0, 1, 0, 0, 0, 0}, 0xFF9FBF7D},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::wstring path = dir / L"dated.txt";
        WriteBytes(path, "dated");
        FILETIME local, utc;
        // File times are UTC and DOS stamps local, so the case's local time is converted before it
        // is set.
        ASSERT_TRUE(SystemTimeToFileTime(&c.local, &local) && LocalFileTimeToFileTime(&local, &utc));
        HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &utc)) << c.local.wYear;
        CloseHandle(file);
        std::string bytes = WriteMemoryArchive([&](HZIP h) { EXPECT_EQ(ZS_OK, ZipAdd(h, L"dated.txt", path.c_str())); });
        // The central record is found by its signature; its stamp is at 12, against 10 in the
        // local header, and both must be held to the range alike.
        size_t central = bytes.find("PK\x01\x02");
        ASSERT_NE(std::string::npos, central) << c.local.wYear;
        EXPECT_EQ(c.stamp, Le32(bytes, 10)) << c.local.wYear << ": local header";
        EXPECT_EQ(c.stamp, Le32(bytes, central + 12)) << c.local.wYear << ": central record";
        int64_t unixTime = (static_cast<int64_t>((static_cast<uint64_t>(utc.dwHighDateTime) << 32) | utc.dwLowDateTime) -
                            116444736000000000LL) / 10000000;
        // The block holds 32 bits of seconds, which run out in 2106, so the cases from 2107 on are
        // not compared here. Nor is a time before 1970, which midnight on January 1, 1970 is in
        // zones east of UTC.
        if (unixTime >= 0 && unixTime <= 0xFFFFFFFFLL) {
            EXPECT_EQ(static_cast<uint32_t>(unixTime), Le32(bytes, 30 + 9 + 5)) << c.local.wYear << ": timestamp block";
        }
    }
}

} // namespace
