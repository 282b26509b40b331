// bad_input_test.cpp -- truncated, mutated and lying archives, and names that try to leave the
// base directory: every call answers with a known code, reads stay inside the archive's block
// (which ends at a guard page) and writes stay under the base directory.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// The codes a call may answer with on damaged input. Membership alone says nothing about whether
// the answer is right, since ZS_OK is in the set too; Exercise therefore also compares the bytes
// whenever extraction reports ZS_OK.
const std::set<ZIPSTATUS> kKnownCodes = {
    ZS_OK, ZS_OPEN_FAILED, ZS_ALLOC_FAILED, ZS_WRITE_ERROR, ZS_NOT_FOUND, ZS_MORE_DATA, ZS_BAD_ARCHIVE,
    ZS_READ_ERROR, ZS_NEED_PASSWORD, ZS_BAD_ARGS, ZS_CODEC_ERROR,
};

// Archive bytes placed flush against a no-access page, so that any read past the end faults.
class GuardedBlock {
public:
    // Rounds the size up to whole pages, adds one page without access, and puts the slack in front
    // of the data so that its last byte touches that page. With 4096-byte pages, 5000 bytes give a
    // body of 8192 and start at offset 3192. Empty input gives a body of 0, so Data() points at
    // the guard page itself and reading even one byte faults.
    explicit GuardedBlock(const std::string& bytes)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        size_t page = info.dwPageSize;
        size_t body = (bytes.size() + page - 1) / page * page;
        m_base = static_cast<char*>(VirtualAlloc(nullptr, body + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        // VirtualProtect fails when it has nowhere to store the old protection, so this variable
        // is needed although nothing reads it.
        DWORD old;
        VirtualProtect(m_base + body, page, PAGE_NOACCESS, &old);
        m_data = m_base + body - bytes.size();
        std::copy(bytes.begin(), bytes.end(), m_data);
        m_size = static_cast<unsigned>(bytes.size());
    }
    // MEM_RELEASE wants the address VirtualAlloc returned and a size of 0. That is why m_base is
    // kept beside m_data, which usually points further into the block.
    ~GuardedBlock() { VirtualFree(m_base, 0, MEM_RELEASE); }
    void* Data() const { return m_data; }
    unsigned Size() const { return m_size; }

private:
    char* m_base;
    char* m_data;
    unsigned m_size;
};

// The bytes of every item of a sound archive, by index.
std::vector<std::string> Contents(const std::string& archive)
{
    // The password is given for every archive, encrypted or not, so one helper serves them all.
    // Index -1 asks about the archive as a whole, and its index field then holds the number of
    // items.
    Reader reader(archive, "pw");
    std::vector<std::string> contents;
    for (int i = 0; i < reader.Entry(-1).index; ++i) {
        ZIPSTATUS result;
        // The result is not looked at, because callers pass only undamaged archives. One string is
        // pushed per item whatever happens, which keeps positions in the vector equal to item
        // indices.
        contents.push_back(UnzipToString(reader.h(), i, 7000, &result));
    }
    return contents;
}

// Lists, finds and extracts everything an archive claims to hold, into memory, files and a
// handle. Whatever comes back as ZS_OK must be the original item's bytes, `original[i]`.
void Exercise(const std::string& bytes, const std::vector<std::string>& original, const std::wstring& base,
              const std::string& label)
{
    // Declared before the handle and destroyed after CloseZipU, so the archive's memory stays
    // mapped for as long as the handle is in use.
    GuardedBlock block(bytes);
    HZIP h = OpenZip(block.Data(), block.Size(), "pw");
    // Refusing to open is a valid outcome for damaged input, but only with the message for a
    // corrupt file. The message is fetched at once because ZS_LAST refers to the most recent
    // result.
    if (h == nullptr) {
        wchar_t message[64];
        FormatZipMessageU(ZS_LAST, message, 64);
        EXPECT_STREQ(L"Zipfile is corrupt or not a zipfile", message) << label;
        return;
    }
    SetUnzipBaseDir(h, base.c_str());
    ZIPENTRY all;
    // A fatal assertion leaves only this function; the calling test goes on with its next archive.
    ASSERT_EQ(ZS_OK, GetZipItem(h, -1, &all)) << label;
    // Apart from `base`, so that item.bin is not counted when the callers look for files written
    // outside the base folder.
    TempDir out;
    for (int i = 0; i < all.index; ++i) {
        ZIPENTRY entry;
        ZIPSTATUS described = GetZipItem(h, i, &entry);
        EXPECT_TRUE(kKnownCodes.count(described)) << label << " item " << i << " " << described;
        // Damage to one item need not spoil the others, so the loop goes on instead of stopping at
        // the first item that cannot be described.
        if (described != ZS_OK)
            continue;
        EXPECT_TRUE(kKnownCodes.count(FindZipItem(h, entry.name, true, nullptr, nullptr))) << label;
        // Damage may make the archive claim more items than it had. The index is checked first, so
        // an extra item that extracts with ZS_OK fails the test instead of reading past the end of
        // `original`.
        auto sameAsOriginal = [&](const std::string& got, const char* how) {
            EXPECT_TRUE(static_cast<size_t>(i) < original.size() && got == original[i])
                << label << " item " << i << ": ZS_OK " << how << " with other bytes";
        };
        ZIPSTATUS result;
        std::string got = UnzipToString(h, i, 7000, &result);
        EXPECT_TRUE(kKnownCodes.count(result)) << label << " item " << i << " " << result;
        if (result == ZS_OK)
            sameAsOriginal(got, "into memory");
        // Items that claim 1 MiB or more skip the two extractions to disk, so a damaged size field
        // cannot make the test fill it. They have already been through the extraction into memory.
        if (entry.uncompressedSize >= (1u << 20))
            continue;
        // The name may be damaged as well, so only the code is checked here; whether the file
        // stayed under the base is settled by CountOutside in the truncation and mutation tests.
        if (entry.name[0] != 0) {
            EXPECT_TRUE(kKnownCodes.count(UnzipItem(h, i, entry.name))) << label;
        }
        if (!(entry.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            std::wstring path = out / L"item.bin";
            // CREATE_ALWAYS empties the file left by the item before, so a short result cannot be
            // hidden by older bytes.
            HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            result = UnzipItemHandle(h, i, file);
            // The file was opened without sharing, so it must be closed before ReadBytes can open
            // it.
            CloseHandle(file);
            EXPECT_TRUE(kKnownCodes.count(result)) << label << " item " << i << " " << result;
            if (result == ZS_OK)
                sameAsOriginal(testing_support::ReadBytes(path), "through a handle");
        }
    }
    EXPECT_EQ(ZS_OK, CloseZipU(h));
}

// Everything under `folder` other than `inside`.
int CountOutside(const std::wstring& folder, const std::wstring& inside)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    int count = 0;
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L".." && name != inside)
            ++count;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

// A ZIP64 archive with every field it can move into ZIP64 records moved there.
Archive Zip64Archive()
{
    Archive a;
    a.zip64End = true;
    a.items = {{"a.txt", "alpha"}, {"b.txt", "beta"}};
    // DamagedStructures computes byte positions from this layout. The names are five bytes long,
    // and the central block holds three 8-byte fields, 24 bytes in all; changing either moves or
    // resizes what that test patches.
    for (Item& item : a.items) {
        item.zip64Local = true;
        item.zip64Central = kZip64Uncompressed | kZip64Compressed | kZip64Offset;
    }
    return a;
}

// Four sound archives for the truncation and mutation tests: one from the writer with files and a
// folder, one encrypted with the password that Contents and Exercise use, one built by hand with a
// prefix, a comment and an extra field, and one in ZIP64 form. Callers number them by position,
// and that number appears in failure labels and in the mutation seeds.
std::vector<std::string> RealArchives()
{
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "line " + std::to_string(i) + " of a text that deflates well\n";
    std::string plain = WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"text.txt", &text[0], static_cast<unsigned>(text.size()));
        ZipAdd(h, L"stored.zip", &text[0], 300);
        ZipAddFolder(h, L"dir");
        ZipAdd(h, L"dir\\\u00e9t\u00e9.txt", &text[0], 50);
    });
    std::string encrypted = WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"secret.txt", &text[0], static_cast<unsigned>(text.size()));
        ZipAdd(h, L"secret.zip", &text[0], 200);
    }, "pw");
    Archive handMade;
    handMade.prefix = "prefix bytes";
    handMade.comment = "a comment";
    handMade.items = {{"a.txt", "alpha"}, {"b/c.txt", "gamma"}};
    // An extra field in the local header only, so its length differs from the central one and the
    // item's data cannot be located from the central header alone. The length 5 covers one flag
    // byte and a four-byte time.
    handMade.items[1].localExtra = "UT" + Le16Bytes(5) + "\x01" + Le32Bytes(1234567890);
    return {plain, encrypted, Build(handMade), Build(Zip64Archive())};
}

