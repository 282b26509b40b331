// registry.cpp -- the installed languages and the current choice in "lang.ini".
#include "loomkit/language.h"
#include "loomkit/module.h"
#include "loomkit/string_ids.h"

#include "language/data_path.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// English language names and the string ids of their display names, in lookup order.
struct LanguageName {
    const wchar_t* english;
    int displayId;
};
constexpr LanguageName kLanguageNames[] = {
    {L"German", LK_IDS_LANGUAGE_GERMAN},   {L"French", LK_IDS_LANGUAGE_FRENCH},
    {L"Spanish", LK_IDS_LANGUAGE_SPANISH}, {L"English", LK_IDS_LANGUAGE_ENGLISH},
    {L"Portuguese", LK_IDS_LANGUAGE_PORTUGUESE}, {L"Czech", LK_IDS_LANGUAGE_CZECH},
};

constexpr int kEnglishLanguageId = 1033;

// One kept line of the "[Languages]" list, split at its first "=".
struct ListLine {
    CString identifier;     // before the "=", trimmed; empty for a line without "="
    CString name;           // after the "=", untrimmed; the whole line when there is no "="
};

CString FromAnsi(const std::string& bytes) { return CString(bytes.c_str()); }

// The list lines of the file, in file order; false when the file cannot be opened.
bool ReadLanguageList(std::vector<ListLine>& list)
{
    FILE* file = _wfopen(loomkit::detail::GetLanguageIniPath(), L"rb");
    if (!file)
        return false;
    std::string content;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
        content.append(chunk, got);
    fclose(file);

    bool inList = false;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        size_t stop = end;
        if (stop > start && content[stop - 1] == '\r')
            --stop;
        CString line = FromAnsi(content.substr(start, stop - start));
        start = end + 1;

        if (line.IsEmpty() || line.CompareNoCase(L"[Current]") == 0)
            break;
        if (line.CompareNoCase(L"[Languages]") == 0) {
            inList = true;
            continue;
        }
        if (!inList)
            continue;
        line.Trim();
        ListLine entry;
        int equals = line.Find(L'=');
        if (equals < 0) {
            entry.name = line;
        } else {
            entry.identifier = line.Left(equals);
            entry.identifier.Trim();
            entry.name = line.Mid(equals + 1);
        }
        list.push_back(entry);
    }
    return true;
}

// The list line of the stored current language: its identifier equals the stored index, or
// 1033 when none is stored (the language the loader then uses).
const ListLine* FindCurrentLine(const std::vector<ListLine>& list)
{
    int index = CLanguage::GetCurrentLanguageIndex();
    CString key;
    key.Format(L"%d", index ? index : kEnglishLanguageId);
    for (const ListLine& line : list)
        if (line.identifier == key)
            return &line;
    return nullptr;
}

CString Trimmed(CString text) { return text.Trim(); }

} // namespace

void CLanguage::GetLanguageTable(CStringArray& table, bool displayNames)
{
    std::vector<ListLine> list;
    if (!ReadLanguageList(list))
        return;
    for (const ListLine& line : list)
        table.Add(displayNames ? GetNativeLanguageName(Trimmed(line.name)) : line.name);
}

CString CLanguage::GetCurrentLanguageString(bool displayName)
{
    std::vector<ListLine> list;
    if (!ReadLanguageList(list))
        return CString();
    const ListLine* current = FindCurrentLine(list);
    if (!current)
        return CString();
    return displayName ? GetNativeLanguageName(Trimmed(current->name)) : current->name;
}

int CLanguage::GetCurrentLanguageName(CString& name)
{
    std::vector<ListLine> list;
    if (!ReadLanguageList(list))
        return 0;
    const ListLine* current = FindCurrentLine(list);
    if (!current)
        return 0;
    name = current->name;
    return 1;
}

void CLanguage::SetCurrentLanguageIndex(int languageId)
{
    CString value;
    value.Format(L"%d", languageId);
    WritePrivateProfileStringW(L"Current", L"Index", value, loomkit::detail::GetLanguageIniPath());
}

void CLanguage::SetCurrentLanguageString(CString name, bool isDisplayName)
{
    if (isDisplayName)
        name = GetEnglishLanguageName(name);
    std::vector<ListLine> list;
    if (!ReadLanguageList(list))
        return;
    CString identifier;     // stays empty when no line names the language: English is then used
    for (const ListLine& line : list)
        if (Trimmed(line.name).CompareNoCase(name) == 0)
            identifier = line.identifier;
    WritePrivateProfileStringW(L"Current", L"Index", identifier, loomkit::detail::GetLanguageIniPath());
}

CString CLanguage::GetNativeLanguageName(const wchar_t* englishName)
{
    CString name(englishName);
    for (const LanguageName& row : kLanguageNames)
        if (name.CompareNoCase(row.english) == 0)
            return ::GetStr(row.displayId);
    return name;
}

CString CLanguage::GetEnglishLanguageName(const wchar_t* displayName)
{
    CString name(displayName);
    for (const LanguageName& row : kLanguageNames)
        if (name.CompareNoCase(::GetStr(row.displayId)) == 0)
            return CString(row.english);
    return name;
}
