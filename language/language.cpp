// language.cpp -- CLanguage: choosing and loading the tables, and the lookup with its fallbacks.
#include "loomkit/language.h"

#include "language/data_path.h"

#include <cwchar>

namespace {

constexpr unsigned int kEnglishTableId = 829;

// Counts of the characters a translation must keep: format placeholders and line breaks.
void CountSpecials(const CString& text, int& percents, int& breaks)
{
    percents = breaks = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == L'%')
            ++percents;
        else if (text[i] == L'\n')
            ++breaks;
    }
}

// "<id> string", the text of an id that has none.
CString Placeholder(int id)
{
    wchar_t text[24];
    _itow(id, text, 10);
    wcscat(text, L" string");
    return CString(text);
}

} // namespace

CLanguage::CLanguage(const wchar_t* fileName) : m_strFileName(fileName) {}

CLanguage::~CLanguage() = default;

int CLanguage::GetCurrentLanguageIndex()
{
    return static_cast<int>(GetPrivateProfileIntW(L"Current", L"Index", 0, loomkit::detail::GetLanguageIniPath()));
}

unsigned int CLanguage::GetCurrentLanguageID()
{
    switch (GetCurrentLanguageIndex()) {
    case 1031: return 831;  // German
    case 1034: return 833;  // Spanish
    case 1036: return 830;  // French
    case 1046: return 832;  // Portuguese
    default:   return kEnglishTableId;
    }
}

int CLanguage::LoadLang()
{
    m_CurrentTable.RemoveAll();
    LoadLangFinal(GetCurrentLanguageID(), m_CurrentTable);
    return LoadLangFinal(kEnglishTableId, m_EnglishTable);
}

CString CLanguage::GetStr(int id)
{
    if (id < 0 || id >= m_EnglishTable.GetSize() || m_EnglishTable[id].IsEmpty())
        return Placeholder(id);
    const CString& english = m_EnglishTable[id];
    if (id < m_CurrentTable.GetSize()) {
        const CString& current = m_CurrentTable[id];
        if (!current.IsEmpty() && AreSpecialValid(current, english))
            return current;
    }
    return english;
}

bool CLanguage::AreSpecialValid(CString translated, CString english)
{
    int translatedPercents, translatedBreaks, englishPercents, englishBreaks;
    CountSpecials(translated, translatedPercents, translatedBreaks);
    CountSpecials(english, englishPercents, englishBreaks);
    return translatedPercents == englishPercents && translatedBreaks == englishBreaks;
}