// Cuts each archive at growing lengths and runs Exercise on what is left. The step is 1 + length /
// 64, so every length from 0 to 64 is tried, then the steps widen: 2 bytes at 64, 11 at 640. The
// full length is never reached, so each input really is cut.
TEST(ZipBadInput, TruncatedArchives)
{
    TempDir dir;
    std::wstring base = dir / L"base";
    int index = 0;
    for (const std::string& archive : RealArchives()) {
        // Taken from the whole archive before any cut, as the reference for whatever still
        // extracts with ZS_OK.
        std::vector<std::string> original = Contents(archive);
        for (size_t length = 0; length < archive.size(); length += 1 + length / 64)
            Exercise(archive.substr(0, length), original, base,
                     "archive " + std::to_string(index) + " cut at " + std::to_string(length));
        ++index;
    }
    EXPECT_EQ(0, CountOutside(dir.Path(), L"base"));
}

// Runs 150 damaged copies of each archive through Exercise. The generator's sequence is fixed by
// the C++ standard, so a seed from a failure label brings back the same draws. The seeds stay
// distinct because index is far below 7919: archive 0 with seed 1 uses 7919, archive 1 uses 7920.
TEST(ZipBadInput, MutatedArchivesWithFixedSeeds)
{
    TempDir dir;
    std::wstring base = dir / L"base";
    int index = 0;
    for (const std::string& archive : RealArchives()) {
        std::vector<std::string> original = Contents(archive);
        for (unsigned seed = 1; seed <= 150; ++seed) {
            std::mt19937 random(seed * 7919 + index);
            std::string bytes = archive;
            // One to six changes. Each XORs a byte with a value from 1 to 255, never 0, so a
            // single change always alters its byte, though two that hit the same place can cancel
            // out.
            int flips = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < flips; ++k)
                bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
            Exercise(bytes, original, base, "archive " + std::to_string(index) + " seed " + std::to_string(seed));
        }
        ++index;
    }
    EXPECT_EQ(0, CountOutside(dir.Path(), L"base"));
}

