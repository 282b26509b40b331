// item_text.h -- the parts of a menu caption: display caption and shortcut text around the first
// tab, the text that is measured, and mnemonic matching; framework strings only, no Win32.
#pragma once

#include <framework/cstring.h>

namespace menus {

// Up to the first tab; the whole caption when there is none.
CString DisplayCaption(const CString& caption);
// After the first tab; empty when there is none.
CString ShortcutText(const CString& caption);
// The caption as it is measured: its first '&' removed.
CString WithoutFirstAmpersand(const CString& caption);
// Whether `typed` is the caption's mnemonic, as the menu underlines it: the character after the
// first '&' that is not part of a pair "&&", both compared upper-cased by the C runtime. A typed
// character outside the 16-bit range matches nothing.
bool HasMnemonic(const CString& caption, unsigned typed);

} // namespace menus
