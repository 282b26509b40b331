// translation_rule.h -- whether a translation is shown: it must keep the English text's counts of
// "%" (format placeholders) and of line breaks, else GetStr answers the English text. CLanguage
// and the string-table checker share it.
#pragma once

#include <framework/cstring.h>

namespace loomkit::detail {

struct SpecialCounts {
    int percents = 0;
    int breaks = 0;
};

inline SpecialCounts CountSpecials(const CString& text)
{
    SpecialCounts counts;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == L'%')
            ++counts.percents;
        else if (text[i] == L'\n')
            ++counts.breaks;
    }
    return counts;
}

inline bool KeepsSpecials(const CString& translated, const CString& english)
{
    const SpecialCounts mine = CountSpecials(translated), theirs = CountSpecials(english);
    return mine.percents == theirs.percents && mine.breaks == theirs.breaks;
}

} // namespace loomkit::detail
