// strings_tool_test.cpp -- loomkit-strings on small tables, one per finding: the exact findings
// with their line numbers and the exit status; missing ids, stats, JSON and unreadable tables.
#include "tool_runner.h"

#include "test_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;
using testing_support::WriteUtf16;
using tools_test::Lines;
using tools_test::RunTool;
using tools_test::ToolRun;
using tools_test::Utf8;

// Runs the string table tool on French tables against a fixed English one and reads the findings
// back from the printed text. Both tables have the same line order, so changing one line gives one
// finding at a known line number. The fixture writes the English table before each test; Check
// writes the French one, completes the command line and runs the tool, and FindingsOf reduces the
// output to line and kind. The last test names no files and covers the tables the tool finds by
// itself.
const wchar_t kTool[] = L"loomkit-strings.exe";

// The English table every case is compared with; the lines of a translation below are
// numbered alike (the header is line 1).
const wchar_t kEnglish[] =
    L"[english]\r\n"                    // 1
    L"---(Common)---\r\n"               // 2
    L"1=OK\r\n"                         // 3
    L"2=&Cancel\r\n"                    // 4
    L"3=Page %d of %d\r\n"              // 5
    L"4=Saving %s...\r\n"               // 6
    L"5=%.1f mm\r\n"                    // 7
    L"6=Line one\\nLine two\r\n"        // 8
    L"7=Zoom: %d%%\r\n"                 // 9
    L"8=%d designs in %s\r\n";          // 10

// A faultless French table; each case replaces or adds lines.
const wchar_t kFrench[] =
    L"[french]\r\n"
    L"---(Communs)---\r\n"
    L"1=OK\r\n"
    L"2=&Annuler\r\n"
    L"3=Page %d sur %d\r\n"
    L"4=Enregistrement de %s...\r\n"
    L"5=%.1f mm\r\n"
    L"6=Ligne un\\nLigne deux\r\n"
    L"7=Zoom : %d%%\r\n"
    L"8=%d motifs dans %s\r\n";

// The French table with the line of `id` replaced, or with a line added at the end (id 0).
std::wstring French(int id, const std::wstring& line)
{
    std::wstring table = kFrench;
    if (id == 0)
        return table + line + L"\r\n";
    std::wstring key = std::to_wstring(id) + L"=";
    // Searching for the line break together with the key finds the key at the start of a line
    // only, and the 2 steps over that break. The id must be in the table: a failed search gives
    // npos, which wraps to 1 after the addition and would cut the table in the wrong place.
    size_t start = table.find(L"\r\n" + key) + 2;
    size_t end = table.find(L"\r\n", start);
    // The rest begins with the old line's own break, so the lines below keep their numbers.
    return table.substr(0, start) + line + table.substr(end);
}

// Severity is left out; the exit status under --strict tells errors from warnings.
struct Finding {
    int line;
    std::string kind;
};

// "<label>:<line>: <severity>: <kind>: ..." lines of the output, as (line, kind).
std::vector<Finding> FindingsOf(const std::string& out, const std::string& label)
{
    std::vector<Finding> findings;
    for (const std::string& line : Lines(out)) {
        // The label is a path that may hold a colon after the drive letter, so the searches below
        // start behind it.
        if (line.compare(0, label.size() + 1, label + ":") != 0)
            continue;
        size_t digits = label.size() + 1;
        size_t colon = line.find(':', digits);
        // Lines about the whole table have a space after the label's colon, as in "<label>: 0
        // errors, 1 warning" or "<label>: missing id 3: ...". They are skipped because the text up
        // to the next colon must be digits alone.
        if (colon == std::string::npos || colon == digits || line.find_first_not_of("0123456789", digits) != colon)
            continue;
        // In "<label>:5: error: format-count: ..." colon + 2 is the start of "error". The next ":
        // " ends the severity, and the kind runs from there to the following colon, which gives
        // (5, "format-count").
        size_t kindStart = line.find(": ", colon + 2) + 2;
        findings.push_back({std::stoi(line.substr(digits, colon - digits)), line.substr(kindStart, line.find(':', kindStart) - kindStart)});
    }
    return findings;
}

class StringsTool : public testing::Test {
protected:
    // The folder is new for each test, so the English table has to be written each time.
    void SetUp() override { WriteUtf16(m_dir / L"english.txt", kEnglish); }

    // Overwrites the French table and then builds "check <options> --english <english> <table>".
    // The options are taken by value, so the insertions do not reach the caller's list.
    ToolRun Check(const std::wstring& table, std::vector<std::wstring> options = {})
    {
        WriteUtf16(TablePath(), table);
        options.insert(options.begin(), L"check");
        options.push_back(L"--english");
        options.push_back(m_dir / L"english.txt");
        options.push_back(TablePath());
        return RunTool(kTool, options);
    }
    std::wstring TablePath() const { return m_dir / L"french.txt"; }
    // The tool prints the table's path as it was passed, here converted to UTF-8 for comparing
    // with the output.
    std::string Label() const { return Utf8(TablePath()); }

