// lookup_test.cpp -- GetStr's fallbacks and the format check, over hand-filled tables.
#include "language_probe.h"

#include <gtest/gtest.h>

namespace {

// Tests lookup without any file: Put places texts straight into a probe's English and current
// tables, and GetStr then chooses between them. SetAtGrow lengthens the array as needed, and the
// ids skipped over hold empty strings, which count as missing. A translation is used when the
// English entry exists and the format check accepts the pair.
void Put(CStringArray& table, int id, const wchar_t* text) { table.SetAtGrow(id, text); }

TEST(Lookup, FallsBackToEnglishAndToThePlaceholder)
{
    LanguageProbe probe;
    Put(probe.m_EnglishTable, 1, L"OK");
    Put(probe.m_EnglishTable, 2, L"&Cancel");
    Put(probe.m_EnglishTable, 110, L"Page %d of %d");
    Put(probe.m_EnglishTable, 120, L"First line\nSecond line");
    Put(probe.m_EnglishTable, 130, L"Only English");
    Put(probe.m_CurrentTable, 1, L"D'accord");
    Put(probe.m_CurrentTable, 110, L"Page %d");
    Put(probe.m_CurrentTable, 120, L"Une seule ligne");
    Put(probe.m_CurrentTable, 125, L"Sans anglais");
    Put(probe.m_CurrentTable, 200, L"Beyond English");

    // Id 110 shows why the check matters: "Page %d" has one percent sign against two in English,
    // so the English text is returned and still fits a caller that passes two numbers.
    struct Case {
        int id;
        const wchar_t* expected;
    } cases[] = {
        {1, L"D'accord"},           // translated
        {2, L"&Cancel"},            // translation missing
        {110, L"Page %d of %d"},    // a placeholder lost
        {120, L"First line\nSecond line"},  // a line break lost
        {130, L"Only English"},     // current table too short
        {125, L"125 string"},       // no English entry
        {200, L"200 string"},       // beyond the English table
        {-3, L"-3 string"},
        {0, L"0 string"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, probe.GetStr(c.id)) << c.id;
}

// With both tables at size 0 even id 1 lies past the end, so the bounds have to be tested before
// an array is read.
TEST(Lookup, EmptyTablesAnswerPlaceholders)
{
    LanguageProbe probe;
    EXPECT_STREQ(L"1 string", probe.GetStr(1));
    EXPECT_STREQ(L"8577 string", probe.GetStr(8577));
}

// "Seite %d" fails with one percent sign against two, and "a\nb" with one line break against none.
TEST(Lookup, FormatCheckComparesPercentAndLineBreakCounts)
{
    struct Case {
        const wchar_t* translated;
        const wchar_t* english;
        bool valid;
    } cases[] = {
        {L"Page %d sur %d", L"Page %d of %d", true},
        {L"%s %d", L"%d %s", true},                 // order and kind are not compared
        {L"Seite %d", L"Page %d of %d", false},
        {L"a\nb", L"a b", false},
        {L"&Fichier", L"&File", true},               // mnemonics are not compared
        {L"100%% fait", L"100%% done", true},
        {L"", L"", true},
    };
    LanguageProbe probe;
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, probe.AreSpecialValid(c.translated, c.english)) << c.translated;
}

} // namespace
