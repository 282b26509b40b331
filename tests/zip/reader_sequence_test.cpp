// reader_sequence_test.cpp -- calls in every order on one reader: describing, finding, extracting
// whole and in pieces, on archives opened from a file, a handle and memory. Each extraction
// yields exactly the bytes of the item its index names, or a clear status.
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <functional>

using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

constexpr unsigned kPiece = 4096;

const std::vector<std::string>& Contents()
{
    static const std::vector<std::string> contents = {Pattern(500) + "zero", Pattern(1000) + "one", Pattern(30000) + "two"};
    return contents;
}

// zero.zip is stored, the other two deflated.
std::string ThreeItems()
{
    const std::vector<std::string>& c = Contents();
    return WriteMemoryArchive([&](HZIP h) {
        ZipAdd(h, L"zero.zip", const_cast<char*>(c[0].data()), static_cast<unsigned>(c[0].size()));
        ZipAdd(h, L"one.txt", const_cast<char*>(c[1].data()), static_cast<unsigned>(c[1].size()));
        ZipAdd(h, L"two.txt", const_cast<char*>(c[2].data()), static_cast<unsigned>(c[2].size()));
    });
}

// What the reader must answer: the item in pieces, how far it has come, and the item that other
// calls ended before its last byte.
struct Model {
    int piece = -1;
    size_t offset = 0;
    bool ended = false;
    int interrupted = -1;

    // Describing, finding and whole-item extraction end the item in pieces.
    void Interrupt()
    {
        if (piece != -1 && !ended)
            interrupted = piece;
        piece = -1;
    }
};

struct Session {
    HZIP h;
    Model model;
    TempDir& dir;
    std::string label;
};

// One piece of `length` bytes of item `index` into memory, checked against the model.
void Piece(Session& run, int index, unsigned length)
{
    Model& m = run.model;
    const std::string& data = Contents()[index];
    std::string buffer(length, '#');
    ZIPSTATUS result = UnzipItem(run.h, index, &buffer[0], length);
    if (index == m.interrupted) {
        EXPECT_EQ(ZS_PARTIAL_UNZIP, result) << run.label;
        m.interrupted = -1;
        return;
    }
    if (index != m.piece) {
        m = Model{index, 0, false, -1};
    }
    if (m.ended) {
        EXPECT_EQ(ZS_OK, result) << run.label << ": the call after the last piece";
        EXPECT_EQ(std::string(length, '#'), buffer) << run.label;
        m.piece = -1;
        return;
    }
    size_t count = std::min<size_t>(length, data.size() - m.offset);
    EXPECT_EQ(data.substr(m.offset, count), buffer.substr(0, count)) << run.label << ": item " << index << " at " << m.offset;
    m.offset += count;
    m.ended = m.offset == data.size();
    EXPECT_EQ(m.ended ? ZS_OK : ZS_MORE_DATA, result) << run.label << ": item " << index;
}

void Describe(Session& run, int index)
{
    run.model.Interrupt();
    ZIPENTRY entry;
    ASSERT_EQ(ZS_OK, GetZipItem(run.h, index, &entry)) << run.label;
    if (index >= 0) {
        EXPECT_EQ(Contents()[index].size(), entry.uncompressedSize) << run.label;
    }
}

void Find(Session& run, const wchar_t* name, int expected)
{
    if (expected >= 0)
        run.model.Interrupt();
    int index = 99;
    ZIPENTRY entry;
    EXPECT_EQ(expected >= 0 ? ZS_OK : ZS_NOT_FOUND, FindZipItem(run.h, name, false, &index, &entry)) << run.label;
    EXPECT_EQ(expected, index) << run.label;
}

void ToFile(Session& run, int index)
{
    run.model.Interrupt();
    std::wstring target = run.dir / L"out.bin";
    ASSERT_EQ(ZS_OK, UnzipItem(run.h, index, target.c_str())) << run.label;
    EXPECT_EQ(Contents()[index], ReadBytes(target)) << run.label;
}

void ToHandle(Session& run, int index)
{
    run.model.Interrupt();
    std::wstring target = run.dir / L"handle.bin";
    HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_EQ(ZS_OK, UnzipItemHandle(run.h, index, file)) << run.label;
    CloseHandle(file);
    EXPECT_EQ(Contents()[index], ReadBytes(target)) << run.label;
}

struct Step {
    const char* label;
    std::function<void(Session&)> call;
};

