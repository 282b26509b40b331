// reader_index_test.cpp -- the reader's index of the central directory: every name an item is
// described by finds it, finds agree with a walk over every item (names that differ by case,
// duplicates, 70,000 items), and items whose bytes overlap are refused.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <map>

using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

std::wstring AsciiUpper(std::wstring name)
{
    for (wchar_t& c : name)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return name;
}

std::string AsciiUpperBytes(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The first item whose described name equals `name`, by a walk over all the descriptions.
int WalkFind(const std::vector<std::wstring>& described, const std::wstring& name, bool ignoreCase)
{
    for (size_t i = 0; i < described.size(); ++i)
        if (ignoreCase ? SameIgnoringCase(described[i], name) : described[i] == name)
            return static_cast<int>(i);
    return -1;
}

int Found(HZIP h, const std::wstring& name, bool ignoreCase)
{
    int index = -2;
    ZIPSTATUS result = FindZipItem(h, name.c_str(), ignoreCase, &index, nullptr);
    EXPECT_EQ(index >= 0 ? ZS_OK : ZS_NOT_FOUND, result);
    return index;
}

TEST(ZipReaderIndex, EveryDescribedNameFindsItsItem)
{
    struct Stored {
        std::string name;
        uint16_t flags;
    } corpus[] = {
        {"plain.txt", 0},
        {"dir/sub/file.txt", 0},
        {"caf\x82.txt", 0},                             // code page 437
        {"caf\xC3\xA9.txt", 0},                         // UTF-8 without the flag: the same name
        {"../up.txt", 0},                               // cleaned to up.txt
        {"C:\\dir\\..\\file.txt", 0},
        {"/etc/passwd", 0},
        {"bad\xC3(.txt", 0x0800},                       // invalid UTF-8, flagged
        {"\xC3\xA4\xC3\xB6\xC3\xBC.txt", 0x0800},       // non-ASCII letters
        {"\xF0\x9F\x98\x80.txt", 0x0800},
        {"README.TXT", 0},
        {"readme.txt", 0},
        {"i.txt", 0},
        {"nul\0tail", 0},
        {std::string(256, 'n'), 0},
        {std::string(300, 'l'), 0},
        {std::string(150, 'x') + "/../" + std::string(150, 'y'), 0},
    };
    corpus[13].name = std::string("nul\0tail", 8);
    std::string utf8Long;
    for (int i = 0; i < 200; ++i)
        utf8Long += "\xC3\xA9";
    Archive a;
    for (const Stored& s : corpus) {
        a.items.emplace_back(s.name, "x");
        a.items.back().flags = s.flags;
    }
    a.items.emplace_back(utf8Long, "x");
    a.items.back().flags = 0x0800;
    Reader reader(Build(a));
    ASSERT_NE(nullptr, reader.h());

    std::vector<std::wstring> described;
    for (size_t i = 0; i < a.items.size(); ++i)
        described.push_back(reader.Entry(static_cast<int>(i)).name);
    EXPECT_EQ(L"caf\u00e9.txt", described[2]);
    EXPECT_EQ(L"up.txt", described[4]);
    EXPECT_EQ(259u, described[15].size()) << "a long name is described cut";
    for (size_t i = 0; i < described.size(); ++i) {
        const std::wstring& name = described[i];
        int exact = WalkFind(described, name, false);
        EXPECT_LE(exact, static_cast<int>(i)) << i;
        EXPECT_EQ(exact, Found(reader.h(), name, false)) << i;
        EXPECT_EQ(WalkFind(described, name, true), Found(reader.h(), name, true)) << i;
        EXPECT_EQ(WalkFind(described, name, true), Found(reader.h(), AsciiUpper(name), true)) << i;
    }

    // Stored names are still found as they were: whole, and before their cleaning.
    struct Case {
        std::wstring name;
        bool ignoreCase;
        int index;
    } cases[] = {
        {L"../up.txt", false, 4},
        {std::wstring(300, L'l'), false, 15},
        {L"\u00c4\u00d6\u00dc.TXT", true, 8},             // non-ASCII letters fold too
        {L"\u00c4\u00d6\u00dc.txt", false, -1},
        {L"I.TXT", true, 12},
        {L"\u0131.txt", true, -1},                        // dotless i meets no ASCII letter
        {L"\u0130.txt", true, -1},
        {L"readme.txt", false, 11},
        {L"Readme.txt", true, 10},
        {L"nul", false, 13},
        {L"caf\u00c9.TXT", true, 2},
        {L"dir\\sub\\file.txt", false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.index, Found(reader.h(), c.name, c.ignoreCase)) << c.name;
}

// Names that differ only by case, duplicates and many items: the index finds what a walk finds.
TEST(ZipReaderIndex, AgreesWithAWalkOverManyItems)
{
    constexpr int kItems = 70000;
    Archive a;
    a.zip64End = true;      // more items than the classic count holds
    a.items.reserve(kItems);
    auto name = [](int i) { return "d" + std::to_string(i % 97) + "/Item" + std::to_string(i) + ".dat"; };
    for (int i = 0; i < kItems; ++i) {
        std::string n = name(i);
        if (i % 1000 == 999)
            n = name(i - 500);                          // a duplicate of an earlier name
        else if (i % 777 == 776)
            n = AsciiUpperBytes(name(i - 300));         // differs from an earlier one by case only
        a.items.emplace_back(n, "");
    }
    std::string bytes = Build(a);
    TempDir dir;
    WriteBytes(dir / L"many.zip", bytes);
    HZIP file = OpenZip((dir / L"many.zip").c_str(), nullptr);
    Reader memory(bytes);
    for (HZIP h : {memory.h(), file}) {
        ASSERT_NE(nullptr, h);
        std::vector<std::wstring> described(kItems);
        std::map<std::wstring, int> first, firstIgnoringCase;
        for (int i = 0; i < kItems; ++i) {
            ZIPENTRY entry;
            ASSERT_EQ(ZS_OK, GetZipItem(h, i, &entry));
            described[i] = entry.name;
            first.emplace(described[i], i);
            firstIgnoringCase.emplace(AsciiUpper(described[i]), i);
        }
        for (int i = 0; i < kItems; i += 7) {
            ASSERT_EQ(first[described[i]], Found(h, described[i], false)) << i;
            ASSERT_EQ(firstIgnoringCase[AsciiUpper(described[i])], Found(h, described[i], true)) << i;
            ASSERT_EQ(firstIgnoringCase[AsciiUpper(described[i])], Found(h, AsciiUpper(described[i]), true)) << i;
        }
        EXPECT_EQ(-1, Found(h, L"d1/Item70001.dat", true));
        EXPECT_EQ(-1, Found(h, L"d1/item1.dat", false));
        // Random descriptions come from the index too.
        for (int i : {69999, 3, 40000, 0, 69998}) {
            ZIPENTRY entry;
            ASSERT_EQ(ZS_OK, GetZipItem(h, i, &entry));
            EXPECT_EQ(described[i], entry.name);
        }
    }
    CloseZipU(file);
}

// Overlapping items, made by rewriting the records of a plain archive.
struct Overlap {
    const char* label;
    std::string bytes;
    std::vector<bool> refused;      // per item
};

std::vector<Overlap> OverlapArchives()
{
    Archive a;
    a.items = {{"a.txt", Pattern(100)}, {"b.txt", Pattern(200)}, {"c.txt", Pattern(300)}};
    std::string plain = Build(a);
    size_t directory = plain.find("PK\x01\x02");
    size_t end = plain.rfind("PK\x05\x06");
    size_t b = plain.find("PK\x03\x04", 1), c = plain.find("PK\x03\x04", b + 1);
    std::vector<size_t> records;
    for (size_t at = directory; at < end; at = plain.find("PK\x01\x02", at + 1))
        records.push_back(at);
    auto put32 = [](std::string bytes, size_t at, uint32_t value) { return bytes.replace(at, 4, Le32Bytes(value)); };
    // Both copies of a compressed size: in the local header (18) and the central record (20).
    auto grow = [&](size_t local, size_t record, uint32_t size) { return put32(put32(plain, local + 18, size), record + 20, size); };
    // A directory of the given records, in their order.
    auto directoryOf = [&](std::vector<std::string> chosen) {
        std::string records_;
        for (const std::string& r : chosen)
            records_ += r;
        std::string tail = plain.substr(end);
        tail.replace(8, 8, Le16Bytes(static_cast<uint32_t>(chosen.size())) + Le16Bytes(static_cast<uint32_t>(chosen.size())) +
                               Le32Bytes(static_cast<uint32_t>(records_.size())));
        return plain.substr(0, directory) + records_ + tail;
    };
    std::string recordA = plain.substr(records[0], records[1] - records[0]);
    std::string recordB = plain.substr(records[1], records[2] - records[1]);
    std::string recordC = plain.substr(records[2], end - records[2]);
    std::string pushed = plain;
    pushed.replace(28, 2, Le16Bytes(60));        // a's local extra field reaches into b's header
    return {
        {"300 records of one stream", directoryOf(std::vector<std::string>(300, recordA)), std::vector<bool>(300, true)},
        {"a's data runs into b", grow(0, records[0], 150), {true, true, false}},
        {"c's data runs into the directory", grow(c, records[2], 310), {false, false, true}},
        {"a's local extra field pushes its data into b", pushed, {true, false, false}},
        {"records out of the data's order", directoryOf({recordC, recordA, recordB}), {false, false, false}},
    };
}

TEST(ZipReaderIndex, RefusesItemsWhoseBytesOverlap)
{
    TempDir dir;
    for (const Overlap& o : OverlapArchives()) {
        WriteBytes(dir / L"overlap.zip", o.bytes);
        HZIP opened[] = {OpenZip(const_cast<char*>(o.bytes.data()), static_cast<unsigned>(o.bytes.size()), nullptr),
                         OpenZip((dir / L"overlap.zip").c_str(), nullptr)};
        for (HZIP h : opened) {
            ASSERT_NE(nullptr, h) << o.label << ": the archive opens";
            for (size_t i = 0; i < o.refused.size(); ++i) {
                int index = static_cast<int>(i);
                ZIPENTRY entry;
                ZIPSTATUS described = GetZipItem(h, index, &entry);
                char buffer[1024];
                ZIPSTATUS intoMemory = UnzipItem(h, index, buffer, sizeof buffer);
                std::wstring target = dir / L"item.bin";
                DeleteFileW(target.c_str());
                ZIPSTATUS intoFile = UnzipItem(h, index, target.c_str());
                if (o.refused[i]) {
                    EXPECT_EQ(ZS_BAD_ARCHIVE, described) << o.label << " " << i;
                    EXPECT_EQ(ZS_BAD_ARCHIVE, intoMemory) << o.label << " " << i;
                    EXPECT_EQ(ZS_BAD_ARCHIVE, intoFile) << o.label << " " << i;
                    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(target.c_str())) << o.label << " " << i;
                } else {
                    EXPECT_EQ(ZS_OK, described) << o.label << " " << i;
                    EXPECT_EQ(ZS_OK, intoMemory) << o.label << " " << i;
                    EXPECT_EQ(ZS_OK, intoFile) << o.label << " " << i;
                    std::wstring name = entry.name;
                    size_t item = static_cast<size_t>(name[0] - L'a');
                    EXPECT_EQ(Pattern(100 * (item + 1)), ReadBytes(target)) << o.label << " " << i;
                }
            }
            CloseZipU(h);
        }
    }
}

} // namespace
