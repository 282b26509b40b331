// item_text.cpp -- display caption, shortcut text, measured text and mnemonics of menu captions.
#include "menus/item_text.h"

#include <cwctype>

namespace menus {

CString DisplayCaption(const CString& caption)
{
    const int tab = caption.Find(L'\t');
    return tab < 0 ? caption : caption.Left(tab);
}

CString ShortcutText(const CString& caption)
{
    const int tab = caption.Find(L'\t');
    return tab < 0 ? CString() : caption.Mid(tab + 1);
}

CString WithoutFirstAmpersand(const CString& caption)
{
    // DrawText turns the marker into an underline, while a text extent would count it as a
    // character and make the caption too wide.
    CString measured = caption;
    const int ampersand = measured.Find(L'&');
    if (ampersand >= 0)
        measured.Delete(ampersand);
    return measured;
}

bool HasMnemonic(const CString& caption, wchar_t typed)
{
    const wint_t wanted = std::towupper(typed);
    // Starts at the last position that still has a character after it; captions shorter than two
    // characters skip the loop. In "A&&B" the second '&' is rejected, so 'B' does not match.
    for (int j = caption.GetLength() - 2; j >= 0; --j) {
        if (caption[j] == L'&' && std::towupper(caption[j + 1]) == wanted && (j == 0 || caption[j - 1] != L'&'))
            return true;
    }
    return false;
}

} // namespace menus
