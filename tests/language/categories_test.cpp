// categories_test.cpp -- design-library category names shown in the current language and back.
#include "language_files.h"

namespace {

using Categories = LanguageFilesTest;

// Each case writes lang.ini, calls Reloadlang so that the loaded tables match it, and then turns
// names into the shown language and back. The French names are fetched with GetStr after the
// reload and not spelled out, so the checks follow the table. Names are translated when both
// selectors are 1; with other values, or for an unknown name, the input comes back as it was.
TEST_F(Categories, TranslateBothWaysOnlyWithBothSelectorsAndAStoredLanguage)
{
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1036\r\n");
    Reloadlang();
    CString borders = GetStr(4156);
    CString frames = GetStr(4161);
    ASSERT_STRNE(L"Borders", borders);
    struct Case {
        const wchar_t* name;
        int s1, s2;
        CString shown;
    } cases[] = {
        {L"Borders", 1, 1, borders},
        {L"bORDERS", 1, 1, borders},
        {L"Borders", 1, 0, L"Borders"},
        {L"Borders", 0, 1, L"Borders"},
        {L"Borders", 2, 1, L"Borders"},
        {L"Stitches", 1, 1, L"Stitches"},
    };
    // A separate object loaded from the same lang.ini must answer just as the exported function
    // does.
    CLanguage own(L"lumostrings.txt");
    own.LoadLang();
    for (const auto& c : cases) {
        EXPECT_STREQ(c.shown, GetDataStr(c.name, c.s1, c.s2)) << c.s1 << c.s2;
        EXPECT_STREQ(c.shown, own.GetDataStr(c.name, c.s1, c.s2)) << "member form";
    }
    EXPECT_STREQ(L"Frames", GetDataEnglishStr(frames, 1, 1));
    EXPECT_STREQ(frames, GetDataEnglishStr(frames, 1, 0));
    EXPECT_STREQ(L"Stitches", GetDataEnglishStr(L"Stitches", 1, 1));
}

// The input is in lower case: "borders" comes back as "Borders", the table's spelling and not the
// caller's.
TEST_F(Categories, LanguagesWithoutTranslationsShowTheEnglishNames)
{
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1031\r\n");
    Reloadlang();
    EXPECT_STREQ(L"Borders", GetDataStr(L"borders", 1, 1));
    EXPECT_STREQ(L"Split Designs", GetDataEnglishStr(L"split designs", 1, 1));
}

// Here "borders" stays in lower case, which shows that no lookup took place; a lookup in the
// English table would have given "Borders".
TEST_F(Categories, NoStoredLanguageLeavesNamesAlone)
{
    WriteLangIni(Exe(), kStandardList);
    Reloadlang();
    EXPECT_STREQ(L"borders", GetDataStr(L"borders", 1, 1));
    EXPECT_STREQ(L"split designs", GetDataEnglishStr(L"split designs", 1, 1));
}

} // namespace
