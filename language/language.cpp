// language.cpp -- CLanguage: choosing and loading the tables, and the lookup with its fallbacks.
#include "loomkit/language.h"

#include "language/data_path.h"
#include "language/translation_rule.h"
#include "loomkit/string_tables.h"

#include <cwchar>

namespace {

const CString kNoText;      // the current text of an id beyond the current table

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
    case LK_LANGID_GERMAN: return LK_TABLE_GERMAN;
    case LK_LANGID_SPANISH: return LK_TABLE_SPANISH;
    case LK_LANGID_FRENCH: return LK_TABLE_FRENCH;
    case LK_LANGID_PORTUGUESE: return LK_TABLE_PORTUGUESE;
    default: return LK_TABLE_ENGLISH;
    }
}

int CLanguage::LoadLang()
{
    // The kept choices let go of the old texts, so that the loads can write over them.
    m_Choices.RemoveAll();
    LoadLangFinal(GetCurrentLanguageID(), m_CurrentTable);
    return LoadLangFinal(LK_TABLE_ENGLISH, m_EnglishTable);
}

CString CLanguage::GetStr(int id)
{
    if (id < 0 || id >= m_EnglishTable.GetSize())
        return Placeholder(id);
    const CString& english = m_EnglishTable[id];
    const CString& current = id < m_CurrentTable.GetSize() ? m_CurrentTable[id] : kNoText;
    const Choice* choice = id < m_Choices.GetSize() ? &m_Choices[id] : nullptr;
    if (choice == nullptr || choice->english.GetString() != english.GetString() ||
        choice->current.GetString() != current.GetString())
        choice = &Decide(id, current, english);
    switch (choice->answer) {
    case Answer::Translation: return current;
    case Answer::English: return english;
    default: return Placeholder(id);
    }
}

const CLanguage::Choice& CLanguage::Decide(int id, const CString& current, const CString& english)
{
    if (id >= m_Choices.GetSize())
        m_Choices.SetSize(m_EnglishTable.GetSize());
    Choice& choice = m_Choices[id];
    choice.current = current;
    choice.english = english;
    if (english.IsEmpty())
        choice.answer = Answer::Placeholder;
    else if (!current.IsEmpty() && AreSpecialValid(current, english))
        choice.answer = Answer::Translation;
    else
        choice.answer = Answer::English;
    return choice;
}

bool CLanguage::AreSpecialValid(CString translated, CString english)
{
    return loomkit::detail::KeepsSpecials(translated, english);
}
