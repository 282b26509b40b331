// table_test.cpp -- the string-table format: entry lines, escapes, trimming, line ends, limits.
#include "language_probe.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;
using testing_support::WriteUtf16;

// Checks the string-table format from the bottom up: ParseString on one line, ReadString on a
// buffer of lines, then LoadLangFinal on a whole file or an embedded table. ParseString reduces an
// accepted line in place to its text and hands out the id. ReadString cuts out the next line and
// moves a position that the caller keeps. The loader stores the texts in an array indexed by id,
// with empty strings in the gaps, and answers zero when it found no entry.
struct ParseCase {
    const wchar_t* line;
    int accepted;
    int id;                 // checked when accepted
    const wchar_t* text;    // checked when accepted
};

TEST(StringTable, ParsesEntryLines)
{
    // The id is made of digits alone, up to 99999, and ends at the first equals sign. Escapes are
    // expanded before trimming, so "\\tlost tab" becomes a tab that is then trimmed away. A value
    // of blanks is accepted and becomes empty, while "231=" with nothing after the sign is
    // rejected.
    const ParseCase cases[] = {
        {L"1=OK", 1, 1, L"OK"},
        {L"2=&Cancel", 1, 2, L"&Cancel"},
        {L"69=Selected: %d files", 1, 69, L"Selected: %d files"},
        {L"5=a = b=c", 1, 5, L"a = b=c"},
        {L"99999=last", 1, 99999, L"last"},
        {L"=zero", 1, 0, L"zero"},
        {L"007=seven", 1, 7, L"seven"},
        {L"7=   ", 1, 7, L""},
        {L"8=  padded\t ", 1, 8, L"padded"},
        {L"9=a\\nb", 1, 9, L"a\nb"},
        {L"10=col\\tcol", 1, 10, L"col\tcol"},
        {L"11=\\tlost tab", 1, 11, L"lost tab"},
        {L"7478=%s %.2f inches/%.fmm\\n", 1, 7478, L"%s %.2f inches/%.fmm"},
        {L"12=back\\slash \\r", 1, 12, L"back\\slash \\r"},
        {L"100000=too big", 0, 0, nullptr},
        {L"99999999999999999999=huge", 0, 0, nullptr},
        {L" 5=blank before", 0, 0, nullptr},
        {L"5 =blank after", 0, 0, nullptr},
        {L"a5=letter", 0, 0, nullptr},
        {L"+5=sign", 0, 0, nullptr},
        {L"-5=sign", 0, 0, nullptr},
        {L"231=", 0, 0, nullptr},
        {L"no equals sign", 0, 0, nullptr},
        {L"[english]", 0, 0, nullptr},
        {L"---(Common)---", 0, 0, nullptr},
    };
    LanguageProbe probe;
    for (const auto& c : cases) {
        CString line(c.line);
        // No line can yield -1, so an accepted line that failed to set the id would show.
        int id = -1;
        EXPECT_EQ(c.accepted, probe.ParseString(line, id)) << c.line;
        if (c.accepted) {
            EXPECT_EQ(c.id, id) << c.line;
            EXPECT_STREQ(c.text, line) << c.line;
        } else {
            EXPECT_STREQ(c.line, line) << "a rejected line is left as it was";
        }
    }
}

