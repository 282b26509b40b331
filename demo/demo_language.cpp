// demo_language.cpp -- translated texts by id in each of the five languages.
#include "demo.h"

#include <loomkit/module.h>

#include <windows.h>

namespace demo {

namespace {

struct Language {
    int id;
    const wchar_t* name;
};
constexpr Language kLanguages[] = {
    {1033, L"English"}, {1036, L"French"}, {1031, L"German"}, {1046, L"Portuguese"}, {1034, L"Spanish"},
};

// Ids to show: common texts, one that a translation may lack, one missing everywhere, and 0,
// which no entry has (the tables' divider lines are skipped, not read as entries of id 0).
constexpr int kIds[] = {1, 2, 110, 1031, 4156, 33, 99999, 0};

// The demo's data folder is its own folder: it gets the list of installed languages.
std::wstring SetUpLanguageFile()
{
    std::wstring languages = HomeFolder() + L"\\languages";
    CreateDirectoryW(languages.c_str(), nullptr);
    std::wstring langIni = languages + L"\\lang.ini";
    const char list[] = "[Languages]\r\n1033=English\r\n1036=French\r\n1031=German\r\n"
                        "1046=Portuguese\r\n1034=Spanish\r\n\r\n[Current]\r\nIndex=1033\r\n";
    HANDLE file = CreateFileW(langIni.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, list, sizeof list - 1, &written, nullptr);
    CloseHandle(file);
    return langIni;
}

void RunLanguage(const Options&)
{
    std::wstring langIni = SetUpLanguageFile();
    Print(L"language file: %s\n", langIni.c_str());
    for (const Language& language : kLanguages) {
        wchar_t index[16];
        wsprintfW(index, L"%d", language.id);
        WritePrivateProfileStringW(L"Current", L"Index", index, langIni.c_str());
        Reloadlang();
        Print(L"\n[%s] GetLangIndex()=%d\n", language.name, GetLangIndex());
        for (int id : kIds)
            Print(L"  %5d  %s\n", id, static_cast<const wchar_t*>(GetStr(id)));
    }
    WritePrivateProfileStringW(L"Current", L"Index", L"1033", langIni.c_str());
    Reloadlang();
}

} // namespace

const Section kLanguageSection(10, L"Translated texts", RunLanguage);

} // namespace demo
