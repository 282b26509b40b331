// demo_paths.cpp -- the data folder and its sub-folders, the installed languages, switching the
// language by name, and category names in the chosen language.
#include "demo.h"

#include <loomkit/module.h>
#include <loomkit/paths.h>

namespace demo {

namespace {

void ShowFolders()
{
    // The getters are static and share one signature, so plain function pointers can hold them.
    struct Folder {
        const wchar_t* label;
        CString (*get)();
    } folders[] = {
        {L"data folder", CSysPath::GetPathApplication},
        {L"fonts", CSysPath::GetPathFonts},
        {L"thread charts", CSysPath::GetPathThreadCharts},
        {L"languages", CSysPath::GetPathLanguages},
        {L"language file", CSysPath::GetFileLanguagesINI},
        {L"settings file", CSysPath::GetFileApplicationINI},
    };
    for (const auto& folder : folders) {
        CString path = folder.get();
        // A trailing backslash is what marks a folder here; a path without one is tested as a
        // file. A new table entry has to follow the same convention.
        bool isFolder = path.Right(1) == L"\\";
        Print(L"  %-14s %s (exists: %d)\n", folder.label, static_cast<const wchar_t*>(path),
              isFolder ? CSysPath::DoesPathExist(path) : CSysPath::DoesFileExist(path));
    }
}

void ShowLanguages()
{
    // Parallel lists: index i must mean the same language in both, since the loop takes its bound
    // from the first alone.
    CStringArray english, shown;
    CLanguage::GetLanguageTable(english, false);
    CLanguage::GetLanguageTable(shown, true);
    Print(L"installed languages:\n");
    for (INT_PTR i = 0; i < english.GetSize(); ++i)
        Print(L"  %-11s shown as %s\n", static_cast<const wchar_t*>(english[i]), static_cast<const wchar_t*>(shown[i]));
}

// Takes the English name, as the false argument says. Reloadlang has to follow the change and
// precede the GetStr calls, which show the texts of the new language.
void SwitchTo(const wchar_t* language)
{
    CLanguage::SetCurrentLanguageString(language, false);
    Reloadlang();
    Print(L"\ncurrent language: %s (%s, index %d)\n", static_cast<const wchar_t*>(GetCurrentLanguageString(false)),
          static_cast<const wchar_t*>(GetCurrentLanguageString(true)), GetLangIndex());
    Print(L"  OK / Cancel: %s / %s\n", static_cast<const wchar_t*>(GetStr(1)), static_cast<const wchar_t*>(GetStr(2)));
    // The last entry shows what the lookups return for a name that is no category.
    const wchar_t* categories[] = {L"Borders", L"Frames", L"Emoji Large", L"Not a category"};
    for (const wchar_t* category : categories) {
        CString shown = GetDataStr(category, 1, 1);
        // The way back starts from the translated text, not from the original name, so the last
        // column shows whether the round trip returns to it. Both lookups get the same two
        // numbers.
        Print(L"  category %-15s -> %-22s -> back %s\n", category, static_cast<const wchar_t*>(shown),
              static_cast<const wchar_t*>(GetDataEnglishStr(shown, 1, 1)));
    }
}

void RunPaths(const Options&)
{
    ShowFolders();
    ShowLanguages();
    SwitchTo(L"French");
    SwitchTo(L"Spanish");
    SwitchTo(L"German");
    // English comes last, so that later sections do not run in one of the other languages.
    SwitchTo(L"English");
}

} // namespace

const Section kPathsSection(20, L"Data folders and languages", RunPaths);

} // namespace demo