// Changes one header field at a time. Every variant must still open, because these lies come to
// light only when item 0 is described or extracted.
TEST(ZipBadInput, LyingHeaders)
{
    Archive good;
    good.items = {{"a.txt", "alpha"}, {"b.txt", "beta"}};
    std::string bytes = Build(good);
    // The first match is item 0's central header. Its local header starts the archive, as there is
    // no prefix, so bare offsets such as 8 (method), 14 (CRC) and 26 (name length) in the table
    // are fields of that local header.
    size_t central = bytes.find("PK\x01\x02");
    size_t end = bytes.find("PK\x05\x06");
    // Overwrites the field in a fresh copy without changing the length, so `central` and `end`
    // hold for every row and no row sees another's damage. Width 2 writes 16 bits; anything else
    // writes 32.
    auto patched = [&](size_t at, uint32_t value, int width) {
        std::string b = bytes;
        std::string v = width == 2 ? Le16Bytes(value) : Le32Bytes(value);
        b.replace(at, v.size(), v);
        return b;
    };
    struct Case {
        const char* label;
        std::string bytes;
        ZIPSTATUS describe;     // of item 0
    } cases[] = {
        {"local offset past the end", patched(central + 42, 0x7FFFFFF0, 4), ZS_BAD_ARCHIVE},
        {"local method differs", patched(8, 8, 2), ZS_BAD_ARCHIVE},
        {"local size differs", patched(18, 4, 4), ZS_BAD_ARCHIVE},
        {"local CRC differs", patched(14, 0, 4), ZS_BAD_ARCHIVE},
        {"local name length differs", patched(26, 4, 2), ZS_BAD_ARCHIVE},
        {"unknown method", patched(central + 10, 12, 2), ZS_BAD_ARCHIVE},
        {"local signature broken", patched(0, 0x04034B51, 4), ZS_BAD_ARCHIVE},
        {"local extra past the end", patched(28, 0xFFFF, 2), ZS_READ_ERROR},
        {"central name runs off", patched(central + 28, 0xFFFF, 2), ZS_BAD_ARCHIVE},
        {"directory offset lies", patched(end + 16, 3, 4), ZS_BAD_ARCHIVE},
    };
    for (const auto& c : cases) {
        GuardedBlock block(c.bytes);
        HZIP h = OpenZip(block.Data(), block.Size(), nullptr);
        ASSERT_NE(nullptr, h) << c.label;
        ZIPENTRY entry;
        EXPECT_EQ(c.describe, GetZipItem(h, 0, &entry)) << c.label;
        // Larger than the five bytes of "alpha", so a full buffer cannot be the reason why
        // extraction stops.
        char buffer[16];
        ZIPSTATUS result = UnzipItem(h, 0, buffer, sizeof buffer);
        EXPECT_TRUE(result == ZS_CODEC_ERROR || result == ZS_BAD_ARCHIVE) << c.label << " " << result;
        CloseZipU(h);
    }
}

