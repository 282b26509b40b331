// registry_test.cpp -- the installed languages and the current choice in a real "lang.ini".
#include "language_files.h"
#include "language_probe.h"

#include <vector>

namespace {

using Registry = LanguageFilesTest;

// Checks how the language list and the current choice are read from lang.ini and written back,
// through CLanguage and its exported forms. Cases write a file, ask for names or for the index,
// and compare. Table and Names turn results and expectations into vectors, so one comparison
// covers order, count and text. Display names come from the loaded tables and not from the file,
// so tests that expect particular ones call Reloadlang first.
std::vector<CString> Table(bool displayNames)
{
    CStringArray names;
    CLanguage::GetLanguageTable(names, displayNames);
    return std::vector<CString>(names.GetData(), names.GetData() + names.GetSize());
}

// Converts the literals to CString, so that comparing the vectors compares texts and not pointers.
std::vector<CString> Names(std::initializer_list<const wchar_t*> names)
{
    return std::vector<CString>(names.begin(), names.end());
}

TEST_F(Registry, ListsTheLanguagesOfTheListSection)
{
    // An empty line stops the reading wherever it stands, even before the header. Blanks are
    // trimmed from the line as a whole and not from the name, so "  1033=English  " gives
    // "English" while "1033= English" keeps its blank.
    struct Case {
        const char* label;
        const char* file;
        std::vector<CString> expected;
    } cases[] = {
        {"standard", kStandardList, Names({L"English", L"German", L"French", L"Spanish", L"Portuguese"})},
        {"mixed-case header, lines before it, trimmed lines, two lines for one language",
         "1049=Russian\r\n[lAnGuAgEs]\r\n  1033=English  \r\n1031=German\r\n1031=German\r\n[Current]\r\nIndex=1031\r\n",
         Names({L"English", L"German", L"German"})},
        {"empty line ends the list", "[Languages]\r\n1033=English\r\n\r\n1031=German\r\n", Names({L"English"})},
        {"empty line right after the header", "[Languages]\r\n\r\n1033=English\r\n", Names({})},
        {"header with a blank is no header", "[Languages] \r\n1033=English\r\n", Names({})},
        {"empty first line", "\r\n[Languages]\r\n1033=English\r\n", Names({})},
        {"LF line ends, blank after the equals sign kept", "[Languages]\n1033= English\n", Names({L" English"})},
        {"line without equals sign is all name", "[Languages]\r\nKlingon\r\n", Names({L"Klingon"})},
    };
    for (const auto& c : cases) {
        // No Reloadlang is needed between cases, since the plain names are read from the file at
        // each call.
        WriteLangIni(Exe(), c.file);
        EXPECT_EQ(c.expected, Table(false)) << c.label;
    }
}

TEST_F(Registry, DisplayNamesComeFromTheCurrentTables)
{
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1036\r\n");
    Reloadlang();
    EXPECT_EQ(Names({L"anglais", L"Deutsch", L"Français", L"Español", L"portugais"}), Table(true));

    // Two calls with five names each make 10, so a caller who wants a fresh list has to empty the
    // array first.
    CStringArray twice;
    CLanguage::GetLanguageTable(twice, false);
    CLanguage::GetLanguageTable(twice, false);
    EXPECT_EQ(10, twice.GetSize()) << "entries are appended, the array is not emptied";
}

TEST_F(Registry, CurrentLanguageMatchesTheWholeIdentifier)
{
    struct Case {
        const char* index;      // nullptr: no [Current] section at all
        const wchar_t* name;
        int found;
    } cases[] = {
        {"1031", L"German", 1},
        {"1046", L"Portuguese", 1},
        {nullptr, L"English", 1},   // nothing stored: English, the language then loaded
        {"0", L"English", 1},
        {"103", L"", 0},            // a prefix of 1031 is not 1031
        {"1", L"", 0},
        {"1029", L"", 0},           // a language without a list line
    };
    LanguageProbe probe;
    for (const auto& c : cases) {
        std::string file = kStandardList;
        // Without an index the whole section is left out, which is a different case from a stored
        // 0.
        if (c.index)
            file += std::string("[Current]\r\nIndex=") + c.index + "\r\n";
        WriteLangIni(Exe(), file);
        EXPECT_STREQ(c.name, CLanguage::GetCurrentLanguageString(false)) << (c.index ? c.index : "none");
        EXPECT_STREQ(c.name, GetCurrentLanguageString(false)) << "exported form";
        // Holds a text that no case can produce, so that a failed search that touched the caller's
        // string would show.
        CString name = L"untouched";
        EXPECT_EQ(c.found, probe.GetCurrentLanguageName(name));
        EXPECT_STREQ(c.found ? c.name : L"untouched", name);
    }
    // No reload here: both sides of the comparison read the same loaded tables, so it holds for
    // whichever language they contain.
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1031\r\n");
    EXPECT_STREQ(GetStr(4023), CLanguage::GetCurrentLanguageString(true));
}

TEST_F(Registry, SetCurrentLanguageStringStoresTheIdentifierOfTheNamedLine)
{
    Reloadlang();   // English tables: display names are the English table's
    // Names are compared whole and without regard to case: "English" does not match "English
    // (UK)". In the last row the blanks around the second name are ignored, both lines match, and
    // 2057 replaces 1033.
    struct Case {
        const char* list;
        CString name;
        bool display;
        int stored;
    } cases[] = {
        {kStandardList, L"French", false, 1036},
        {kStandardList, L"fRENCH", false, 1036},
        {kStandardList, GetStr(4024), true, 1036},
        {kStandardList, GetStr(4023), true, 1031},
        {kStandardList, L"Klingon", false, 0},
        {"[Languages]\r\n1033=English\r\n2057=English (UK)\r\n", L"English", false, 1033},
        {"[Languages]\r\n1033=English\r\n2057= English \r\n", L"English", false, 2057},    // last wins
    };
    for (const auto& c : cases) {
        // 1046 is stored beforehand, so the 0 expected for "Klingon" proves that an unknown name
        // overwrites the old choice.
        WriteLangIni(Exe(), std::string(c.list) + "[Current]\r\nIndex=1046\r\n");
        CLanguage::SetCurrentLanguageString(c.name, c.display);
        EXPECT_EQ(c.stored, GetLangIndex()) << testing::PrintToString(std::wstring(c.name));
    }
}

TEST_F(Registry, SetCurrentLanguageIndexWritesTheFileAndReloadApplies)
{
    // Just the folder is made; lang.ini itself is created by SetCurrentLanguageIndex.
    testing_support::MakeFolder(Exe() + L"\\languages");
    CLanguage::SetCurrentLanguageIndex(1034);
    EXPECT_EQ(1034, GetLangIndex());
    Reloadlang();
    EXPECT_STREQ(L"Inglés", GetStr(1031));
}

TEST_F(Registry, MissingFileGivesNothingAndWritesNothing)
{
    CStringArray names;
    names.Add(L"kept");
    CLanguage::GetLanguageTable(names, true);
    EXPECT_EQ(1, names.GetSize());
    EXPECT_STREQ(L"", CLanguage::GetCurrentLanguageString(false));
    // Storing by name needs the list to find the identifier. With no file there is nothing to
    // search, so none is created, unlike storing by index.
    CLanguage::SetCurrentLanguageString(L"French", false);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((Exe() + L"\\languages\\lang.ini").c_str()));
}

