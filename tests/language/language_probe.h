// language_probe.h -- opens CLanguage's protected operations and tables to the tests.
#pragma once

#include <loomkit/language.h>

// Republishes protected members of CLanguage through using-declarations, so that tests can fill
// the tables by hand and run single parsing and loading steps; a new probe has empty tables until
// a test fills them.
class LanguageProbe : public CLanguage {
public:
    LanguageProbe() : CLanguage(L"lumostrings.txt") {}
    using CLanguage::AreSpecialValid;
    using CLanguage::GetCurrentLanguageID;
    using CLanguage::GetCurrentLanguageName;
    using CLanguage::GetEnglishLanguageName;
    using CLanguage::GetNativeLanguageName;
    using CLanguage::LoadLangFinal;
    using CLanguage::m_CurrentTable;
    using CLanguage::m_EnglishTable;
    using CLanguage::m_strFileName;
    using CLanguage::ParseString;
    using CLanguage::ReadString;
};