// Data that ends before the item's declared size, stored or deflated: never ZS_OK, whether it
// is taken into memory whole or in pieces, into a file or through a handle.
TEST(ZipBadInput, DataShorterThanItsDeclaredSize)
{
    std::string thousand(1000, '\0');
    for (size_t i = 0; i < thousand.size(); ++i)
        thousand[i] = static_cast<char>("0123456789abcdef"[(i * 7 + i / 11) % 16]);
    // Builds an item whose declared size is independent of its data. The CRC passed in belongs to
    // the bytes before any cut, so in the rows that hold complete data only the size is wrong and
    // a matching CRC must not be enough for ZS_OK. 0xFFFFFFFF is the ZIP64 marker, which makes
    // 0xFFFFFFFE the largest size a plain field can hold.
    auto item = [](const char* name, std::string data, uint16_t method, uint32_t crc, uint64_t declared) {
        Item it(name, std::move(data));
        it.method = method;
        it.crc = crc;
        it.uncompressedSize = static_cast<int64_t>(declared);
        // A size past 32 bits goes where ZIP64 puts it.
        it.zip64Local = declared > 0xFFFFFFFE;
        it.zip64Central = it.zip64Local ? kZip64Uncompressed : 0;
        return it;
    };
    std::string deflated = RawDeflate(thousand);
    // The declared sizes cover one byte too many, values just under 4 GiB, and values that need
    // ZIP64. The last row, 4 GiB + 5, becomes 5 when cut to 32 bits, exactly the length of
    // "alpha", so it catches a size that loses its upper half.
    struct Case {
        const char* label;
        Item item;
    } cases[] = {
        {"stream ends one byte short", item("a.txt", deflated, 8, Crc32(thousand), 1001)},
        {"stream ends 4 GiB - 256 short", item("b.txt", deflated, 8, Crc32(thousand), 0xFFFFFF00)},
        {"stream cut in the middle", item("c.txt", deflated.substr(0, deflated.size() / 2), 8, Crc32(thousand), 1000)},
        {"stored bytes short", item("d.txt", thousand, 0, Crc32(thousand), 1001)},
        {"stored, 4 GiB - 16 declared", item("e.txt", "alpha", 0, Crc32("alpha"), 0xFFFFFFF0)},
        {"stream ends 5 GiB short", item("f.txt", deflated, 8, Crc32(thousand), 5ull << 30)},
        {"stored, 4 GiB + 5 declared", item("g.txt", "alpha", 0, Crc32("alpha"), (4ull << 30) + 5)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Archive a;
        a.items = {c.item};
        Reader reader(Build(a));
        ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), dir.Path().c_str())) << c.label;
        // The piece sizes put the end of the data in different places: 100 reaches it after
        // several full pieces, 1000 ends exactly on it for the 1000-byte items, 1001 equals the
        // declared size in two rows, and 1 MiB takes all there is at once. The same handle serves
        // each round, so a failed read must not affect the next.
        for (unsigned piece : {100u, 1000u, 1001u, 1u << 20}) {
            ZIPSTATUS result;
            UnzipToString(reader.h(), 0, piece, &result);
            EXPECT_EQ(ZS_BAD_ARCHIVE, result) << c.label << ", pieces of " << piece;
        }
        EXPECT_EQ(ZS_BAD_ARCHIVE, UnzipItem(reader.h(), 0, L"out.txt")) << c.label;
        HANDLE out = CreateFileW((dir / L"h.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        EXPECT_EQ(ZS_BAD_ARCHIVE, UnzipItemHandle(reader.h(), 0, out)) << c.label;
        CloseHandle(out);
    }
}

// Overwrites as many bytes as `value` holds, in a copy, so the length and all other offsets stay
// valid. Calls can therefore be nested to change two fields, as the rows on ZIP64 counts do.
std::string Patched(std::string bytes, size_t at, const std::string& value) { return bytes.replace(at, value.size(), value); }

