// text_marks.h -- the marks of a text besides its placeholders: keyboard mnemonics ("&") and
// escaped tabs and line breaks that the library's trimming loses at either end.
#pragma once

#include <framework/cstring.h>

namespace strings_tool {

// Mnemonic marks: an "&" before any character but another "&" ("&&" shows one "&"); a final
// "&" marks nothing.
int CountMnemonics(const CString& text);

enum class LostEscape { None, Tab, LineBreak };

// What the trimming removes of an entry line's text (everything after its first "="): an
// escaped tab or line break that stands before the first or after the last other character.
struct LostEscapes {
    LostEscape atStart = LostEscape::None;
    LostEscape atEnd = LostEscape::None;
};
LostEscapes FindLostEscapes(const CString& rawText);

} // namespace strings_tool
