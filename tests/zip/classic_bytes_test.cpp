// classic_bytes_test.cpp -- archives whose items, offsets and counts fit the classic fields come
// out byte for byte as the writer has always made them: each case's bytes, with the times and
// enciphered data (which change from run to run) blanked, are compared with a checked-in CRC-32
// and length taken from that writer.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>


using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

void Blank(std::string& bytes, size_t at, size_t n) { bytes.replace(at, n, std::string(n, '\0')); }

// Blanks the times of an extra field's extended-timestamp block (all that follows its flags).
void BlankTimestamp(std::string& bytes, size_t extra, size_t length)
{
    for (size_t pos = extra; pos + 4 <= extra + length;) {
        size_t size = Le16(bytes, pos + 2);
        if (Le16(bytes, pos) == 0x5455 && size > 1)
            Blank(bytes, pos + 5, size - 1);
        pos += 4 + size;
    }
}

// The archive with every DOS stamp, extended timestamp and enciphered item data blanked.
std::string WithoutVaryingBytes(std::string bytes)
{
    size_t end = bytes.rfind("PK\x05\x06");
    if (end == std::string::npos)
        return bytes;
    size_t central = end - Le32(bytes, end + 12);
    size_t prefix = central - Le32(bytes, end + 16);    // bytes in front that the offsets do not count
    for (uint16_t i = 0; i < Le16(bytes, end + 10); ++i) {
        size_t nameLength = Le16(bytes, central + 28), extraLength = Le16(bytes, central + 30);
        size_t local = Le32(bytes, central + 42) + prefix;
        size_t localName = Le16(bytes, local + 26), localExtra = Le16(bytes, local + 28);
        Blank(bytes, central + 12, 4);
        BlankTimestamp(bytes, central + 46 + nameLength, extraLength);
        Blank(bytes, local + 10, 4);
        BlankTimestamp(bytes, local + 30 + localName, localExtra);
        if (Le16(bytes, central + 8) & 0x0001)
            Blank(bytes, local + 30 + localName + localExtra, Le32(bytes, central + 20));
        central += 46 + nameLength + extraLength + Le16(bytes, central + 32);
    }
    return bytes;
}

void AddMemoryItems(HZIP h)
{
    std::string text = Pattern(5000);
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"text.txt", &text[0], 5000));
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"stored.zip", &text[0], 300));
    EXPECT_EQ(ZS_OK, ZipAddFolder(h, L"dir\\sub"));
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"dir\\\u00e9t\u00e9.txt", &text[0], 50));
}

// A source file with fixed contents and times.
std::wstring SourceFile(const TempDir& dir)
{
    std::wstring path = dir / L"source.txt";
    WriteBytes(path, Pattern(20000));
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME creation = {0x10000000, 0x01D00000}, access = {0x20000000, 0x01D50000}, write = {0x30000000, 0x01D70000};
    SetFileTime(file, &creation, &access, &write);
    CloseHandle(file);
    return path;
}

std::string MemoryArchive() { return WriteMemoryArchive(AddMemoryItems); }
std::string PasswordArchive() { return WriteMemoryArchive(AddMemoryItems, "secret"); }

std::string FileArchive()
{
    TempDir dir;
    std::wstring source = SourceFile(dir);
    HZIP h = CreateZip((dir / L"a.zip").c_str(), nullptr);
    EXPECT_EQ(ZS_OK, ZipAdd(h, L"from\\file.txt", source.c_str()));
    HANDLE handle = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(ZS_OK, ZipAddHandle(h, L"from handle.gz", handle));
    CloseHandle(handle);
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    return ReadBytes(dir / L"a.zip");
}

std::string HandleArchiveAtOffset()
{
    TempDir dir;
    HANDLE file = CreateFileW((dir / L"a.zip").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    WriteFile(file, std::string(1000, 'S').data(), 1000, &written, nullptr);
    HZIP h = CreateZipHandle(file, nullptr);
    AddMemoryItems(h);
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    CloseHandle(file);
    return ReadBytes(dir / L"a.zip");
}

std::string PipeArchive(const char* password)
{
    Drain output;
    HZIP h = CreateZipHandle(output.write, password);
    AddMemoryItems(h);
    std::string piped = Pattern(7000);
    EXPECT_EQ(ZS_OK, AddFromPipe(h, L"piped.txt", piped, true));
    EXPECT_EQ(ZS_OK, AddFromPipe(h, L"piped.tgz", piped, true));
    EXPECT_EQ(ZS_OK, CloseZipZ(h));
    return output.Finish();
}

TEST(ZipClassicBytes, ArchivesThatFitAreUnchanged)
{
    struct Case {
        const char* label;
        std::string (*make)();
        size_t length;
        uint32_t crc;
    } cases[] = {
        {"memory", MemoryArchive, 916, 0x06277A23},
        {"memory with password", PasswordArchive, 1000, 0xD39D01D4},
        {"file from a file and a handle", FileArchive, 20424, 0x46A1D5D8},
        {"handle at offset 1000", HandleArchiveAtOffset, 1916, 0xE6575DF3},
        {"pipe", [] { return PipeArchive(nullptr); }, 8344, 0x63196456},
        {"pipe with password", [] { return PipeArchive("secret"); }, 8404, 0x62408F8F},
    };
    for (const auto& c : cases) {
        std::string bytes = WithoutVaryingBytes(c.make());
        EXPECT_EQ(c.length, bytes.size()) << c.label;
        EXPECT_EQ(c.crc, Crc32(bytes)) << c.label;
    }
}

} // namespace
