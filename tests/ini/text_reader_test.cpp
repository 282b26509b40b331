// text_reader_test.cpp -- the text INI reader: line ends, sections, comments, syntax, every value
// notation with its element rules, and the numbered error messages.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ini_test::DescribeTree;
using ini_test::LineError;
using ini_test::LoadText;
using ini_test::StderrCapture;
using ini_test::Summary;

// Feeds small INI texts to the reader and checks what it stored and what it printed. The three
// table-driven tests share one loop: a fresh CINIFile loads the case's bytes, DescribeTree turns
// the resulting tree into one string, and capture.Take() yields the stderr text of that load
// alone. Tree and messages are both compared because a rejected line does not fail the load, so
// the return value of 1 says nothing about errors. The remaining tests build their own text and
// ask the loaded tree directly about current positions, lookups and later additions.
struct LineCase {
    const char* line;           // the second line of a file whose first is "[S]"
    // Written as "[section]" and then "name:type/format:elements|" for each stored value.
    // "Mask:1/2:255,-31|" is type 1 (integer) in notation 2 (hexadecimal) with two elements. A
    // bare "[S]" means that the line stored nothing.
    const char* tree;           // what the tree holds afterwards
    // Only the reason text, without the line number; the loop wraps it in LineError(2, ...). Empty
    // means the line must load without a message, which includes lines that store nothing, such as
    // an empty string.
    std::wstring reason;        // the error of line 2, if any
};