TEST_F(Registry, NativeAndEnglishNamesTranslateBothWays)
{
    WriteLangIni(Exe(), std::string(kStandardList) + "[Current]\r\nIndex=1031\r\n");
    Reloadlang();
    // Czech has no line in the standard list and still translates, so the pairs do not depend on
    // the languages listed in lang.ini.
    struct Case {
        const wchar_t* english;
        const wchar_t* display;
    } cases[] = {
        {L"German", L"Deutsch"}, {L"French", L"Français"}, {L"Spanish", L"Español"},
        {L"English", L"Englisch"}, {L"Portuguese", L"Portugiesisch"}, {L"Czech", L"Tschechisch"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.display, LanguageProbe::GetNativeLanguageName(c.english)) << c.english;
        EXPECT_STREQ(c.english, LanguageProbe::GetEnglishLanguageName(c.display)) << c.english;
    }
    // The search ignores case, and an unknown name is returned unchanged in either direction.
    EXPECT_STREQ(L"Englisch", LanguageProbe::GetNativeLanguageName(L"ENGLISH"));
    EXPECT_STREQ(L"Klingon", LanguageProbe::GetNativeLanguageName(L"Klingon"));
    EXPECT_STREQ(L"tlhIngan", LanguageProbe::GetEnglishLanguageName(L"tlhIngan"));
}

} // namespace
