// text_writer_test.cpp -- the text INI writer: every type and notation, the section lines, and
// reading the written file back.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <vector>
#include <string>

namespace {

using ini_test::DescribeTree;
using ini_test::StderrCapture;
using testing_support::ReadBytes;
using testing_support::TempDir;

// The check is EXPECT and not ASSERT because a fatal assertion needs a function returning void.
// The text is read before the temporary folder goes out of scope, so the returned string does not
// depend on the file. The second argument of SaveAs is 0 for the text form.
std::string SaveText(CINIFile& file)
{
    TempDir folder;
    std::wstring path = folder / L"out.ini";
    EXPECT_EQ(1, file.SaveAs(path.c_str(), 0));
    return ReadBytes(path);
}

// A case fills either numbers or chars, and the type decides which one the loop takes: types 2 and
// 5 use chars, the others numbers.
struct WriteCase {
    const char* label;
    int type;
    int format;
    std::vector<int> numbers;   // integers, booleans, or the bits of reals
    std::string chars;          // characters and strings
    const char* line;
};

// Copying the bytes lets reals travel in the same integer vector as the other numbers, without a
// conversion that would lose the fraction: 1.5f becomes 0x3fc00000, not 1.
int Bits(float value)
{
    int bits;
    memcpy(&bits, &value, 4);
    return bits;
}

TEST(TextWriter, ElementsByTypeAndNotation)
{
    // Hexadecimal is written as a sign and a magnitude, so -31 is $-1f, whereas binary shows the
    // 32-bit pattern, so -1 is 32 ones. Booleans come out as words, with 0 as true. Quotes inside
    // a string are written without an escape.
    const WriteCase cases[] = {
        {"decimal", 1, 1, {7}, "", "V = 7\n"},
        {"decimal list", 1, 0, {1, -2, 3}, "", "V = 1, -2, 3\n"},
        {"any other notation is decimal", 1, 6, {INT_MIN}, "", "V = -2147483648\n"},
        {"hexadecimal", 1, 2, {255, -31, 0}, "", "V = $ff, $-1f, $0\n"},
        {"hexadecimal minimum", 1, 2, {INT_MIN}, "", "V = $-80000000\n"},
        {"binary", 1, 3, {5}, "", "V = %00000000000000000000000000000101\n"},
        {"binary negative", 1, 3, {-1, 0}, "", "V = %11111111111111111111111111111111, %00000000000000000000000000000000\n"},
        {"reals", 3, 6, {Bits(1.5f), Bits(-0.25f)}, "", "V = 1.500000000, -0.250000000\n"},
        {"booleans: 0 is true", 4, 0, {1, 0}, "", "V = false, true\n"},
        {"characters", 2, 4, {}, "ab", "V = 'a', 'b'\n"},
        {"one-character string", 5, 5, {}, "x", "V = \"x\"\n"},
        {"string unescaped", 5, 5, {}, "a \"b\"; c", "V = \"a \"b\"; c\"\n"},
    };
    for (const WriteCase& c : cases) {
        CINIFile file;
        file.Create();
        file.SectionAdd("S");
        std::vector<char> block;
        void* data = nullptr;
        int count = 0;
        // The table is const, and the value takes a plain void pointer, so the numbers are copied
        // into a vector that can be passed on.
        std::vector<int> numbers = c.numbers;
        if (c.type == 2 || c.type == 5) {
            block.assign(c.chars.begin(), c.chars.end());
            // A string is copied as twice its count, so the block must be that long or the copy
            // would read past its end. For "x" it holds two bytes, the letter and a zero.
            block.resize(2 * c.chars.size(), '\0');
            data = block.data();
            count = static_cast<int>(c.chars.size());
        } else {
            data = numbers.data();
            count = static_cast<int>(numbers.size());
        }
        CINIValue value("V", c.type, count, c.format, data);
        ASSERT_EQ(1, file.ValueAdd(&value)) << c.label;
        // The header carries the number of values as a comment, which the reader cuts off again
        // when the file is loaded.
        EXPECT_EQ(std::string("\n\n\n[S] ;<1> Values\n") + c.line, SaveText(file)) << c.label;
    }
}

TEST(TextWriter, TreeShapes)
{
    CINIFile file;
    file.Create();
    EXPECT_EQ("\n\n", SaveText(file));
    file.SectionAdd("Empty");
    file.SectionAdd("Two");
    int data[2] = {1, 2};
    CINIValue value("a", 1, 1, 1, data);
    file.ValueAdd(&value);
    value.Build("b", 1, 2, 1, data);
    file.ValueAdd(&value);
    // The file opens with two line ends and each section adds one before its header, hence three
    // before the first header and one empty line between sections.
    EXPECT_EQ("\n\n\n[Empty] ;<0> Values\n\n[Two] ;<2> Values\na = 1\nb = 1, 2\n", SaveText(file));
}

TEST(TextWriter, WrittenFilesReadBackWithTheReadersNotations)
{
    const std::string text = "[General]\nCount = 1, -2, 3\nMask = $ff, $-1f\nBits = %101\nRatio = 1.5, 2\n"
                             "Letters = 'a', 'b'\nText = \"a;b, c\"\n[Second]\nx = 010\n";
    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, ini_test::LoadText(file, text));
    std::string before = DescribeTree(file);
    // This is checked before the round trip, since two trees that both came out empty would also
    // compare equal.
    EXPECT_EQ("[General]Count:1/1:1,-2,3|Mask:1/2:255,-31|Bits:1/3:5|Ratio:3/6:1.5,2|Letters:2/4:ab|"
              "Text:5/5:a;b, c|[Second]x:1/1:8|",
              before);
    std::string written = SaveText(file);
    CINIFile again;
    ASSERT_EQ(1, ini_test::LoadText(again, written));
    // The trees are compared and not the texts, because the writer changes the spelling: %101
    // comes back as 32 digits, and the octal 010 as 8.
    EXPECT_EQ(before, DescribeTree(again));
    EXPECT_EQ(ini_test::Summary(0) + ini_test::Summary(0), capture.Take());
}