// One bad element rejects the whole value: "Mask = $ff, 1f" leaves "[S]" and not a Mask holding
// 255. The first element sets the notation and the later ones must follow it, which is why "1f"
// without its "$" is an error there.
TEST(TextReader, AssignmentLines)
{
    // Integers are kept as signed 32-bit numbers, so $ffffffff and thirty-two binary ones both
    // read as -1, while a minus sign follows the "$", as in $-1f for -31. A leading 0 means octal:
    // 010 is 8, and 08 is refused. Booleans are stored inverted, true as 0 and false as 1, so
    // "false, true" appears as "1,0". Reals show the nearest float in nine digits, hence
    // 1234.56775 for 1234.5678. The misspellings in the messages are part of the expected text and
    // must match the reader's exactly.
    const LineCase cases[] = {
        {"Count = 1, 2, 3", "[S]Count:1/1:1,2,3|", L""},
        {"Mask = $ff, $-1f", "[S]Mask:1/2:255,-31|", L""},
        {"Mask = $FF, $ffffffff, $-80000000", "[S]Mask:1/2:255,-1,-2147483648|", L""},
        {"Bits = %101, %0", "[S]Bits:1/3:5,0|", L""},
        {"Bits = %11111111111111111111111111111111", "[S]Bits:1/3:-1|", L""},
        {"Octal = 010", "[S]Octal:1/1:8|", L""},
        {"Neg = -5", "[S]Neg:1/1:-5|", L""},
        {"Limits = 2147483647, -214748364, 0777777777", "[S]Limits:1/1:2147483647,-214748364,134217727|", L""},
        {"Ratio = 1.5, 2", "[S]Ratio:3/6:1.5,2|", L""},
        {"Reals = .5, -.25, 5., 1234.5678", "[S]Reals:3/6:0.5,-0.25,5,1234.56775|", L""},
        // The longest reals the writer writes ("%3.9f" of the largest floats), and the halfway
        // point past the largest float, which rounds to infinity.
        {"Reals = -1000.000000000, 10000.000000000", "[S]Reals:3/6:-1000,10000|", L""},
        {"Real = 340282346638528859811704183484516925440.000000000", "[S]Real:3/6:3.40282347e+38|", L""},
        {"Real = -340282346638528859811704183484516925440.000000000", "[S]Real:3/6:-3.40282347e+38|", L""},
        {"Real = 340282350000000000000000000000000000000.0", "[S]Real:3/6:3.40282347e+38|", L""},
        {"Real = 0.00000000000000000000000000000000000000000000140", "[S]Real:3/6:1.40129846e-45|", L""},
        {"Letters = 'a', 'b'", "[S]Letters:2/4:ab|", L""},
        {"Letters = ';'", "[S]Letters:2/4:;|", L""},
        {"Empty = ''", "[S]", L""},
        {"Empty = \"\"", "[S]", L""},
        {"Text = \"a;b, c\"", "[S]Text:5/5:a;b, c|", L""},
        {"Text = \"x\" ; note", "[S]Text:5/5:x|", L""},
        {"Text = \"a;b\" ; note", "[S]Text:5/5:a;b|", L""},
        {"x = 5 ; a ; b", "[S]x:1/1:5|", L""},
        {"a;b = 5 ; c ; d", "[S]a;b:1/1:5|", L""},
        {"x = 5 ; \"a\" ; b", "[S]", L"Unexpected decimal symbol <0x20><' '>!"},
        {"Text = \"say \"hi\"\"", "[S]Text:5/5:say \"hi\"|", L""},
        {"x = 5 ; comment", "[S]x:1/1:5|", L""},
        {"my.key = 1", "[S]my.key:1/1:1|", L""},
        {"  Spaced\t=\t7  ", "[S]Spaced:1/1:7|", L""},
        {"Flag = true", "[S]Flag:4/7:0|", L""},
        {"Flags = false, true ; note", "[S]Flags:4/7:1,0|", L""},
        {"Flags = true,false", "[S]Flags:4/7:0,1|", L""},
        {"Flags = true, 1", "[S]", L"Invalid or incomplete boolean value!"},
        {"Flags = false,", "[S]", L"Invalid or incomplete boolean value!"},
        {"Flags = true x", "[S]", L"Invalid or incomplete boolean value!"},
        {"Flag = truex", "[S]", L"Errornous, incomplete or incompatible value!"},
        {"Flag = TRUE", "[S]", L"Errornous, incomplete or incompatible value!"},
        {"Word = x", "[S]", L"Errornous, incomplete or incompatible value!"},
        {"= 5", "[S]", L"Unexpected symbol <0x3d><'='>."},
        {"a=", "[S]", L"Syntax error."},
        {"no equals", "[S]", L"Syntax error."},
        {"abc =", "[S]", L"No value given!"},
        {"v = ;", "[S]", L"Errornous or incomplete value!"},
        {"D = 5 ; say \"hi\"", "[S]", L"Unexpected decimal symbol <0x20><' '>!"},
        {"Mask = $ff, 1f", "[S]", L"Errornous, invalid or incomplete hexadecimal symbol <0x31><'1'>!"},
        {"Mask = $", "[S]", L"Value incomplete!"},
        {"Mask = $ ;c", "[S]", L"Invalid or incomplete hexadecimal value!"},
        {"Mask = $fg", "[S]", L"Unexpected hexadecimal symbol <0x67><'g'>!"},
        {"Mask = $100000000", "[S]", L"Hexadecimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Mask = $1000000000", "[S]", L"Hexadecimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Mask = $-", "[S]", L"Invalid or incomplete hexadecimal value!"},
        {"Mask = $1-2", "[S]", L"Invalid or incomplete hexadecimal value!"},
        {"Bits = %102", "[S]", L"Errornous symbol <0x32><'2'> in binary value!"},
        {"Bits = %", "[S]", L"Value incomplete!"},
        {"Bits = %1, 1", "[S]", L"Errornous, invalid or incomplete binary symbol <0x31><'1'>!"},
        {"Bits = %1, %", "[S]", L"Invalid or incomplete binary value!"},
        {"Bits = %1%0", "[S]", L"Unexpected binary symbol <0x25><'%'>!"},
        {"Bits = %111111111111111111111111111111111", "[S]", L"Binary number too large!  Legal limit -- 32bits / 2^32."},
        {"Dec = 08", "[S]", L"Invalid or incomplete decimal value!"},
        {"Dec = 1-2", "[S]", L"Invalid or incomplete decimal value!"},
        {"Dec = -", "[S]", L"Invalid or incomplete decimal value!"},
        {"Dec = --5", "[S]", L"Invalid or incomplete decimal value!"},
        {"Dec = 1,,2", "[S]", L"Invalid or incomplete decimal value!"},
        {"Dec = 1,", "[S]", L"Invalid or incomplete decimal value!"},
        {"Dec = 1, ,2", "[S]", L"Unexpected decimal symbol <0x20><' '>!"},
        {"Dec = 1x", "[S]", L"Unexpected decimal symbol <0x78><'x'>!"},
        {"Dec = 2147483648", "[S]", L"Decimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Dec = 9999999999", "[S]", L"Decimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Dec = -2147483648, -1000000000", "[S]Dec:1/1:-2147483648,-1000000000|", L""},
        {"Dec = -2147483649", "[S]", L"Decimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Dec = 12345678901", "[S]", L"Decimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Dec = -12345678901", "[S]", L"Decimal number too large!  Legal limit -- 32bits / 2^32."},
        {"Real = 12345.123456789", "[S]Real:3/6:12345.123|", L""},
        {"Real = 3402823466385288598117041834845169254400.00000000", "[S]",
         L"Real number too large!  Legal limit -- 32bits / 2^32."},
        {"Real = 340282356779733661637539395458142568448.0", "[S]",
         L"Real number too large!  Legal limit -- 32bits / 2^32."},
        {"Real = .", "[S]", L"Invalid or incomplete real value!"},
        {"Real = 1.2.3", "[S]", L"Invalid or incomplete real value!"},
        {"Real = 1.5, -", "[S]", L"Invalid or incomplete real value!"},
        {"Real = 1.5, 1-2", "[S]", L"Invalid or incomplete real value!"},
        {"Real = 1.5, 2e3", "[S]", L"Unexpected real symbol <0x65><'e'>!"},
        {"Char = '", "[S]", L"Errornous or incomplete character value!"},
        {"Char = 'ab'", "[S]", L"Errornous or incomplete character!"},
        {"Char = 'ab", "[S]", L"Errornous character open/close pair <'''><'b'>!"},
        // An empty element shows its terminating zero as its symbol, written as "\0".
        {"x=$f,", "[S]", L"Errornous, invalid or incomplete hexadecimal symbol <0x0><'\\0'>!"},
        {"x=%1,", "[S]", L"Errornous, invalid or incomplete binary symbol <0x0><'\\0'>!"},
        {"x='',", "[S]", L"Errornous character open/close pair <'''><'\\0'>!"},
        {"Text = \"abc", "[S]", L"Errornous or incomplete string value!"},
        {"Text = \"", "[S]", L"Errornous or incomplete string value!"},
    };
    // Lives across the whole table; each Take() must hand over one case's output and leave nothing
    // behind, or the next comparison would see old messages.
    StderrCapture capture;
    for (const LineCase& c : cases) {
        CINIFile file;
        ASSERT_EQ(1, LoadText(file, std::string("[S]\n") + c.line + "\n")) << c.line;
        EXPECT_EQ(c.tree, DescribeTree(file)) << c.line;
        // A rejected line gives one numbered message and then a summary counting one error. For
        // "a=" that is LineError(2, L"Syntax error.") followed by Summary(1); an accepted line
        // gives Summary(0) alone.
        std::wstring expected = c.reason.empty() ? Summary(0) : LineError(2, c.reason) + Summary(1);
        EXPECT_EQ(expected, capture.Take()) << c.line;
    }
}

