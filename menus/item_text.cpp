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

bool HasMnemonic(const CString& caption, unsigned typed)
{
    // A menu key is one UTF-16 unit: a character past it is no caption's mnemonic.
    if (typed > 0xFFFF)
        return false;
    const int length = caption.GetLength();
    for (int j = 0; j + 1 < length; ++j) {
        if (caption[j] != L'&')
            continue;
        if (caption[j + 1] == L'&') {
            ++j; // "&&" shows one literal ampersand
            continue;
        }
        return std::towupper(caption[j + 1]) == std::towupper(static_cast<wchar_t>(typed));
    }
    return false;
}

} // namespace menus