    TempDir m_dir;
};

// Each case has to cause exactly one finding, so a table must not break a second rule by accident.
struct FindingCase {
    const char* label;
    std::wstring table;
    int line;               // of the one finding expected
    const char* kind;
    const char* message;    // a part of its line
    int strictStatus;       // with --strict: 2 for an error, 1 for a warning
};

TEST_F(StringsTool, ReportsEachFindingWithItsLineNumber)
{
    // Format-count compares the number of "%" characters and line breaks. "Zoom : %%%d" has three
    // "%" like the English "%d%%", so it passes that check and is caught by the order of its
    // placeholders. A different argument type is an error, while %x for %d takes the same argument
    // and is a warning. Id 9 has no English text either, yet blanks after "=" are expected to give
    // empty-text alone.
    const FindingCase cases[] = {
        {"one placeholder less", French(3, L"3=Page %d"), 5, "format-count",
         "the library shows English instead: 1 \"%\" and 0 line breaks, against 2 \"%\"s and 0 line breaks (English, line 5)", 2},
        {"line break lost in translation", French(6, L"6=Ligne un Ligne deux"), 8, "format-count",
         "0 line breaks, against 0 \"%\"s and 1 line break", 2},
        {"%s for %d", French(3, L"3=Page %s sur %d"), 5, "placeholder-type",
         "the arguments differ: placeholders %s, %d, English %d, %d (English, line 5)", 2},
        {"%ld for %d", French(3, L"3=Page %ld sur %d"), 5, "placeholder-type", "placeholders %ld, %d", 2},
        {"%% moved before %d", French(7, L"7=Zoom : %%%d"), 9, "placeholder-type", "placeholders %%, %d, English %d, %%", 2},
        {"arguments swapped", French(8, L"8=Dans %s : %d motifs"), 10, "placeholder-type", "placeholders %s, %d, English %d, %s", 2},
        {"width from an argument", French(3, L"3=Page %*d sur %d"), 5, "placeholder-type", "placeholders %*d, %d", 2},
        {"other precision", French(5, L"5=%.2f mm"), 7, "placeholder-format", "the formats differ: placeholders %.2f, English %.1f", 1},
        {"other conversion of the same argument", French(3, L"3=Page %d sur %x"), 5, "placeholder-format", "%d, %x", 1},
        {"mnemonic lost", French(2, L"2=Annuler"), 4, "missing-mnemonic", "no mnemonic \"&\"; English has \"&Cancel\"", 1},
        {"mnemonic doubled", French(2, L"2=&Annu&ler"), 4, "doubled-mnemonic", "2 mnemonics", 1},
        {"&& is no mnemonic", French(2, L"2=Annuler && fermer"), 4, "missing-mnemonic", "no mnemonic", 1},
        {"duplicate id", French(0, L"1=D'accord"), 11, "duplicate-id", "id 1: also defined on line 3; this later line wins", 1},
        {"key with a blank", French(0, L"8 =Extra"), 11, "non-digit-key", "line ignored: its key \"8 \" holds a character", 1},
        {"key with a letter", French(0, L"x9=Extra"), 11, "non-digit-key", "\"x9\"", 1},
        {"nothing after =", French(0, L"9="), 11, "empty-text", "id 9: line ignored: nothing after \"=\"", 1},
        {"only blanks after =", French(0, L"9=   "), 11, "empty-text", "id 9: the text is only white space", 1},
        {"id above 99999", French(0, L"100000=Extra"), 11, "id-above-limit", "line ignored: id 100000 is above 99999", 1},
        {"escaped line break at the end", French(6, L"6=Ligne un\\nLigne deux\\n"), 8, "lost-escape",
         "the escaped line break at the end is lost", 1},
        {"escaped tab at the start", French(1, L"1= \\tOK"), 3, "lost-escape", "the escaped tab at the start is lost", 1},
        {"id without English", French(0, L"99=Extra"), 11, "no-english", "id 99: no English text: the library shows \"99 string\"", 1},
        {"line beginning with =", French(0, L"=Oubli"), 11, "empty-key", "its text is stored as id 0", 1},
    };
    for (const FindingCase& c : cases) {
        ToolRun run = Check(c.table, {L"--strict"});
        std::vector<Finding> findings = FindingsOf(run.out, Label());
        // An assertion that ends the test, since the lines below index the first finding.
        ASSERT_EQ(1u, findings.size()) << c.label << "\n" << run.out;
        EXPECT_EQ(c.line, findings[0].line) << c.label;
        EXPECT_EQ(c.kind, findings[0].kind) << c.label;
        // Searched in the whole output, not just in the finding's line; some cases give only a
        // fragment of the message.
        EXPECT_NE(std::string::npos, run.out.find(c.message)) << c.label << "\n" << run.out;
        EXPECT_EQ(c.strictStatus, run.status) << c.label;
        EXPECT_EQ("", run.err) << c.label;
    }
}