// The "x = 1" after the tested line shows which section is current: it lands in the new section if
// the line was accepted, and in [Before] if it was refused or was a comment.
struct SectionCase {
    const char* line;           // between "[Before]" and "x = 1"
    const char* tree;
    // Already complete text, unlike the reason in LineCase, because a refused section can also
    // print failures that carry no line number.
    std::wstring messages;      // before the summary
    // The count given in the summary, which is not the number of messages: "[];x" prints three of
    // them but counts as one error.
    int errors;
};

// The last bracket closes the name, so "[ab]cd]" names the section "ab]cd". A semicolon inside the
// brackets makes the name incomplete, as in "[a;b]". "[before]" opens no second section, because
// names match without regard to case, and the spelling stored first is kept.
TEST(TextReader, SectionLines)
{
    const SectionCase cases[] = {
        {"[General]", "[Before][General]x:1/1:1|", L"", 0},
        {"  [Sec] ; comment", "[Before][Sec]x:1/1:1|", L"", 0},
        {"[ab]cd]", "[Before][ab]cd]x:1/1:1|", L"", 0},
        {"[a_b-c&d!e(f)g{h}i+j.k]", "[Before][a_b-c&d!e(f)g{h}i+j.k]x:1/1:1|", L"", 0},
        {"[before]", "[Before]x:1/1:1|", L"", 0},
        {"[My Section]", "[Before]x:1/1:1|", LineError(2, L"Bad symbol encountered in section name <0x20><' '>!"), 1},
        {"[]", "[Before]x:1/1:1|", LineError(2, L"Errornous or incomplete section name!"), 1},
        {"[;;x]", "[Before]x:1/1:1|", LineError(2, L"Errornous or incomplete section name!"), 1},
        {"[a;b]", "[Before]x:1/1:1|", LineError(2, L"Errornous or incomplete section name!"), 1},
        {"[Sec ; c]", "[Before]x:1/1:1|", LineError(2, L"Errornous or incomplete section name!"), 1},
        {"[];x",
         "[Before]x:1/1:1|",
         L"\nFailure : CINIFile::SectionAdd() > Invalid name passed to function!"
         L"\nFailure : INISourceCheckIsSection() > CINIFile::SectionAdd() failed on section name []!" +
             LineError(2, L"Could not add section [] to INI tree, section may already exist?."),
         1},
        {"; [Comment]", "[Before]x:1/1:1|", L"", 0},
    };
    StderrCapture capture;
    for (const SectionCase& c : cases) {
        CINIFile file;
        ASSERT_EQ(1, LoadText(file, std::string("[Before]\n") + c.line + "\nx = 1\n")) << c.line;
        EXPECT_EQ(c.tree, DescribeTree(file)) << c.line;
        EXPECT_EQ(c.messages + Summary(c.errors), capture.Take()) << c.line;
    }
}

