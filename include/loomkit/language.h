// language.h -- CLanguage: translated user-interface texts, the installed languages and the
// translation of design-library category names.
// For the host's user-interface thread. The application object's CLanguage (loomkit/module.h), the
// one GetStr and Reloadlang use, holds the process's tables, unlocked.
#pragma once

#include "loomkit/export.h"

#include <framework/collections.h>
#include <framework/cstring.h>

class LOOMKIT_API CLanguage {
public:
    explicit CLanguage(const wchar_t* fileName);
    ~CLanguage();

    // Loads the current language's table and the English one from the embedded string
    // tables; nonzero when the English table holds at least one entry.
    int LoadLang();
    // The text of a string id: the current language's, else the English one, else "<id> string".
    CString GetStr(int id);
    // The Windows language identifier stored as the current language, 0 when none is stored.
    static int GetCurrentLanguageIndex();

    // Installed languages, in file order, appended to `table` (English or display names).
    static void GetLanguageTable(CStringArray& table, bool displayNames);
    static CString GetCurrentLanguageString(bool displayName);
    static void SetCurrentLanguageIndex(int languageId);
    static void SetCurrentLanguageString(CString name, bool isDisplayName);

    // Category names of the design library: stored English name to shown name and back.
    CString GetDataStr(const wchar_t* name, int selector1, int selector2);
    CString GetDataEnglishStr(const wchar_t* name, int selector1, int selector2);

protected:
    unsigned int GetCurrentLanguageID();
    int LoadLangFinal(unsigned int resourceId, CStringArray& table);
    int LoadLangFinal(const wchar_t* path, CStringArray& table);
    int ReadString(CArray<wchar_t, wchar_t>& buffer, int& position, CString& line);
    int ParseString(CString& line, int& id);
    bool AreSpecialValid(CString translated, CString english);
    int GetCurrentLanguageName(CString& name);
    static CString GetNativeLanguageName(const wchar_t* englishName);
    static CString GetEnglishLanguageName(const wchar_t* displayName);

    CString m_strFileName;
    CStringArray m_CurrentTable;    // indexed by string id
    CStringArray m_EnglishTable;    // indexed by string id; decides which ids exist

private:
    // What GetStr answers for an id, decided once and kept with the two texts it was decided
    // for: while both tables still hold those very strings (held here, so that none can be
    // freed and its address reused, nor changed in place), a lookup is a check and one copy.
    enum class Answer : unsigned char { Placeholder, Translation, English };
    struct Choice {
        CString current;
        CString english;
        Answer answer = Answer::Placeholder;    // right for two empty texts, as a new entry has
    };
    const Choice& Decide(int id, const CString& current, const CString& english);
    CArray<Choice, const Choice&> m_Choices;    // indexed by string id
};
