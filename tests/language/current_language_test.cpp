// current_language_test.cpp -- which table is loaded: "lang.ini" beside the executable or in a
// data folder named by "Config.ini", and Reloadlang applying a change.
#include "language_files.h"
#include "language_probe.h"

namespace {

using CurrentLanguage = LanguageFilesTest;

// Checks which string table a stored index selects and when a new choice takes effect. The cases
// write lang.ini, and Config.ini for a moved data folder, then compare what is read from disk at
// once (GetLangIndex, GetCurrentLanguageID) with what GetStr answers from the loaded tables, which
// change at Reloadlang. With neither file present the index is 0, yet the English strings are
// loaded.
TEST_F(CurrentLanguage, WithoutConfigurationEnglishIsLoaded)
{
    Reloadlang();
    EXPECT_EQ(0, GetLangIndex());
    EXPECT_STREQ(L"OK", GetStr(1));
    EXPECT_STREQ(L"&Cancel", GetStr(2));
    EXPECT_STREQ(L"English", GetStr(1031));
    EXPECT_STREQ(L"99999 string", GetStr(99999));
}

TEST_F(CurrentLanguage, StoredIndexChoosesTheTable)
{
    // An index that has no table here falls back to the English table 829: 0, 1029 and an empty
    // value end up there just as 1033 does.
    struct Case {
        const char* index;
        unsigned int table;
    } cases[] = {
        {"1031", 831}, {"1034", 833}, {"1036", 830}, {"1046", 832},
        {"1033", 829}, {"0", 829},    {"1029", 829}, {"", 829},
    };
    LanguageProbe probe;
    for (const auto& c : cases) {
        WriteLangIni(Exe(), std::string(kStandardList) + "\r\n[Current]\r\nIndex=" + c.index + "\r\n");
        EXPECT_EQ(c.table, probe.GetCurrentLanguageID()) << c.index;
    }
}

TEST_F(CurrentLanguage, LangIniBesideTheExecutableTakesEffectOnReload)
{
    Reloadlang();
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1031\r\n");
    EXPECT_EQ(1031, GetLangIndex());
    EXPECT_STREQ(L"English", GetStr(1031)) << "no change before Reloadlang";
    Reloadlang();
    EXPECT_STREQ(L"Englisch", GetStr(1031));
    EXPECT_STREQ(L"Deutsch", GetStr(4023));
    EXPECT_STREQ(L"Borders", GetStr(4156)) << "German lacks the category names";
}

TEST_F(CurrentLanguage, ConfigIniRelocatesTheDataFolder)
{
    testing_support::TempDir data;
    // The two folders store different indices, 1036 and 1034, so the number read back tells which
    // lang.ini was used.
    WriteLangIni(data.Path(), std::string(kStandardList) + "[Current]\r\nIndex=1036\r\n");
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1034\r\n");
    WriteConfigIni(Narrow(data.Path()));
    EXPECT_EQ(1036, GetLangIndex());
    Reloadlang();
    EXPECT_STREQ(L"anglais", GetStr(1031));

    WriteConfigIni(Narrow(data.Path() + L"\\"));
    EXPECT_EQ(1036, GetLangIndex()) << "a trailing backslash in Data still names the folder";

    WriteConfigIni(Narrow(data.Path() + L"\\missing"));
    EXPECT_EQ(1034, GetLangIndex()) << "a Data folder that does not exist is ignored";
}

} // namespace