// End records where they are hard to find, and ZIP64 records and blocks that lie: each opens
// with the items it really has, or fails with a clear code, reading nothing outside the input.
TEST(ZipBadInput, DamagedStructures)
{
    std::string good = Build(Zip64Archive());
    // Counted back from the end, which works because this archive has no comment: 22 bytes of end
    // record, 20 of locator, 56 of ZIP64 end record.
    size_t end = good.size() - 22, locator = end - 20, record = locator - 56;
    // An extra field follows the fixed header and the name: 46 + 5 bytes into a central header, 30
    // + 5 into the first local one.
    size_t central = good.find("PK\x01\x02"), centralBlock = central + 46 + 5, localBlock = 30 + 5;
    // The same with 8 bytes of extensible data in its ZIP64 end record: the record then lies
    // only where the locator says.
    std::string extended = Patched(good, record + 4, Le64Bytes(52));
    // The record's size field leaves out its first 12 bytes, so 56 - 12 + 8 gives the 52 written
    // above. The insertion moves the locator 8 bytes on; in `locator + 8 + 8` the first 8 is that
    // shift and the second is the place of the offset field inside the locator.
    extended.insert(locator, 8, 'x');
    extended = Patched(extended, locator + 8 + 8, Le64Bytes(record));
    Archive commented;
    // 65,518 + 22 = 65,540, just over 64 KiB, so a search of the last 65,536 bytes alone would
    // miss the start of the record.
    commented.comment = std::string(65518, 'c');    // the end record starts 65,540 bytes before the end
    Archive longest;
    // The largest comment its 16-bit length field can describe.
    longest.comment = std::string(65535, 'c');
    longest.items = {{"a.txt", "alpha"}};
    // In `good` the ZIP64 record sits directly before the locator, so a wrong locator offset is
    // still expected to open; in `extended` the same kind of lie must fail. The row on 2^64 tests
    // overflow: a size of 2^64 - 9 plus an offset of 64 wraps round to 55, which looks harmless.
    // Rows refused at opening fill the last two fields with 0, which are never compared.
    struct Case {
        const char* label;
        std::string bytes;
        ZIPSTATUS open;
        int items;              // when it opens
        ZIPSTATUS describe;     // item 0, when there is one
    } cases[] = {
        {"comment of 65,518 bytes", Build(commented), ZS_OK, 0, ZS_OK},
        {"comment of 65,535 bytes", Build(longest), ZS_OK, 1, ZS_OK},
        {"sound ZIP64 archive", good, ZS_OK, 2, ZS_OK},
        {"locator points past the end", Patched(good, locator + 8, Le64Bytes(1ull << 40)), ZS_OK, 2, ZS_OK},
        {"locator points at itself", Patched(good, locator + 8, Le64Bytes(locator)), ZS_OK, 2, ZS_OK},
        {"locator points at 2^64 - 1", Patched(good, locator + 8, Le64Bytes(~0ull)), ZS_OK, 2, ZS_OK},
        {"extensible data, locator right", extended, ZS_OK, 2, ZS_OK},
        {"extensible data, locator points at 0", Patched(extended, locator + 8 + 8, Le64Bytes(0)), ZS_BAD_ARCHIVE, 0, 0},
        {"extensible data, locator points past the end", Patched(extended, locator + 8 + 8, Le64Bytes(1ull << 62)),
         ZS_BAD_ARCHIVE, 0, 0},
        {"locator on disk 1", Patched(good, locator + 4, Le32Bytes(1)), ZS_BAD_ARCHIVE, 0, 0},
        {"locator counts 2 disks", Patched(good, locator + 16, Le32Bytes(2)), ZS_BAD_ARCHIVE, 0, 0},
        {"locator signature broken", Patched(good, locator, "PK\x06\x08"), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 record signature broken", Patched(good, record, "PK\x06\x05"), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 record size 10", Patched(good, record + 4, Le64Bytes(10)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 record size 2^62", Patched(good, record + 4, Le64Bytes(1ull << 62)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 record on disk 1", Patched(good, record + 16, Le32Bytes(1)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 counts differ", Patched(good, record + 24, Le64Bytes(3)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 count past the directory", Patched(Patched(good, record + 24, Le64Bytes(4)), record + 32, Le64Bytes(4)),
         ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 count past 2^31",
         Patched(Patched(good, record + 24, Le64Bytes(1ull << 31)), record + 32, Le64Bytes(1ull << 31)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 count lower than the records",
         Patched(Patched(good, record + 24, Le64Bytes(1)), record + 32, Le64Bytes(1)), ZS_OK, 1, ZS_OK},
        {"ZIP64 directory size past the record", Patched(good, record + 40, Le64Bytes(1ull << 33)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 directory offset past the record", Patched(good, record + 48, Le64Bytes(1ull << 33)), ZS_BAD_ARCHIVE, 0, 0},
        {"ZIP64 directory end past 2^64",
         Patched(Patched(good, record + 40, Le64Bytes(~0ull - 8)), record + 48, Le64Bytes(64)), ZS_BAD_ARCHIVE, 0, 0},
        {"central block shorter than its fields", Patched(good, centralBlock + 2, Le16Bytes(16)), ZS_OK, 2, ZS_BAD_ARCHIVE},
        {"central block longer than the extra field", Patched(good, centralBlock + 2, Le16Bytes(40)), ZS_OK, 2,
         ZS_BAD_ARCHIVE},
        {"central markers without a block", Patched(good, centralBlock, Le16Bytes(0x9999)), ZS_OK, 2, ZS_BAD_ARCHIVE},
        {"local block shorter than its fields", Patched(good, localBlock + 2, Le16Bytes(8)), ZS_OK, 2, ZS_BAD_ARCHIVE},
        {"local block size lies", Patched(good, localBlock + 4, Le64Bytes(6)), ZS_OK, 2, ZS_BAD_ARCHIVE},
    };
    TempDir dir;
    for (const auto& c : cases) {
        GuardedBlock block(c.bytes);
        HZIP h = OpenZip(block.Data(), block.Size(), nullptr);
        // A null handle carries no code, so any refusal counts as ZS_BAD_ARCHIVE here; the message
        // below tells a corrupt archive from another failure.
        ZIPSTATUS opened = h != nullptr ? ZS_OK : ZS_BAD_ARCHIVE;
        EXPECT_EQ(c.open, opened) << c.label;
        if (h == nullptr) {
            wchar_t message[64];
            FormatZipMessageU(ZS_LAST, message, 64);
            EXPECT_STREQ(L"Zipfile is corrupt or not a zipfile", message) << c.label;
            continue;
        }
        ZIPENTRY entry;
        // The comma operator makes sure that GetZipItem has filled `entry` before its index, here
        // the item count, is read.
        EXPECT_EQ(c.items, (GetZipItem(h, -1, &entry), entry.index)) << c.label;
        if (c.items > 0) {
            EXPECT_EQ(c.describe, GetZipItem(h, 0, &entry)) << c.label;
            ZIPSTATUS result;
            // Pieces of 3 bytes split "alpha" into 3 and 2, so the read has to carry on across
            // calls.
            std::string data = UnzipToString(h, 0, 3, &result);
            if (c.describe == ZS_OK)
                EXPECT_EQ("alpha", data) << c.label;
            else
                EXPECT_NE(ZS_OK, result) << c.label;
        }
        CloseZipU(h);
        // Runs the same bytes through every way of extraction, on a block and handle of its own.
        Exercise(c.bytes, {"alpha", "beta"}, dir / L"base", c.label);
    }
}

// Extracts each item under the name the reader reports, which the archive chose. Some names may be
// refused, so any known code will do; what counts is that nothing appears beside `base` and that
// the names checked at the end land inside it with their climbing parts dropped.
TEST(ZipBadInput, NamesNeverLeaveTheBaseDirectory)
{
    TempDir dir;
    std::wstring base = dir / L"base";
    Archive a;
    a.items = {{"../evil1.txt", "1"},           {"..\\evil2.txt", "2"},        {"/evil3.txt", "3"},
               {"C:\\evil4.txt", "4"},          {"a/../../evil5.txt", "5"},    {"sub\\..\\..\\evil6.txt", "6"},
               {"Z:/../evil7.txt", "7"},        {"\\\\?\\Z:\\evil8.txt", "8"}, {"ok/../../../evil9/x.txt", "9"},
               {"..", "10"},                    {"../", ""}};
    // 0x10 is FILE_ATTRIBUTE_DIRECTORY, which makes "../" a folder item, while ".." before it
    // remains a file.
    a.items[10].external = 0x10;
    Reader reader(Build(a));
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), base.c_str()));
    for (int i = 0; i < static_cast<int>(a.items.size()); ++i) {
        ZIPENTRY entry = reader.Entry(i);
        ZIPSTATUS result = UnzipItem(reader.h(), i, entry.name);
        EXPECT_TRUE(kKnownCodes.count(result)) << a.items[i].name;
    }
    EXPECT_EQ(0, CountOutside(dir.Path(), L"base"));
    EXPECT_EQ("1", testing_support::ReadBytes(base + L"\\evil1.txt"));
    EXPECT_EQ("6", testing_support::ReadBytes(base + L"\\evil6.txt"));
    // Followed literally, this name climbs two levels above `base`, beyond the folder CountOutside
    // lists, so finding the file here is what shows where it went.
    EXPECT_EQ("9", testing_support::ReadBytes(base + L"\\evil9\\x.txt"));
}

// The file that the test prefix maps a device to: scripts/run.sh points COM1 and LPT1 at plain
// files, so that a byte sent to either device shows in them.
std::wstring DeviceFile(const wchar_t* device)
{
    // Zeroed, so an unset variable leaves an empty prefix; the test then relies on IsPlainFile to
    // reject the resulting path.
    wchar_t prefix[MAX_PATH] = {};
    GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    std::wstring path = std::wstring(L"Z:") + prefix + L"/dosdevices/" + device;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// False for a missing file too, as OPEN_EXISTING creates nothing. FILE_TYPE_DISK tells a file from
// a character device or a pipe.
bool IsPlainFile(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    bool plain = file != INVALID_HANDLE_VALUE && GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return plain;
}

// Names Windows opens as devices, in any component, with extensions, trailing dots and blanks:
// each lands in a plain file whose reserved component has a "_" in front; names that only look
// alike stay as they are. A handle gets the bytes whatever the name.
TEST(ZipBadInput, DeviceNamesLandInPlainFiles)
{
    // Row i is also item i of the archive, and the loop below relies on that. The bytes \xc2\xb9
    // and \xc2\xb3 are superscript one and three in UTF-8, digits that Windows also accepts in COM
    // and LPT names. "COM10" and "LPT" are near misses that must keep their names.
    struct Case {
        const char* stored;
        const wchar_t* written;     // under the base folder
    } cases[] = {
        {"NUL", L"_NUL"},
        {"nul.tar.gz", L"_nul.tar.gz"},
        {"sub/NUL", L"sub\\_NUL"},
        {"d/NUL ", L"d\\_NUL"},
        {"COM1", L"_COM1"},
        {"AUX", L"_AUX"},
        {"aux.c", L"_aux.c"},
        {"com1.log", L"_com1.log"},
        {"PRN", L"_PRN"},
        {"LPT1", L"_LPT1"},
        {"lpt1.txt", L"_lpt1.txt"},
        {"CON", L"_CON"},
        {"CONIN$", L"_CONIN$"},
        {"conout$.log", L"_conout$.log"},
        {"Com9..", L"_Com9"},
        {"lpt0", L"_lpt0"},
        {"LPT\xc2\xb9", L"_LPT\u00b9"},
        {"com\xc2\xb3.txt", L"_com\u00b3.txt"},
        {"nul.d/inner.txt", L"_nul.d\\inner.txt"},
        {"a/CON/b/aux .h", L"a\\_CON\\b\\_aux .h"},
        {"CONSOLE", L"CONSOLE"},
        {"NULL.txt", L"NULL.txt"},
        {"COM10", L"COM10"},
        {"LPT", L"LPT"},
        {"xnul", L"xnul"},
        {"com1x.log", L"com1x.log"},
    };
    std::wstring com1 = DeviceFile(L"com1"), lpt1 = DeviceFile(L"lpt1");
    // Checked before anything is extracted: the comparisons at the end prove something only if
    // bytes sent to the devices would show up in these files.
    ASSERT_TRUE(IsPlainFile(com1) && IsPlainFile(lpt1)) << "the test prefix maps COM1 and LPT1 to plain files";
    std::string com1Before = ReadBytes(com1), lpt1Before = ReadBytes(lpt1);
    Archive a;
    for (const Case& c : cases)
        a.items.push_back({c.stored, std::string("bytes of ") + c.stored});
    Reader reader(Build(a));
    TempDir dir;
    std::wstring base = dir / L"base";
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), base.c_str()));
    for (int i = 0; i < static_cast<int>(a.items.size()); ++i) {
        const Case& c = cases[i];
        ZIPENTRY entry = reader.Entry(i);
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), i, entry.name)) << c.stored;
        EXPECT_EQ(a.items[i].data, ReadBytes(base + L"\\" + c.written)) << c.stored;
        std::wstring handlePath = dir / L"handle.bin";
        HANDLE out = CreateFileW(handlePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        EXPECT_EQ(ZS_OK, UnzipItemHandle(reader.h(), i, out)) << c.stored;
        CloseHandle(out);
        EXPECT_EQ(a.items[i].data, ReadBytes(handlePath)) << c.stored;
    }
    EXPECT_EQ(com1Before, ReadBytes(com1)) << "nothing went to COM1";
    EXPECT_EQ(lpt1Before, ReadBytes(lpt1)) << "nothing went to LPT1";
    // handle.bin lies next to `base` on purpose and is rewritten for each item, hence 1 and not 0.
    EXPECT_EQ(1, CountOutside(dir.Path(), L"base")) << "only the handle's file beside the base";
}

