// robustness_test.cpp -- damaged text and binary files, made from valid ones with fixed seeds
// (bit flips, truncations, inserted bytes, over-long lines), must load with 0 or 1 into a
// consistent tree that saves and loads again.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using ini_test::StderrCapture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const char kSample[] =
    "; settings of a machine\r\n"
    "[General]\r\n"
    "Count = 1, -2, 3 ; three\r\n"
    "Mask = $ff, $-1f\r\n"
    "Bits = %101, %0\r\n"
    "Ratio = 1.5, -0.25, .5\r\n"
    "Letters = 'a', 'b', ';'\r\n"
    "Text = \"a;b, c\" ; note\r\n"
    "\r\n"
    "[Hoops]\n"
    "Width = 100\n"
    "Name = \"Large hoop\"\n"
    "Octal = 010\n"
    "[general]\n"
    "Count = 4\n";

// Section and value counts agree with the lists, and every value is well formed.
void ExpectConsistent(CINIFile& file, const std::string& label)
{
    int sections = file.GetCount();
    if (sections == 0)
        return;
    ASSERT_EQ(1, file.SectionFirst()) << label;
    int walked = 0;
    do {
        ++walked;
        int values = file.SectionGetCount();
        int seen = 0;
        CINIValue value;
        if (values > 0 && file.ValueGetFirst(&value)) {
            do {
                ++seen;
                EXPECT_GE(value.iType, 1) << label;
                EXPECT_LE(value.iType, 5) << label;
                EXPECT_GE(value.iCount, 1) << label;
                EXPECT_LE(value.iCount, 100000) << label;
                EXPECT_GT(strlen(value.caName), 0u) << label;
            } while (file.ValueGetNext(&value));
        }
        EXPECT_EQ(values, seen) << label;
    } while (file.SectionNext());
    EXPECT_EQ(sections, walked) << label;
}

std::string Mutate(std::string bytes, std::mt19937& random)
{
    auto position = [&](size_t size) { return size ? random() % size : 0; };
    switch (random() % 5) {
    case 0:     // bit flips
        for (int i = 0, n = 1 + random() % 8; i < n && !bytes.empty(); ++i)
            bytes[position(bytes.size())] ^= static_cast<char>(1u << (random() % 8));
        break;
    case 1:     // truncation
        bytes.resize(position(bytes.size() + 1));
        break;
    case 2:     // inserted bytes
        for (int i = 0, n = 1 + random() % 16; i < n; ++i)
            bytes.insert(bytes.begin() + position(bytes.size() + 1), static_cast<char>(random()));
        break;
    case 3:     // an over-long or nearly over-long line
        bytes.insert(position(bytes.size() + 1), std::string(16380 + random() % 8, static_cast<char>("a;=,[\"'1 "[random() % 9])));
        break;
    default:    // a piece repeated
        if (!bytes.empty()) {
            size_t from = position(bytes.size());
            size_t length = position(bytes.size() - from) + 1;
            bytes.insert(position(bytes.size() + 1), bytes.substr(from, length));
        }
        break;
    }
    return bytes;
}

// Saves the tree in both formats and loads both back; a binary round trip is exact.
void ExpectSavesAndReloads(CINIFile& file, const TempDir& folder, const std::string& label)
{
    std::wstring text = folder / L"again.ini";
    ASSERT_EQ(1, file.SaveAs(text.c_str(), 0)) << label;
    CINIFile fromText;
    EXPECT_EQ(1, fromText.Load(text.c_str())) << label;
    ExpectConsistent(fromText, label + " (text again)");

    std::wstring binary = folder / L"again.inb";
    if (!file.SaveAs(binary.c_str(), 1))
        return;     // a name too long for the binary fields, refused with a message
    std::string first = ReadBytes(binary);
    CINIFile fromBinary;
    ASSERT_EQ(1, fromBinary.Load(binary.c_str())) << label;
    ExpectConsistent(fromBinary, label + " (binary again)");
    ASSERT_EQ(1, fromBinary.SaveAs(binary.c_str(), 1)) << label;
    EXPECT_EQ(first, ReadBytes(binary)) << label;
}

// Binary damage mostly fails the size check; half the time the size field is made to agree so
// that the damage reaches the records.
void FixBinarySize(std::string& bytes)
{
    if (bytes.size() < 10)
        return;
    for (int i = 0; i < 4; ++i)
        bytes[6 + i] = static_cast<char>(bytes.size() >> (8 * (3 - i)));
}

void RunDamaged(const std::string& valid, const wchar_t* name, unsigned seed, int rounds, bool binary)
{
    TempDir folder;
    std::wstring path = folder / name;
    std::mt19937 random(seed);
    StderrCapture capture;
    for (int round = 0; round < rounds; ++round) {
        std::string label = "seed " + std::to_string(seed) + " round " + std::to_string(round);
        std::string bytes = Mutate(valid, random);
        if (random() % 4 == 0)
            bytes = Mutate(bytes, random);
        if (binary && random() % 2 == 0)
            FixBinarySize(bytes);
        WriteBytes(path, bytes);
        CINIFile file;
        int result = file.Load(path.c_str());
        ASSERT_TRUE(result == 0 || result == 1) << label;
        if (result == 1) {
            ExpectConsistent(file, label);
            ExpectSavesAndReloads(file, folder, label);
        }
        capture.Take();
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(Robustness, DamagedTextFiles)
{
    RunDamaged(kSample, L"damaged.ini", 20240611u, 1500, false);
}

TEST(Robustness, DamagedBinaryFiles)
{
    TempDir folder;
    std::wstring text = folder / L"sample.ini";
    std::wstring binary = folder / L"sample.inb";
    WriteBytes(text, kSample);
    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, file.Load(text.c_str()));
    ASSERT_EQ(1, file.SaveAs(binary.c_str(), 1));
    RunDamaged(ReadBytes(binary), L"damaged.inb", 777u, 2000, true);
}

} // namespace
