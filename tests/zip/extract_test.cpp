// extract_test.cpp -- delivering item data: memory pieces, files under the base directory,
// handles, passwords, CRC-32 checks and short data.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;

namespace {

// Checks the bytes and status codes that extraction gives for archives made by the library's own
// writer or built field by field, which lets a test declare a false size or CRC-32. Each test
// opens the archive in a Reader and pulls items out to memory, to a file or to a handle. Memory
// extraction keeps its place in the reader between calls: ZS_MORE_DATA means the buffer was filled
// and more follows, and ZS_OK ends the item. Relative file targets land under the folder set with
// SetUnzipBaseDir, so that call comes before them.
char* Text(const char* s) { return const_cast<char*>(s); }

TEST(ZipExtract, MemoryPiecesEndWithOkThenRestart)
{
    std::string data = Pattern(100000);
    // The item's extension decides how the writer packs it: a.zip is stored and a.txt deflated, so
    // both ways of reading are driven through the same piece sizes.
    for (bool deflated : {false, true}) {
        Reader reader(WriteMemoryArchive([&](HZIP h) { ZipAdd(h, deflated ? L"a.txt" : L"a.zip", &data[0], 100000); }));
        std::string buffer(30000, '\0'), got;
        // Three full buffers take 90000 of the 100000 bytes. The fourth call returns ZS_OK with
        // the last 10000, and the buffer beyond them is not part of the item, hence the substr.
        for (int call = 0; call < 3; ++call) {
            EXPECT_EQ(ZS_MORE_DATA, UnzipItem(reader.h(), 0, &buffer[0], 30000)) << deflated << call;
            got += buffer;
        }
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, &buffer[0], 30000));
        got += buffer.substr(0, 10000);
        EXPECT_EQ(data, got);
        // The filler shows whether the extra call writes anything. Since the call after that one
        // starts again at byte 0, a loop that reads an item has to stop at its first ZS_OK.
        buffer.assign(30000, '#');
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, &buffer[0], 30000)) << "a call after the end delivers nothing";
        EXPECT_EQ(std::string(30000, '#'), buffer);
        EXPECT_EQ(ZS_MORE_DATA, UnzipItem(reader.h(), 0, &buffer[0], 30000));
        EXPECT_EQ(data.substr(0, 30000), buffer) << "the next call starts again";
    }
}

TEST(ZipExtract, AnotherItemAbandonsTheOpenOne)
{
    std::string one = Pattern(50000), two = Pattern(20000) + "two";
    Reader reader(WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"one", &one[0], 50000);
        ZipAdd(h, L"two", &two[0], static_cast<unsigned>(two.size()));
    }));
    // Item 0 is left open after 1000 of its 50000 bytes. Reading item 1 in full and then item 0
    // from its first byte shows that the old position is dropped, not resumed.
    std::string buffer(1000, '\0');
    EXPECT_EQ(ZS_MORE_DATA, UnzipItem(reader.h(), 0, &buffer[0], 1000));
    ZIPSTATUS result;
    EXPECT_EQ(two, UnzipToString(reader.h(), 1, 4096, &result));
    EXPECT_EQ(ZS_OK, result);
    EXPECT_EQ(one, UnzipToString(reader.h(), 0, 4096, &result));
    EXPECT_EQ(ZS_OK, result);
    // With two items the valid indexes are 0 and 1, so 2 is the first one past the end. An empty
    // buffer with a valid index gets a different status, ZS_CODEC_ERROR.
    EXPECT_EQ(ZS_BAD_ARGS, UnzipItem(reader.h(), 2, &buffer[0], 1000));
    EXPECT_EQ(ZS_BAD_ARGS, UnzipItem(reader.h(), -1, &buffer[0], 1000));
    EXPECT_EQ(ZS_CODEC_ERROR, UnzipItem(reader.h(), 0, &buffer[0], 0));
}

TEST(ZipExtract, EmptyItemsGiveOk)
{
    TempDir dir;
    Archive a;
    a.items = {{"stored.txt", ""}};
    testing_support::WriteBytes(dir / L"empty.txt", "");
    std::string deflatedEmpty = WriteMemoryArchive([&](HZIP h) { ZipAdd(h, L"deflated.txt", (dir / L"empty.txt").c_str()); });
    // The second round finds the out.txt of the first and has to replace it.
    for (const std::string& bytes : {Build(a), deflatedEmpty}) {
        Reader reader(bytes);
        char byte;
        // Even with room for a byte, an empty item ends on its first call without passing through
        // ZS_MORE_DATA.
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, &byte, 1));
        SetUnzipBaseDir(reader.h(), dir.Path().c_str());
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, L"out.txt"));
        EXPECT_EQ("", ReadBytes(dir / L"out.txt"));
    }
}