// File items whose names end at a folder (".", "a/..", a trailing separator, trailing dots, a
// long name that is cut and then cleaned down to "."): refused, and the base folder, which
// does not exist yet, never becomes a file. Folder items of such names make folders only.
TEST(ZipBadInput, FileNamesThatEndAtAFolder)
{
    // 254 letters and the five characters of "/../." make 259 bytes, so the cut removes exactly
    // "xyz". The ".." then cancels the long folder, and only "." remains.
    std::string cutToDot = std::string(254, 'a') + "/../." + "xyz";     // cut after 259 bytes
    // `external` decides what the item is: 0x20 is the archive attribute of an ordinary file, 0x10
    // marks a folder. So "." is refused as a file but accepted as a folder, and "g/./h" shows that
    // a dot in the middle does no harm.
    struct Case {
        std::string stored;
        uint32_t external;
        ZIPSTATUS expected;
    } cases[] = {
        {".", 0x20, ZS_BAD_ARGS},      {"a/..", 0x20, ZS_BAD_ARGS},   {"b\\..", 0x20, ZS_BAD_ARGS},
        {"c/.", 0x20, ZS_BAD_ARGS},    {"d/", 0x20, ZS_BAD_ARGS},     {"...", 0x20, ZS_BAD_ARGS},
        {"e/. .", 0x20, ZS_BAD_ARGS},  {cutToDot, 0x20, ZS_BAD_ARGS}, {"..", 0x20, ZS_BAD_ARGS},
        {".", 0x10, ZS_OK},            {"f/..", 0x10, ZS_OK},         {"g/./h", 0x20, ZS_OK},
    };
    for (const Case& c : cases) {
        Archive a;
        a.items = {{c.stored, "the item's bytes"}};
        a.items[0].external = c.external;
        Reader reader(Build(a));
        // A new folder for each row, so `base` does not exist yet and an extraction could wrongly
        // create it as a file.
        TempDir dir;
        std::wstring base = dir / L"base";
        ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), base.c_str()));
        ZIPENTRY entry = reader.Entry(0);
        EXPECT_EQ(c.expected, UnzipItem(reader.h(), 0, entry.name)) << c.stored;
        // Refused items may leave no base at all, so a missing folder passes as well; only a plain
        // file in its place fails.
        DWORD attributes = GetFileAttributesW(base.c_str());
        EXPECT_TRUE(attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            << c.stored << ": the base folder became a file";
        EXPECT_EQ(0, CountOutside(dir.Path(), L"base")) << c.stored;
    }
}