const std::vector<Step>& Steps()
{
    static const std::vector<Step> steps = {
        {"describe 1", [](Session& r) { Describe(r, 1); }},
        {"describe -1", [](Session& r) { Describe(r, -1); }},
        {"find zero.zip", [](Session& r) { Find(r, L"zero.zip", 0); }},
        {"find a missing name", [](Session& r) { Find(r, L"none.txt", -1); }},
        {"piece of 0", [](Session& r) { Piece(r, 0, kPiece); }},
        {"piece of 2", [](Session& r) { Piece(r, 2, kPiece); }},
        {"1 whole into memory", [](Session& r) { Piece(r, 1, 1100); }},
        {"1 into a file", [](Session& r) { ToFile(r, 1); }},
        {"2 through a handle", [](Session& r) { ToHandle(r, 2); }},
    };
    return steps;
}

TEST(ZipReaderSequences, EveryExtractionYieldsItsOwnItem)
{
    TempDir dir;
    std::string bytes = ThreeItems();
    WriteBytes(dir / L"three.zip", bytes);
    HANDLE archive = CreateFileW((dir / L"three.zip").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::pair<const char*, std::function<HZIP()>> inputs[] = {
        {"memory", [&] { return OpenZip(&bytes[0], static_cast<unsigned>(bytes.size()), nullptr); }},
        {"file", [&] { return OpenZip((dir / L"three.zip").c_str(), nullptr); }},
        {"handle", [&] {
             LARGE_INTEGER start = {};
             SetFilePointerEx(archive, start, nullptr, FILE_BEGIN);
             return OpenZipHandle(archive, nullptr);
         }},
    };
    const std::vector<Step>& steps = Steps();
    size_t n = steps.size();
    for (const auto& [input, open] : inputs) {
        for (size_t sequence = 0; sequence < n * n * n; ++sequence) {
            size_t order[] = {sequence / (n * n), sequence / n % n, sequence % n};
            Session run{open(), {}, dir, input};
            ASSERT_NE(nullptr, run.h) << input;
            for (size_t s : order)
                run.label += std::string(", ") + steps[s].label;
            for (size_t s : order)
                steps[s].call(run);
            // Then items 2 and 0 in pieces to their end: each comes whole, an interrupted one
            // after its clear status.
            for (int index : {2, 0}) {
                for (int call = 0; call < 20 && !(run.model.piece == index && run.model.ended); ++call)
                    Piece(run, index, kPiece);
                EXPECT_TRUE(run.model.piece == index && run.model.ended) << run.label << ": item " << index << " never ended";
            }
            CloseZipU(run.h);
            if (::testing::Test::HasFailure())
                return;
        }
    }
    CloseHandle(archive);
}

// An end record that counts three items over a directory of two: the missing one is refused,
// and the two that are there are still described, found and extracted.
TEST(ZipReaderSequences, AFailedDescriptionLeavesTheOthersReadable)
{
    Archive a;
    a.items = {{"hello.txt", "hello"}, {"world.txt", "world!"}};
    std::string bytes = Build(a);
    size_t end = bytes.rfind("PK\x05\x06");
    bytes.replace(end + 8, 4, Le16Bytes(3) + Le16Bytes(3));
    TempDir dir;
    Reader reader(bytes);
    ASSERT_NE(nullptr, reader.h());
    ZIPENTRY entry;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ZS_BAD_ARCHIVE, GetZipItem(reader.h(), 2, &entry));
        int index = -1;
        EXPECT_EQ(ZS_OK, FindZipItem(reader.h(), L"hello.txt", false, &index, nullptr));
        EXPECT_EQ(0, index);
        EXPECT_EQ(ZS_BAD_ARCHIVE, GetZipItem(reader.h(), 2, &entry));
        ZIPSTATUS result;
        EXPECT_EQ("world!", UnzipToString(reader.h(), 1, 4, &result));
        EXPECT_EQ(ZS_OK, result);
        EXPECT_EQ(ZS_BAD_ARCHIVE, GetZipItem(reader.h(), 2, &entry));
        std::wstring target = dir / L"world.txt";
        EXPECT_EQ(ZS_OK, UnzipItem(reader.h(), 1, target.c_str()));
        EXPECT_EQ("world!", ReadBytes(target));
        char buffer[8];
        EXPECT_EQ(ZS_CODEC_ERROR, UnzipItem(reader.h(), 2, buffer, sizeof buffer));
    }
}

} // namespace