TEST(ZipExtract, PasswordIsCheckedByTheHeaderByte)
{
    std::string data = Pattern(5000);
    std::string bytes = WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"a.txt", &data[0], 5000);
        ZipAdd(h, L"b.zip", &data[0], 5000);
    }, "right");
    for (int index : {0, 1}) {
        // No password or a wrong one fails the check byte, or else (one time in 256, as the
        // encryption header is random) the CRC-32, the length or the inflation.
        for (const char* wrong : {static_cast<const char*>(nullptr), "wrong", "Right", "", "right2", "x"}) {
            ZIPSTATUS result;
            Reader reader(bytes, wrong);
            UnzipToString(reader.h(), index, 1000, &result);
            // Item 0 is deflated, so wrongly deciphered bytes can also break the inflation and
            // give ZS_CODEC_ERROR. Item 1 is stored and has no such step, which leaves
            // ZS_NEED_PASSWORD as its only accepted answer.
            EXPECT_TRUE(result == ZS_NEED_PASSWORD || (index == 0 && result == ZS_CODEC_ERROR))
                << (wrong ? wrong : "no password") << " " << result;
        }
        ZIPSTATUS result;
        Reader reader(bytes, "right");
        EXPECT_EQ(data, UnzipToString(reader.h(), index, 1000, &result));
        EXPECT_EQ(ZS_OK, result);
    }
}