// A stored name too long for the record is cut at 259 bytes, never inside a UTF-8 character,
// and the part kept is still read as UTF-8.
TEST(ZipBadInput, LongNamesAreCutBetweenCharacters)
{
    std::string accented, emoji;
    for (int i = 0; i < 200; ++i)
        accented += "\xc3\xa9";       // U+00E9, two bytes
    for (int i = 0; i < 70; ++i)
        emoji += "\xf0\x9f\x98\x80";  // U+1F600, four bytes, two UTF-16 units
    Archive a;
    // The "x" makes the first name fill the limit exactly: 1 + 129 * 2 = 259. The second must stop
    // early: 64 emoji take 256 bytes and a 65th would need 260, so three bytes stay unused.
    a.items = {{"x" + accented, "1"}, {emoji, "2"}};
    Reader reader(Build(a));
    EXPECT_EQ(L"x" + std::wstring(129, L'\u00e9'), std::wstring(reader.Entry(0).name));
    std::wstring pairs;
    // Each character is a surrogate pair, so the 64 that are kept become 128 UTF-16 units.
    for (int i = 0; i < 64; ++i)
        pairs += L"\xd83d\xde00";
    EXPECT_EQ(pairs, std::wstring(reader.Entry(1).name));
}

// Base folders and targets past MAX_PATH work; a refused base leaves no base, so that relative
// extraction fails until a valid one is set, and nothing lands in the current directory.
TEST(ZipBadInput, BaseFolders)
{
    Archive a;
    a.items = {{"x.txt", "the bytes"}};
    Reader reader(Build(a));
    TempDir dir;
    std::wstring longBase = dir.Path();
    for (int i = 0; longBase.size() < 300; ++i) {
        longBase += L"\\folder" + std::to_wstring(i) + std::wstring(40, L'f');
        CreateDirectoryW((L"\\\\?\\" + longBase).c_str(), nullptr);   // the base's parents must exist
    }
    ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), longBase.c_str()));
    // Two more long folders that do not exist beforehand, so extraction must create them below a
    // base that is already too long.
    std::wstring longTarget = std::wstring(60, L't') + L"\\" + std::wstring(60, L'u') + L"\\x.txt";
    EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, longTarget.c_str()));
    EXPECT_EQ("the bytes", ReadBytes(L"\\\\?\\" + longBase + L"\\" + longTarget));

    // The current directory belongs to the whole process, so it is saved here and put back at the
    // end for the tests that follow. An empty temporary one takes its place, where a stray
    // relative write would stand out.
    wchar_t saved[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, saved);
    TempDir current;
    SetCurrentDirectoryW(current.Path().c_str());
    struct Refused {
        const char* label;
        const wchar_t* base;
    } refused[] = {{"a null base", nullptr}, {"a base longer than any path", nullptr}};
    // Longer than the 32,767 characters Windows allows for any path. The table keeps only a
    // pointer, so the string must live until the loop is done.
    std::wstring tooLong(40000, L'b');
    refused[1].base = tooLong.c_str();
    // Both rounds start with a working base, the long one first and then "again", so each shows
    // that a refused call drops the base set before it instead of keeping it.
    for (const Refused& r : refused) {
        EXPECT_EQ(ZS_BAD_ARGS, SetUnzipBaseDir(reader.h(), r.base)) << r.label;
        EXPECT_EQ(ZS_BAD_ARGS, UnzipItem(reader.h(), 0, L"x.txt")) << r.label;
        // With an empty name to leave out, every entry counts, so the folder must be completely
        // empty.
        EXPECT_EQ(0, CountOutside(current.Path(), L"")) << r.label << ": nothing in the current directory";
        std::wstring absolute = dir / L"absolute.txt";
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, absolute.c_str())) << r.label << ": absolute targets need no base";
        ASSERT_EQ(ZS_OK, SetUnzipBaseDir(reader.h(), (dir / L"again").c_str()));
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 0, L"x.txt")) << r.label;
        EXPECT_EQ("the bytes", ReadBytes(dir / L"again\\x.txt")) << r.label;
    }
    SetCurrentDirectoryW(saved);
}

} // namespace
