// table_test.cpp -- the string-table format: entry lines, escapes, trimming, line ends, limits.
#include "language_probe.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;
using testing_support::WriteUtf16;

// What one line must give back. A rejected row's id and text are placeholders, since the loop then
// compares the line with its own input.
struct ParseCase {
    const wchar_t* line;
    int accepted;
    int id;                 // checked when accepted
    const wchar_t* text;    // checked when accepted
};

TEST(StringTable, ParsesEntryLines)
{
    // The expected texts come from replacing escapes first and trimming afterwards, so row 14, all
    // escaped white space, ends up empty and row 13 loses its newline but keeps one backslash. An
    // empty text is accepted when something follows the equals sign: "7=   " passes, "231=" does
    // not. A leading equals sign means id 0 unless the line, less its trailing blanks, also ends
    // in one: "=zero" passes, "=zero=" does not.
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
        {L"13=ends in \\\\n", 1, 13, L"ends in \\"},             // the escape after a kept backslash
        {L"14= \\t\\n \\n\\t", 1, 14, L""},                 // escaped white space only
        {L"15=\\n\\tmiddle\\t\\n", 1, 15, L"middle"},
        {L"16=tab\\\\tab", 1, 16, L"tab\\\tab"},
        {L"17=trailing\\", 1, 17, L"trailing\\"},
        {L"18=\x3000wide space\x3000", 1, 18, L"wide space"},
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
        {L"====( File menu 100-199 )====", 0, 0, nullptr},       // a divider is no entry of id 0
        {L"==", 0, 0, nullptr},
        {L"=( Framed )=  \t", 0, 0, nullptr},
        {L"=zero=", 0, 0, nullptr},
        {L"= zero", 1, 0, L"zero"},
    };
    LanguageProbe probe;
    for (const auto& c : cases) {
        CString line(c.line);
        // No row expects -1, so an accepted line whose id was never written fails the comparison
        // below.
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
    // The range covers the whole array, so the embedded NUL is copied where a plain string pointer
    // would stop at it.
    for (wchar_t ch : text)
        buffer.Add(ch);
    buffer.SetSize(buffer.GetSize() - 1);   // without the literal's own terminator
    LanguageProbe probe;
    int position = 0;
    CString line;
    // The four leading line ends are skipped, and position stays on the character that ended the
    // line: index 9, the CR after "first".
    ASSERT_EQ(1, probe.ReadString(buffer, position, line));
    EXPECT_STREQ(L"first", line);
    EXPECT_EQ(L'\r', buffer[position]);
    // Stepping over that one character is the caller's part; the LF at index 10 is then skipped by
    // the next call.
    ++position;
    ASSERT_EQ(1, probe.ReadString(buffer, position, line));
    EXPECT_STREQ(L"second", line);
    ++position;
    ASSERT_EQ(1, probe.ReadString(buffer, position, line));
    EXPECT_STREQ(L"third", line);
    // No line end follows "third", so the read stops at the buffer's size, 24.
    EXPECT_EQ(buffer.GetSize(), position);
    EXPECT_EQ(0, probe.ReadString(buffer, position, line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(StringTable, LoadsTheSameWithEveryLineEnd)
{
    TempDir dir;
    const wchar_t* separators[] = {L"\r\n", L"\n", L"\r", L"\0", L"\r\n\r\n\n"};
    for (const wchar_t* separator : separators) {
        // Through its pointer the NUL separator looks like an empty string, so it is rebuilt as a
        // string of one NUL character.
        std::wstring sep = *separator ? separator : std::wstring(1, L'\0');
        std::wstring text = L"[english]" + sep + L"---(Common)---" + sep + L"====( Buttons 1-99 )====" + sep +
                            L"1=OK" + sep + L"3=three" + sep +
                            L"2=&Cancel" + sep + L"3=later wins" + sep + L"x=ignored";
        WriteUtf16(dir / L"table.txt", text);
        LanguageProbe probe;
        CStringArray table;
        ASSERT_NE(0, probe.LoadLangFinal((dir / L"table.txt").c_str(), table));
        // The highest accepted id is 3, which makes slots 0 to 3. Slot 0 stays empty although the
        // Buttons divider begins with an equals sign.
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
    // An old string goes in before each of the first two loads, so an empty table afterwards shows
    // that the failing loader cleared it.
    table.Add(L"old");
    EXPECT_EQ(0, probe.LoadLangFinal((dir / L"missing.txt").c_str(), table));
    EXPECT_TRUE(table.IsEmpty());
    WriteBytes(dir / L"tiny.txt", "\xFF\xFE");
    table.Add(L"old");
    EXPECT_EQ(0, probe.LoadLangFinal((dir / L"tiny.txt").c_str(), table));
    EXPECT_TRUE(table.IsEmpty());
    // A readable file still gives 0 when none of its lines is an entry.
    WriteUtf16(dir / L"noentries.txt", L"[english]\r\n---\r\n");
    EXPECT_EQ(0, probe.LoadLangFinal((dir / L"noentries.txt").c_str(), table));
}

TEST(StringTable, ResourceLoaderAnswersZeroForAMissingTable)
{
    LanguageProbe probe;
    CStringArray table;
    table.Add(L"old");
    // The unsigned argument selects the overload that reads a resource; the same array is used
    // again for a table that exists.
    EXPECT_EQ(0, probe.LoadLangFinal(828u, table));
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_NE(0, probe.LoadLangFinal(833u, table));
    EXPECT_FALSE(table.IsEmpty());
}

TEST(StringTable, EmbeddedTablesHoldTheLibrarysOwnIds)
{
    LanguageProbe probe;
    CStringArray english, french, german;
    ASSERT_NE(0, probe.LoadLangFinal(829u, english));
    ASSERT_NE(0, probe.LoadLangFinal(830u, french));
    ASSERT_NE(0, probe.LoadLangFinal(831u, german));
    EXPECT_TRUE(english[0].IsEmpty()) << "the dividers are no text of id 0";
    EXPECT_TRUE(french[0].IsEmpty());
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

// The loader as it was written before it became one pass: every line copied out, its key and
// text cut with the string operations, the escapes replaced in two scans, then trimmed; divider
// lines (framed by "=") skipped. The tables the loader makes now must be identical to what this
// makes, entry for entry.
CStringArray ReferenceTable(const wchar_t* chars, int size)
{
    CStringArray table;
    auto endsLine = [](wchar_t ch) { return ch == L'\r' || ch == L'\n' || ch == L'\0'; };
    // Each pass takes one line: skip leading line ends, run to the next one, and let the loop's
    // increment step over it. Line ends at the very end leave an empty line, dropped because it
    // has no equals sign.
    for (int position = 0; position < size; ++position) {
        while (position < size && endsLine(chars[position]))
            ++position;
        int start = position;
        while (position < size && !endsLine(chars[position]))
            ++position;
        CString line(chars + start, position - start);
        int equals = line.Find(L'=');
        // Find gives -1 without an equals sign, so digits starts false. With the sign at index 0
        // the loop below does not run and the id stays 0.
        bool digits = equals >= 0;
        long id = 0;
        for (int k = 0; digits && k < equals; ++k) {
            digits = line[k] >= L'0' && line[k] <= L'9';
            // The cap prevents overflow on long keys: twenty nines reach 999999 after six digits,
            // are cut to 1000000 at the seventh and stay there.
            id = std::min(id * 10 + (line[k] - L'0'), 1000000L);     // far enough above the limit
        }
        CString trimmed = line;
        // TrimRight shortens the copy in place before its last character is read. The line itself
        // keeps its blanks, so "7=   " still has text after the sign in the next test.
        bool divider = equals == 0 && trimmed.TrimRight().GetLength() > 1 && trimmed[trimmed.GetLength() - 1] == L'=';
        if (!digits || id > 99999 || equals + 1 >= line.GetLength() || divider)
            continue;
        CString text = line.Mid(equals + 1);
        // Escapes are replaced before the trim so that escaped tabs and newlines at either end go
        // too.
        text.Replace(L"\\t", L"\t");
        text.Replace(L"\\n", L"\n");
        text.Trim();
        // A repeated id overwrites the earlier text, and growing leaves empty strings in the gaps,
        // so the size is the highest id plus one.
        table.SetAtGrow(id, text);
    }
    return table;
}

std::vector<wchar_t> EmbeddedTable(unsigned int id)
{
    // This finds the library only if it is already loaded, and adds no reference that would need
    // releasing.
    HMODULE library = GetModuleHandleW(L"loomkit64.dll");
    HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(id), L"LANG");
    DWORD size = SizeofResource(library, resource);
    const wchar_t* chars = static_cast<const wchar_t*>(LockResource(LoadResource(library, resource)));
    // The resource size is in bytes and a character takes two, hence the halving.
    return std::vector<wchar_t>(chars, chars + size / 2);
}

void ExpectSameTable(const CStringArray& expected, const CStringArray& actual, const std::string& label)
{
    // Sizes are compared first because the loop indexes both arrays. A failed ASSERT leaves only
    // this helper, so the caller goes on to its next table.
    ASSERT_EQ(expected.GetSize(), actual.GetSize()) << label;
    for (int id = 0; id < expected.GetSize(); ++id)
        ASSERT_STREQ(expected[id], actual[id]) << label << ", id " << id;
}

// Every shipped table, from the resource and from a file, into an empty table and over another
// language's table (whose strings the loader writes over), and a table of awkward lines.
TEST(StringTable, LoadersMakeTheTablesTheLineByLineReaderMade)
{
    TempDir dir;
    std::vector<std::pair<std::string, std::vector<wchar_t>>> sources;
    for (unsigned int id = 829; id <= 833; ++id)
        sources.emplace_back("table " + std::to_string(id), EmbeddedTable(id));
    std::wstring awkward = L"\xFEFF[x]\r\n=zero\r\n==( divider )== \r\n1= \\t\\n \r2=\\\\n\\\\t\n\n3=a\\tb\\nc\\\\\0"
                           L"4=\\ \\x \\\r5=\\nlead\\t\r\n3=again\r\n00009=nine\r\n100000=no\r\n6=\x2003x\x2003";
    sources.emplace_back("awkward lines", std::vector<wchar_t>(awkward.begin(), awkward.end()));
    LanguageProbe probe;
    // Kept through the whole loop below, so each load finds the strings of the one before, and a
    // shorter table must not keep a longer one's tail.
    CStringArray reused;
    probe.LoadLangFinal(830u, reused);
    for (const auto& [label, chars] : sources) {
        CStringArray expected = ReferenceTable(chars.data(), static_cast<int>(chars.size()));
        CStringArray fromFile;
        std::wstring path = dir / L"table.txt";
        WriteUtf16(path, std::wstring(chars.begin() + 1, chars.end()));     // the mark written again
        ASSERT_NE(0, probe.LoadLangFinal(path.c_str(), fromFile)) << label;
        ExpectSameTable(expected, fromFile, label + " from a file");
        ASSERT_NE(0, probe.LoadLangFinal(path.c_str(), reused)) << label;
        ExpectSameTable(expected, reused, label + " over the table before");
    }
    for (unsigned int id = 829; id <= 833; ++id) {
        CStringArray table;
        ASSERT_NE(0, probe.LoadLangFinal(id, table));
        std::vector<wchar_t> chars = EmbeddedTable(id);
        ExpectSameTable(ReferenceTable(chars.data(), static_cast<int>(chars.size())), table, "resource " + std::to_string(id));
    }
}

} // namespace