struct FileCase {
    const char* label;
    // A std::string and not a char pointer, because a file may contain a zero byte. That row
    // passes its length, 21, explicitly; without it the string would end after "x = 1", at 9
    // bytes.
    std::string bytes;
    const char* tree;
    // Includes the summary because some failures are not counted in it: a value before any section
    // prints two failures and still ends with Summary(0).
    std::wstring messages;      // the whole output, summary included
};

// Covers what depends on the file as a whole: line ends, line numbers, merging and the length
// limit. Blank and comment lines count towards the numbering, so the bad lines of the last-but-one
// row are 2, 5 and 7.
TEST(TextReader, WholeFiles)
{
    // "v = " takes 4 characters, so this makes a line of exactly 16383, the longest the reader
    // accepts. The line gets as far as the number parser, which then refuses the value for its
    // size.
    std::string longest(16383 - 4, '1');
    // One character more, a line of 16384. This ends the reading instead of counting as a bad
    // line: values stored earlier stay, "y = 2" after it is never reached, and the load still
    // answers 1.
    std::string tooLong(16384 - 4, '1');
    const FileCase cases[] = {
        {"empty file", "", "", Summary(0)},
        {"last line without a line end", "[S]\nx = 1\ny = 2", "[S]x:1/1:1|y:1/1:2|", Summary(0)},
        {"CR LF is one line end", "[S]\r\n\r\nbad\r\nx = 1\r\n", "[S]x:1/1:1|", LineError(3, L"Syntax error.") + Summary(1)},
        {"lone CR and lone LF", "[S]\rbad\n\n\rx = 1", "[S]x:1/1:1|", LineError(2, L"Syntax error.") + Summary(1)},
        {"LF CR is two line ends", "[S]\n\rbad", "[S]", LineError(3, L"Syntax error.") + Summary(1)},
        {"0xFF is a character", "[S]\nt = \"a\xFF" "b\"\n", "[S]t:5/5:a\xFF" "b|", Summary(0)},
        {"byte-order mark", "\xEF\xBB\xBF[S]\nx = 1\n", "[S]x:1/1:1|", Summary(0)},
        {"only a byte-order mark", "\xEF\xBB\xBF", "", Summary(0)},
        {"zero byte cuts its line", std::string("[S]\nx = 1\0junk\ny = 2\n", 21), "[S]x:1/1:1|y:1/1:2|", Summary(0)},
        {"sections merge", "[A]\nx = 1\n[B]\ny = 2\n[a]\nz = 3\n", "[A]x:1/1:1|z:1/1:3|[B]y:1/1:2|", Summary(0)},
        {"later value wins at the end", "[S]\nk = 1\nm = 2\nK = 3\n", "[S]m:1/1:2|K:1/1:3|", Summary(0)},
        {"value before any section", "x = 1\n[S]\n", "[S]",
         L"\nFailure : CINIFile::ValueAdd() > No section exist in this INI file!"
         L"\nFailure : INISourceStoreDecimalValues() > CINIFile::ValueAdd() failed!" + Summary(0)},
        {"longest line", "[S]\nv = " + longest + "\n", "[S]", LineError(2, L"Decimal number too large!  Legal limit -- 32bits / 2^32.") + Summary(1)},
        {"over-long line ends the load", "[S]\nx = 1\nv = " + tooLong + "\ny = 2\n", "[S]x:1/1:1|",
         L"\nFailure : INIStringReadLine > File line is larger than the arguement string length, failed!" + Summary(0)},
        {"over-long last line", "[S]\nv = " + tooLong, "[S]",
         L"\nFailure : INIStringReadLine > File line is larger than the arguement string length, failed!" + Summary(0)},
        {"errors counted and numbered", "[S]\nbad\n; fine\n\nworse\n   \n= 1\n", "[S]",
         LineError(2, L"Syntax error.") + LineError(5, L"Syntax error.") + LineError(7, L"Unexpected symbol <0x3d><'='>.") + Summary(3)},
        {"high bytes show their signed code", "[S]\nb = %1\x80\n", "[S]",
         LineError(2, L"Errornous symbol <0xffffff80><'\x80'> in binary value!") + Summary(1)},
    };
    StderrCapture capture;
    for (const FileCase& c : cases) {
        CINIFile file;
        ASSERT_EQ(1, LoadText(file, c.bytes)) << c.label;
        EXPECT_EQ(c.tree, DescribeTree(file)) << c.label;
        EXPECT_EQ(c.messages, capture.Take()) << c.label;
    }
}