TEST_F(StringsTool, AFaultlessTableAndItsExitStatus)
{
    ToolRun clean = Check(kFrench, {L"--strict"});
    EXPECT_EQ(0, clean.status);
    EXPECT_TRUE(FindingsOf(clean.out, Label()).empty()) << clean.out;
    EXPECT_NE(std::string::npos, clean.out.find(Label() + ": 0 errors, 0 warnings\n")) << clean.out;
    EXPECT_NE(std::string::npos, clean.out.find("checked 1 table: 0 errors, 0 warnings\n")) << clean.out;

    // This table ends with status 1 under --strict in the cases above; without the option its
    // warning is still counted, but the status stays 0.
    ToolRun warned = Check(French(2, L"2=Annuler"));
    EXPECT_EQ(0, warned.status) << "warnings alone fail only with --strict";
    EXPECT_NE(std::string::npos, warned.out.find(Label() + ": 0 errors, 1 warning\n")) << warned.out;
}

TEST_F(StringsTool, CountsLinesAsAnEditorDoesWhateverTheLineEnds)
{
    // Empty lines count; LF, CR and CR LF each end one line.
    const std::pair<std::wstring, int> cases[] = {
        {L"[french]\r\n\r\n\r\n1=OK\r\n2=Annuler\r\n", 5},
        {L"[french]\n\n1=OK\n2=Annuler\n", 4},
        {L"[french]\r\r1=OK\r2=Annuler", 4},
        {L"[french]\r\n\n\r1=OK\r\n\r\n2=Annuler", 6},
    };
    for (const auto& c : cases) {
        ToolRun run = Check(c.first);
        std::vector<Finding> findings = FindingsOf(run.out, Label());
        // The ids missing from these short tables add no findings, so the marker is the only one.
        ASSERT_EQ(1u, findings.size()) << run.out;
        EXPECT_EQ(c.second, findings[0].line) << run.out;
        EXPECT_EQ("missing-mnemonic", findings[0].kind);
    }
}

TEST_F(StringsTool, CountsMissingIdsAndListsThemOnRequest)
{
    // English has 8 ids and this table has 2 of them, so 6 are missing.
    std::wstring table = L"[french]\r\n1=OK\r\n2=&Annuler\r\n";
    ToolRun counted = Check(table);
    EXPECT_EQ(0, counted.status) << "missing translations are routine: English is shown";
    EXPECT_NE(std::string::npos, counted.out.find(Label() + ": 6 ids of English without a text here (--list names them)\n"))
        << counted.out;

    ToolRun listed = Check(table, {L"--list"});
    EXPECT_NE(std::string::npos, listed.out.find(Label() + ": missing id 3: \"Page %d of %d\" (English, line 5)\n")) << listed.out;
    // The text is printed with its escape as in the table file, so each missing id takes one line.
    EXPECT_NE(std::string::npos, listed.out.find(Label() + ": missing id 6: \"Line one\\nLine two\" (English, line 8)\n"))
        << listed.out;
    EXPECT_NE(std::string::npos, listed.out.find(Label() + ": missing id 8:")) << listed.out;
}

// Coverage follows the texts shown, not those translated: 3 of 8 is 37.5 %, where 4 of 8 would be
// 50 %. The table has a format error, which would make check end with 2, but stats only reports
// and ends with 0.
TEST_F(StringsTool, StatsShowTheCoveragePerTable)
{
    WriteUtf16(TablePath(), L"[french]\r\n1=OK\r\n2=&Annuler\r\n3=Page %d\r\n4=Enregistrement de %s...\r\n");
    ToolRun run = RunTool(kTool, {L"stats", L"--english", m_dir / L"english.txt", TablePath()});
    EXPECT_EQ(0, run.status);
    std::vector<std::string> lines = Lines(run.out);
    // The table's figures are on the second line.
    ASSERT_EQ(2u, lines.size()) << run.out;
    // 8 English ids: 4 translated, 3 shown (id 3 loses a placeholder), 4 missing.
    EXPECT_NE(std::string::npos, lines[1].find("        4           4        3        4    37.5 %")) << run.out;
}

