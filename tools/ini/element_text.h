// element_text.h -- a value's type and elements as readable text: integers in the notation
// they were read in, reals as short as they can be, characters and strings quoted.
#pragma once

#include <loomkit/ini.h>

#include <string>

namespace ini_tool {

// An 8-bit name or text of the engine, in the system's code page as the engine converts it.
std::wstring Wide(const char* bytes, size_t length);

// "integer (hexadecimal)", "real", "string"...
std::wstring TypeName(const CINIValue& value);

// "3 elements", "1 element", or for a string "12 characters".
std::wstring CountText(const CINIValue& value);

// All elements, as dump shows them: "$ff, $-1f", "'a', 'b'", "\"Rose; large\"".
std::wstring ElementsForDump(const CINIValue& value);

// One element, as get shows it: integers in decimal, booleans as the text writer writes them
// ("true" for 0), a character or a whole string (index 0) as it stands.
std::wstring ElementForGet(const CINIValue& value, int index);

// How many lines get prints: one per element, one for a string.
int GetLineCount(const CINIValue& value);

} // namespace ini_tool
