// lookup_test.cpp -- GetStr's fallbacks and the format check, over hand-filled tables and the
// shipped ones, and the choices GetStr keeps against later changes to the tables.
#include "language_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// GetStr's rule, written out on plain strings: the translation when it has a text and as many
// "%" and line feeds as the English text, else the English text, else "<id> string".
std::wstring Rule(const CStringArray& current, const CStringArray& english, int id)
{
    std::wstring placeholder = std::to_wstring(id) + L" string";
    if (id < 0 || id >= english.GetSize() || english[id].IsEmpty())
        return placeholder;
    std::wstring english_text = english[id].GetString();
    std::wstring translated = id < current.GetSize() ? current[id].GetString() : L"";
    auto same = [&](wchar_t special) {
        return std::count(translated.begin(), translated.end(), special) ==
               std::count(english_text.begin(), english_text.end(), special);
    };
    return !translated.empty() && same(L'%') && same(L'\n') ? translated : english_text;
}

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

// Every id of every shipped table, each asked twice (decided, then from the kept choice).
TEST(Lookup, KeptChoicesFollowTheRuleOverEveryShippedTable)
{
    for (unsigned int table = 829; table <= 833; ++table) {
        LanguageProbe probe;
        ASSERT_NE(0, probe.LoadLangFinal(table, probe.m_CurrentTable)) << table;
        ASSERT_NE(0, probe.LoadLangFinal(829u, probe.m_EnglishTable));
        int translations = 0;
        for (int round = 0; round < 2; ++round) {
            for (int id = -2; id < probe.m_EnglishTable.GetSize() + 2; ++id) {
                std::wstring expected = Rule(probe.m_CurrentTable, probe.m_EnglishTable, id);
                ASSERT_STREQ(expected.c_str(), probe.GetStr(id)) << table << ", id " << id << ", round " << round;
                translations += round == 0 && id >= 0 && id < probe.m_CurrentTable.GetSize() &&
                                !probe.m_CurrentTable[id].IsEmpty() && expected == probe.m_CurrentTable[id].GetString();
            }
        }
        EXPECT_GT(translations, 100) << table;
    }
}

// A table changed after a lookup, through any of its members, is answered as changed: the
// kept choice is made again whenever either text is no longer the one it was made for.
TEST(Lookup, ChangesToTheTablesAfterALookupAreAnswered)
{
    LanguageProbe probe;
    Put(probe.m_EnglishTable, 1, L"OK");
    Put(probe.m_EnglishTable, 110, L"Page %d of %d");
    Put(probe.m_CurrentTable, 1, L"D'accord");
    Put(probe.m_CurrentTable, 110, L"Page %d sur %d");
    struct Step {
        const char* label;
        std::function<void()> change;
        int id;
        const wchar_t* expected;
    } steps[] = {
        {"translated", [] {}, 110, L"Page %d sur %d"},
        {"translation replaced, a placeholder lost", [&] { probe.m_CurrentTable.SetAt(110, L"Page %d"); }, 110,
         L"Page %d of %d"},
        {"translation mended", [&] { probe.m_CurrentTable.SetAt(110, L"%d/%d"); }, 110, L"%d/%d"},
        {"translated", [] {}, 1, L"D'accord"},
        {"changed in place", [&] {
             CString& text = probe.m_CurrentTable.ElementAt(1);
             text.GetBuffer()[0] = L'd';
             text.ReleaseBuffer();
         },
         1, L"d'accord"},
        {"English text gains a placeholder", [&] { probe.m_EnglishTable.SetAt(1, L"OK %d"); }, 1, L"OK %d"},
        {"English text emptied", [&] { probe.m_EnglishTable.SetAt(1, L""); }, 1, L"1 string"},
        {"English text back", [&] { probe.m_EnglishTable.SetAt(1, L"OK"); }, 1, L"d'accord"},
        {"current table emptied", [&] { probe.m_CurrentTable.RemoveAll(); }, 1, L"OK"},
        {"current table filled again", [&] { Put(probe.m_CurrentTable, 1, L"Oui"); }, 1, L"Oui"},
        {"English table cut short", [&] { probe.m_EnglishTable.SetSize(100); }, 110, L"110 string"},
        {"English table reloaded", [&] { probe.LoadLangFinal(829u, probe.m_EnglishTable); }, 2, L"&Cancel"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_STREQ(step.expected, probe.GetStr(step.id)) << step.label;
        EXPECT_STREQ(step.expected, probe.GetStr(step.id)) << step.label << ", asked again";
    }
}

} // namespace