TEST_F(StringsTool, JsonCarriesTheSameFindings)
{
    // Status 2 comes without --strict, because errors fail in either mode. With --list the output
    // has a "missing" array, which is empty since the French table has every English id.
    ToolRun run = Check(French(3, L"3=Page %d"), {L"--json", L"--list"});
    EXPECT_EQ(2, run.status);
    const char* parts[] = {
        "{\"line\": 5, \"severity\": \"error\", \"kind\": \"format-count\", \"id\": 3, \"message\": \"the library shows English",
        "\"missing\": []", "\"errors\": 1, \"warnings\": 0}",
    };
    for (const char* part : parts)
        EXPECT_NE(std::string::npos, run.out.find(part)) << part << "\n" << run.out;
}

TEST_F(StringsTool, TablesTheLibraryCannotReadAreErrors)
{
    // Saved as UTF-8 by mistake: one error, not a finding per garbled line.
    WriteBytes(TablePath(), "[french]\r\n1=OK\r\n2=&Annuler\r\n");
    // The bytes are plain ASCII without a byte-order mark, which does not make a UTF-16 table.
    ToolRun utf8 = RunTool(kTool, {L"check", L"--english", m_dir / L"english.txt", TablePath()});
    EXPECT_EQ(2, utf8.status);
    std::vector<Finding> findings = FindingsOf(utf8.out, Label());
    ASSERT_EQ(1u, findings.size()) << utf8.out;
    EXPECT_EQ("not-utf16", findings[0].kind);

    // The language header and a heading line are no entries, so this table is readable but empty.
    ToolRun empty = Check(L"[french]\r\n---(Communs)---\r\n");
    EXPECT_EQ(2, empty.status);
    ASSERT_EQ(1u, FindingsOf(empty.out, Label()).size()) << empty.out;
    EXPECT_EQ("no-entries", FindingsOf(empty.out, Label())[0].kind);

    std::wstring missing = m_dir / L"nowhere.txt";
    // Without --english here, so the missing table is the only file named. Its error has no line
    // number and FindingsOf would skip it, hence the search in the raw output.
    ToolRun gone = RunTool(kTool, {L"check", missing});
    EXPECT_EQ(2, gone.status);
    EXPECT_NE(std::string::npos, gone.out.find(Utf8(missing) + ": error: no such file\n")) << gone.out;

    // Puts a faultless table back, so the lock is the only reason left for an error.
    WriteUtf16(TablePath(), kFrench);
    HANDLE locked = CreateFileW(TablePath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, locked);
    ToolRun held = RunTool(kTool, {L"check", TablePath()});
    // Closed before the checks; while it is open the file cannot be deleted and the temporary
    // folder would stay behind.
    CloseHandle(locked);
    EXPECT_EQ(2, held.status);
    EXPECT_NE(std::string::npos, held.out.find(Label() + ": error: locked by another program\n")) << held.out;
}

TEST_F(StringsTool, WrongCommandLinesAndHelp)
{
    ToolRun help = RunTool(kTool, {L"--help"});
    EXPECT_EQ(0, help.status);
    EXPECT_EQ(0u, help.out.find("usage: loomkit-strings check")) << help.out;
    // The help lists the kinds of findings with their severity.
    EXPECT_NE(std::string::npos, help.out.find("  placeholder-type    error")) << help.out;

    // The last two pair a known command with an option it does not take: --loud is unknown to
    // check, and --strict, which check accepts, is refused by stats.
    const std::vector<std::wstring> wrong[] = {{}, {L"verify"}, {L"check", L"--loud"}, {L"stats", L"--strict"}};
    for (const auto& args : wrong) {
        ToolRun run = RunTool(kTool, args);
        EXPECT_EQ(2, run.status);
        EXPECT_EQ("", run.out);
        EXPECT_EQ(0u, run.err.find("loomkit-strings: ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find("(loomkit-strings --help shows the usage)\n")) << run.err;
    }
}

// Needs no folder or files, so it does not use the fixture: without paths, stats takes the
// library's own tables.
TEST(StringsToolEmbedded, ChecksTheFiveTablesOfTheLibrary)
{
    ToolRun run = RunTool(kTool, {L"stats"});
    EXPECT_EQ(0, run.status);
    // The line feed in front and the blank behind tie each name to the start of a row.
    const char* tables[] = {"\nenglish ", "\nfrench ", "\ngerman ", "\nportuguese ", "\nspanish "};
    for (const char* table : tables)
        EXPECT_NE(std::string::npos, run.out.find(table)) << table << "\n" << run.out;
    size_t english = run.out.find("\nenglish ");
    // The text searched for has 10 characters before its line feed, so a match that ends the
    // English row starts 10 before that row's end. The search for the end begins at english + 1
    // because english is itself the position of a line feed.
    EXPECT_EQ(run.out.find("   100.0 %\n", english), run.out.find('\n', english + 1) - 10) << "English covers itself";
}

} // namespace
