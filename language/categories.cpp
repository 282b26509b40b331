// categories.cpp -- design-library category names: stored English names to shown names and back.
#include "loomkit/language.h"
#include "loomkit/string_ids.h"

namespace {

// The fifteen categories and the string ids of their translations, in lookup order.
struct Category {
    const wchar_t* english;
    int id;
};
constexpr Category kCategories[] = {
    {L"Accents", 4150},
    {L"Applique Shapes", 4151},
    {L"Artwork Cut Designs", 4152},
    {L"Artwork Cut Logos", 4153},
    {L"Artwork Cut Shapes", 4154},
    {L"Backgrounds", 4155},
    {L"Borders", 4156},
    {L"Connectors", 4157},
    {L"Designs", 4158},
    {L"Emoji", 4159},
    {L"Emoji Large", 4160},
    {L"Frames", 4161},
    {L"Crestwright Decors", 4162},
    {L"Crestwright Frames", 4163},
    {L"Split Designs", 4164},
};
static_assert(sizeof kCategories / sizeof kCategories[0] == LK_IDS_CATEGORY_LAST - LK_IDS_CATEGORY_FIRST + 1,
              "one row per category");
static_assert(kCategories[0].id == LK_IDS_CATEGORY_FIRST, "the categories' ids from the first on");

// Translation happens only when the caller asks with both selectors at 1 and a language is stored.
bool TranslationWanted(int selector1, int selector2)
{
    return selector1 == 1 && selector2 == 1 && CLanguage::GetCurrentLanguageIndex() != 0;
}

} // namespace

CString CLanguage::GetDataStr(const wchar_t* name, int selector1, int selector2)
{
    CString given(name);
    if (!TranslationWanted(selector1, selector2))
        return given;
    for (const Category& category : kCategories)
        if (given.CompareNoCase(category.english) == 0)
            return GetStr(category.id);
    return given;
}

CString CLanguage::GetDataEnglishStr(const wchar_t* name, int selector1, int selector2)
{
    CString given(name);
    if (!TranslationWanted(selector1, selector2))
        return given;
    for (const Category& category : kCategories)
        if (given.CompareNoCase(GetStr(category.id)) == 0)
            return CString(category.english);
    return given;
}