TEST(StringTable, ReadsLinesBetweenAnyRunOfLineEnds)
{
    const wchar_t text[] = L"\r\n\r\nfirst\r\nsecond\n\0third";
    CArray<wchar_t, wchar_t> buffer;
    // Copied element by element over the whole array, because the null in the middle is itself a
    // line end and would stop a string function.
    for (wchar_t ch : text)
        buffer.Add(ch);
    buffer.SetSize(buffer.GetSize() - 1);   // without the literal's own terminator
    LanguageProbe probe;
    int position = 0;
    CString line;
    ASSERT_EQ(1, probe.ReadString(buffer, position, line));
    EXPECT_STREQ(L"first", line);
    EXPECT_EQ(L'\r', buffer[position]);
    // The position rests on the character that ended the line, and the caller steps over it. The
    // '\n' that remains of the pair is skipped with the leading line ends of the next read.
    ++position;
    ASSERT_EQ(1, probe.ReadString(buffer, position, line));
    EXPECT_STREQ(L"second", line);
    ++position;
    ASSERT_EQ(1, probe.ReadString(buffer, position, line));
    EXPECT_STREQ(L"third", line);
    // The last line has no line end, so the position stops at the buffer's size; another read then
    // answers 0 and empties the line.
    EXPECT_EQ(buffer.GetSize(), position);
    EXPECT_EQ(0, probe.ReadString(buffer, position, line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(StringTable, LoadsTheSameWithEveryLineEnd)
{
    TempDir dir;
    const wchar_t* separators[] = {L"\r\n", L"\n", L"\r", L"\0", L"\r\n\r\n\n"};
    for (const wchar_t* separator : separators) {
        // As a C string the L"\0" separator looks empty, so it is rebuilt here as a string of one
        // null character.
        std::wstring sep = *separator ? separator : std::wstring(1, L'\0');
        std::wstring text = L"[english]" + sep + L"---(Common)---" + sep + L"1=OK" + sep + L"3=three" + sep +
                            L"2=&Cancel" + sep + L"3=later wins" + sep + L"x=ignored";
        WriteUtf16(dir / L"table.txt", text);
        LanguageProbe probe;
        CStringArray table;
        ASSERT_NE(0, probe.LoadLangFinal((dir / L"table.txt").c_str(), table));
        // The highest id is 3, which makes four slots, and slot 0 stays empty. The headings and
        // "x=ignored" leave no trace, and the second line for id 3 replaces the first.
        ASSERT_EQ(4, table.GetSize());
        EXPECT_TRUE(table[0].IsEmpty());
        EXPECT_STREQ(L"OK", table[1]);
        EXPECT_STREQ(L"&Cancel", table[2]);
        EXPECT_STREQ(L"later wins", table[3]);
    }
}

TEST(StringTable, FileLoaderRefusesMissingAndTinyFilesAndEmptiesTheTable)
{
    TempDir dir;
    LanguageProbe probe;
    CStringArray table;
    table.Add(L"old");
    EXPECT_EQ(0, probe.LoadLangFinal((dir / L"missing.txt").c_str(), table));
    EXPECT_TRUE(table.IsEmpty());
    WriteBytes(dir / L"tiny.txt", "\xFF\xFE");
    // Added again because the failed load before it emptied the table; otherwise the next check
    // would prove nothing.
    table.Add(L"old");
    EXPECT_EQ(0, probe.LoadLangFinal((dir / L"tiny.txt").c_str(), table));
    EXPECT_TRUE(table.IsEmpty());
    WriteUtf16(dir / L"noentries.txt", L"[english]\r\n---\r\n");
    EXPECT_EQ(0, probe.LoadLangFinal((dir / L"noentries.txt").c_str(), table));
}

TEST(StringTable, ResourceLoaderAnswersZeroForAMissingTable)
{
    LanguageProbe probe;
    CStringArray table;
    table.Add(L"old");
    // The unsigned suffix selects the loader for embedded tables rather than the one that takes a
    // path.
    EXPECT_EQ(0, probe.LoadLangFinal(828u, table));
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_NE(0, probe.LoadLangFinal(833u, table));
    EXPECT_FALSE(table.IsEmpty());
}

// The tables are named directly, so the stored language plays no part. Other tests rely on some of
// these ids, such as 4023 for "Deutsch".
TEST(StringTable, EmbeddedTablesHoldTheLibrarysOwnIds)
{
    LanguageProbe probe;
    CStringArray english, french, german;
    ASSERT_NE(0, probe.LoadLangFinal(829u, english));
    ASSERT_NE(0, probe.LoadLangFinal(830u, french));
    ASSERT_NE(0, probe.LoadLangFinal(831u, german));
    EXPECT_STREQ(L"OK", english[1]);
    EXPECT_STREQ(L"&Cancel", english[2]);
    EXPECT_STREQ(L"Deutsch", english[4023]);
    EXPECT_STREQ(L"Français", english[4024]);
    EXPECT_STREQ(L"Español", english[4025]);
    EXPECT_STREQ(L"Split Designs", english[4164]);
    EXPECT_STREQ(L"%s %.2f inches/%.fmm", english[7478]);
    EXPECT_STREQ(L"anglais", french[1031]);
    EXPECT_FALSE(french[4156].IsEmpty());
    EXPECT_STRNE(L"Borders", french[4156]);
    EXPECT_TRUE(german.GetSize() <= 4150 || german[4156].IsEmpty());
}

} // namespace