// The CRC-32 of the delivered bytes is checked when the last byte is out.
TEST(ZipExtract, CrcMismatchIsReportedByEveryExtraction)
{
    TempDir dir;
    Archive a;
    a.items = {{"bad.txt", "the data"}};
    a.items[0].crc = 0x12345678;
    std::string plain = Build(a);
    // An encrypted stored item whose recorded CRC-32 is wrong: a password that passed the check
    // byte but deciphers wrongly looks exactly like this.
    std::string encrypted = WriteMemoryArchive([](HZIP h) { ZipAdd(h, L"bad.zip", Text("the data"), 8); }, "pw");
    // A deflated item long enough to take many CRC-32 folding rounds and several writes.
    std::string longData = Pattern(700000);
    std::string deflated = WriteMemoryArchive([&](HZIP h) { ZipAdd(h, L"bad.txt", &longData[0], 700000); });
    // The CRC-32 sits 16 bytes into a central directory header, and rfind reaches the archive's
    // only one. Flipping bits with XOR guarantees a value that differs from the true one.
    for (std::string* bytes : {&encrypted, &deflated})
        (*bytes)[bytes->rfind("PK\x01\x02") + 16] ^= 0x55;
    deflated[14] ^= 0x55;   // its local header holds the CRC-32 too, and must agree
    struct Case {
        const char* label;
        std::string bytes;
        ZIPSTATUS expected;
    } cases[] = {{"plain", plain, ZS_BAD_ARCHIVE}, {"encrypted", encrypted, ZS_NEED_PASSWORD},
                 {"deflated", deflated, ZS_BAD_ARCHIVE}};
    for (const auto& c : cases) {
        // One reader serves all the extractions of a case, so a mismatch already reported must be
        // found again by the next attempt.
        Reader reader(c.bytes, "pw");
        SetUnzipBaseDir(reader.h(), dir.Path().c_str());
        ZIPSTATUS result;
        // In small pieces, and in one call that takes the whole item.
        for (unsigned piece : {100u, 1u << 20}) {
            UnzipToString(reader.h(), 0, piece, &result);
            EXPECT_EQ(c.expected, result) << c.label << " " << piece;
        }
        EXPECT_EQ(c.expected, UnzipItem(reader.h(), 0, L"out.txt")) << c.label;
        HANDLE out = CreateFileW((dir / L"h.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        EXPECT_EQ(c.expected, UnzipItemHandle(reader.h(), 0, out)) << c.label;
        CloseHandle(out);
    }
}

TEST(ZipExtract, ShortStoredDataIsDamage)
{
    Archive a;
    a.items = {{"short.txt", "only this"}};
    // The header promises 100 bytes where 9 are stored. The first call delivers 5 of them, and the
    // second runs out after the remaining 4.
    a.items[0].uncompressedSize = 100;
    a.items[0].crc = 0;
    Reader reader(Build(a));
    std::string buffer(5, '\0');
    EXPECT_EQ(ZS_MORE_DATA, UnzipItem(reader.h(), 0, &buffer[0], 5));
    EXPECT_EQ("only ", buffer);
    EXPECT_EQ(ZS_BAD_ARCHIVE, UnzipItem(reader.h(), 0, &buffer[0], 5)) << "it never waits for more";
    TempDir dir;
    SetUnzipBaseDir(reader.h(), dir.Path().c_str());
    EXPECT_EQ(ZS_BAD_ARCHIVE, UnzipItem(reader.h(), 0, L"short.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((dir / L"short.txt").c_str())) << "no file stays";
}

TEST(ZipExtract, FilesGoUnderTheBaseDirectory)
{
    TempDir dir, elsewhere;
    Archive a;
    a.items = {{"sub/dir/file.txt", "content"}, {"folder/", ""}, {"hidden.txt", "h"}};
    a.items[1].external = 0x10;
    a.items[2].external = 0x23;     // archive, hidden, read-only
    // The timestamp block's 13 bytes are one flags byte and three 4-byte Unix times. Flags 7
    // announces all three, in the order write, access, creation.
    a.items[0].localExtra = "UT" + Le16Bytes(13) + "\x07" + Le32Bytes(1500000000) + Le32Bytes(1500000100) +
                            Le32Bytes(1400000000);
    Reader reader(Build(a));
    // The test never creates this folder, nor sub\dir below it; extraction has to leave them in
    // place.
    std::wstring base = dir / L"out";
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), base.c_str()));
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, L"sub/dir/file.txt"));
    // Times before the contents are read (reading moves the access time). Wine on Linux keeps
    // no creation time of its own, so only the write and access times can be compared.
    HANDLE file = CreateFileW((base + L"\\sub\\dir\\file.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    FILETIME creation, access, write;
    GetFileTime(file, &creation, &access, &write);
    CloseHandle(file);
    // A FILETIME counts 100-nanosecond ticks from 1601. Dividing by 10000000 gives seconds, and
    // 11644473600 is the number of seconds from 1601 to 1970.
    auto unixOf = [](const FILETIME& t) {
        return static_cast<long long>(((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000000ull) -
               11644473600LL;
    };
    EXPECT_EQ(1500000000, unixOf(write));
    EXPECT_EQ(1500000100, unixOf(access));
    EXPECT_EQ("content", ReadBytes(base + L"\\sub\\dir\\file.txt"));
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 1, L"folder/"));
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY),
              GetFileAttributesW((base + L"\\folder").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(ZS_OK, UnzipItemHandle(reader.h(), 1, nullptr)) << "a folder through a handle does nothing";
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 2, L"hidden.txt"));
    DWORD attributes = GetFileAttributesW((base + L"\\hidden.txt").c_str());
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
    // Windows refuses to delete a read-only file, so the attribute is cleared before the temporary
    // folder goes.
    SetFileAttributesW((base + L"\\hidden.txt").c_str(), FILE_ATTRIBUTE_NORMAL);

    // An absolute target ignores the base directory.
    std::wstring absolute = elsewhere / L"abs\\copy.txt";
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, absolute.c_str()));
    EXPECT_EQ("content", ReadBytes(absolute));
    // A single name of 300 characters exceeds the 255 that Windows file systems allow for one
    // component.
    EXPECT_EQ(ZS_OPEN_FAILED, UnzipItem(reader.h(), 0, std::wstring(300, L'n').c_str()));
}

TEST(ZipExtract, HandleGetsTheItemAtItsPosition)
{
    TempDir dir;
    std::string data = Pattern(40000);
    Reader reader(WriteMemoryArchive([&](HZIP h) { ZipAdd(h, L"a.txt", &data[0], 40000); }));
    HANDLE out = CreateFileW((dir / L"out.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    WriteFile(out, "HEAD", 4, &written, nullptr);
    // The handle must stay open with its position just behind the item, or TAIL would not follow
    // the data: 4 + 40000 + 4 bytes in all.
    EXPECT_EQ(ZS_OK, UnzipItemHandle(reader.h(), 0, out));
    WriteFile(out, "TAIL", 4, &written, nullptr);
    CloseHandle(out);
    EXPECT_EQ("HEAD" + data + "TAIL", ReadBytes(dir / L"out.bin"));
}

} // namespace