// Each type's extreme values, each in the notation the reader gives what it reads, come back as
// they were: the longest decimals, reals and hexadecimals the writer writes, and booleans in the
// writer's words. (Reals below 0.0000000005 are written as 0: "%3.9f" keeps nine decimals.)
TEST(TextWriter, EveryTypesExtremesReadBack)
{
    int decimals[] = {INT_MIN, -1000000000, -999999999, -1, 0, INT_MAX};
    int words[] = {INT_MIN, -1, 0, INT_MAX};
    float reals[] = {-FLT_MAX, -16777216.0f, -1000.0f, -999.875f, -0.0f, 0.5f, 10000.0f, 123456.789f, 8388607.5f, FLT_MAX};
    int flags[] = {0, 1};
    char letters[] = "a~\x80\xFE\0\0\0\0";
    char text[] = "a \"quoted\" ; text, with \xE9";
    std::vector<char> textBlock(text, text + sizeof text - 1);
    textBlock.resize(2 * textBlock.size(), '\0');     // the block of a string: two bytes a character
    struct Value {
        const char* name;
        int type;
        int format;
        int count;
        void* data;
    } values[] = {
        {"Decimal", INI_TYPE_INTEGER, INI_FORMAT_DECIMAL, 6, decimals},
        {"Hexadecimal", INI_TYPE_INTEGER, INI_FORMAT_HEXADECIMAL, 4, words},
        {"Binary", INI_TYPE_INTEGER, INI_FORMAT_BINARY, 4, words},
        {"Real", INI_TYPE_REAL, INI_FORMAT_REAL, 10, reals},
        {"Flags", INI_TYPE_BOOL, INI_FORMAT_BOOLEAN, 2, flags},
        {"Letters", INI_TYPE_CHAR, INI_FORMAT_CHARACTER, 4, letters},
        {"Text", INI_TYPE_STRING, INI_FORMAT_STRING, static_cast<int>(sizeof text - 1), textBlock.data()},
    };
    CINIFile file;
    file.Create();
    file.SectionAdd("Extremes");
    for (const Value& v : values) {
        CINIValue value(v.name, v.type, v.count, v.format, v.data);
        ASSERT_EQ(1, file.ValueAdd(&value)) << v.name;
    }
    std::string written = SaveText(file);
    EXPECT_NE(std::string::npos, written.find("\nDecimal = -2147483648, -1000000000, -999999999, -1, 0, 2147483647\n"));
    EXPECT_NE(std::string::npos, written.find("\nReal = -340282346638528859811704183484516925440.000000000, "));
    EXPECT_NE(std::string::npos, written.find("\nFlags = true, false\n"));
    StderrCapture capture;
    CINIFile again;
    ASSERT_EQ(1, ini_test::LoadText(again, written));
    EXPECT_EQ(DescribeTree(file), DescribeTree(again));
    EXPECT_EQ(ini_test::Summary(0), capture.Take());
}