// Loading moves the current positions, and callers that walk the tree straight after a load start
// from where it leaves them.
TEST(TextReader, LoadLeavesTheFirstSectionCurrentAndEachLastValueCurrent)
{
    CINIFile file;
    ASSERT_EQ(1, LoadText(file, "[A]\na = 1\nb = 2\n[B]\nc = 3\n"));
    CString name;
    file.SectionGetName(&name);
    EXPECT_STREQ(L"A", name);
    CINIValue value;
    // Stepping back from the current value must reach "a", which shows that the load left "b", the
    // last value of [A], as the current one.
    EXPECT_EQ(1, file.ValueGetPrev(&value));
    EXPECT_STREQ("a", value.caName);
}

// No time is measured, so a reader that rescans the value at each semicolon would show only as a
// slow run. The line has 7 + 16000 = 16007 characters and stays below the limit of 16383; a longer
// one would be refused before any comment is cut.
TEST(TextReader, LongLinesWithManyCommentMarksStayLinear)
{
    // 16,000 semicolons: each cut looks at the value once.
    std::string line = "v = \"x\"" + std::string(16000, ';');
    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, LoadText(file, "[S]\n" + line + "\n"));
    EXPECT_EQ("[S]v:5/5:x|", DescribeTree(file));
}

// Sections of very different sizes in a row, one visited twice: every name is found again
// after the load, the later of two equal names holds, and the sections take more values.
TEST(TextReader, SectionsOfMixedSizesFindEveryValue)
{
    // Hides the SectionCase of the section-line test within this function; the two have nothing in
    // common.
    struct SectionCase {
        const char* name;
        // The number of values, named v0 upwards, each holding its own index, so that a lookup
        // ending at the wrong value shows in the number.
        int values;
    };
    const SectionCase sections[] = {{"Big", 300}, {"Tiny", 3}, {"Middle", 40}, {"Nine", 9}, {"Huge", 700}, {"Two", 2}};
    std::string text;
    for (const SectionCase& c : sections) {
        text += std::string("[") + c.name + "]\n";
        for (int i = 0; i < c.values; ++i)
            text += "v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    }
    // Back in the first section: ten names again, with new numbers, and ten new names.
    text += "[Big]\n";
    // Writes V0, V7 up to V63 in upper case, which must replace v0, v7 up to v63, and adds w0 to
    // w9.
    for (int i = 0; i < 10; ++i)
        text += "V" + std::to_string(i * 7) + " = -1\nw" + std::to_string(i) + " = 5\n";

    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, LoadText(file, text));
    for (const SectionCase& c : sections) {
        ASSERT_EQ(1, file.SectionGoto(c.name)) << c.name;
        bool revisited = std::string(c.name) == "Big";
        // Big must hold 310: its 300 values plus the ten new names. Replacements that were
        // appended without removing the old value would give 320.
        EXPECT_EQ(c.values + (revisited ? 10 : 0), file.SectionGetCount()) << c.name;
        CINIValue value;
        for (int i = 0; i < c.values; ++i) {
            ASSERT_EQ(1, file.ValueGet(("v" + std::to_string(i)).c_str(), &value)) << c.name << " v" << i;
            // Matches the names rewritten above: multiples of 7 below 70. v63 now holds -1, while
            // v70 keeps 70.
            bool replaced = revisited && i % 7 == 0 && i < 70;
            EXPECT_EQ(replaced ? -1 : i, *static_cast<int*>(value.pData)) << c.name << " v" << i;
        }
        // In a section other than Big, w0 must not be found, as the new names belong to Big alone.
        // For Big the second operand is false, so the result is 0 whatever the lookup answers.
        EXPECT_EQ(0, file.ValueExists("w0") && !revisited) << c.name;
        int extra = 1;
        CINIValue added("Added", 1, 1, 1, &extra);
        // The addition happens before the following sections are checked, so one that disturbed a
        // neighbouring section's values would fail in a later round.
        EXPECT_EQ(1, file.ValueAdd(&added)) << c.name;
        // ValueAdd refuses a name the section already has, whereas a repeated name in a loaded
        // text replaces the earlier value.
        EXPECT_EQ(0, file.ValueAdd(&added)) << c.name;
        EXPECT_EQ(1, file.ValueExists("added")) << c.name;
    }
}

} // namespace