// The writer's words keep only whether a boolean is 0: every other value is "false", which
// reads back as 1. Files written so rely on that mapping, so it stays.
TEST(TextWriter, BooleansReadBackAsTheWritersWords)
{
    CINIFile file;
    file.Create();
    file.SectionAdd("S");
    int flags[] = {7, 0, -1};
    CINIValue value("Flags", INI_TYPE_BOOL, 3, INI_FORMAT_NONE, flags);
    file.ValueAdd(&value);
    std::string written = SaveText(file);
    EXPECT_EQ("\n\n\n[S] ;<1> Values\nFlags = false, true, false\n", written);
    StderrCapture capture;
    CINIFile again;
    ASSERT_EQ(1, ini_test::LoadText(again, written));
    EXPECT_EQ("[S]Flags:4/7:1,0,1|", DescribeTree(again));
    EXPECT_EQ(ini_test::Summary(0), capture.Take());
}

// Fault found by the text fuzz target: a file the reader accepts, with a line of 6001 elements
// "1,", saved as text made a line of 18005 characters, which the reader refuses, and reading
// stopped there: that value and every section after it were lost, and SaveAs had answered 1.
// Now SaveAs fails and keeps the file that was there before.
TEST(TextWriter, ALineLongerThanTheReaderTakesFailsTheSave)
{
    // Without spaces the input line has 3 + 6000 * 2 = 12003 characters and is accepted. The
    // writer puts a space after each comma, so the same value needs 4 + 6000 * 3 + 1 = 18005.
    std::string text = "[First]\nkept = 7\n[S]\nx=1";
    for (int i = 0; i < 6000; ++i)
        text += ",1";
    text += "\n[After]\ny = 2\n";
    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, ini_test::LoadText(file, text));
    EXPECT_EQ(3, file.GetCount());
    // The load's summary is dropped here so that the next comparison sees the messages of SaveAs
    // alone.
    capture.Take();

    TempDir folder;
    std::wstring path = folder / L"long.ini";
    testing_support::WriteBytes(path, "before");
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 0));
    EXPECT_EQ(L"\nFailure : INISourceSaveData() > The line of value <x> in section [S] would be longer than 16383 "
              L"characters!\nFailure : CINIFile::SaveAs() > INISourceSaveData() failed!",
              capture.Take());
    EXPECT_EQ("before", ReadBytes(path));

    // A line of exactly 16383 characters ("xy = ", then "1, " per element and "1") is written
    // and read back; one element more is refused.
    for (int elements : {5460, 5461}) {
        CINIFile tree;
        tree.Create();
        tree.SectionAdd("S");
        std::vector<int> ones(elements, 1);
        CINIValue value("xy", 1, elements, 1, ones.data());
        ASSERT_EQ(1, tree.ValueAdd(&value));
        EXPECT_EQ(elements == 5460 ? 1 : 0, tree.SaveAs(path.c_str(), 0)) << elements;
        if (elements == 5460) {
            CINIFile again;
            ASSERT_EQ(1, again.Load(path.c_str()));
            CINIValue read;
            ASSERT_EQ(1, again.ValueGet("xy", &read));
            EXPECT_EQ(5460, read.iCount);
        }
        capture.Take();
    }

    // A section whose line would be too long: a name of 16383 characters.
    CINIFile named;
    named.Create();
    // The name alone fills the limit, so the tree accepts it but the brackets and the value count
    // push the header line over.
    std::string name(16383, 'n');
    ASSERT_EQ(1, named.SectionAdd(name.c_str()));
    EXPECT_EQ(0, named.SaveAs(path.c_str(), 0));
    EXPECT_EQ(L"\nFailure : INISourceSaveData() > The line of section [" + std::wstring(name.begin(), name.end()) +
                  L"] would be longer than 16383 characters!\nFailure : CINIFile::SaveAs() > INISourceSaveData() failed!",
              capture.Take());
}

} // namespace
