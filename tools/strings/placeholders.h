// placeholders.h -- the printf placeholders of a text, and what each takes from the argument
// list: two texts whose placeholders take different arguments cannot share one Format call.
#pragma once

#include <framework/cstring.h>

#include <string>
#include <vector>

namespace strings_tool {

struct Placeholder {
    std::wstring written;       // as written: "%d", "%.2f", "%-8ls", "%%"
    std::wstring argument;      // what it consumes: "int", "long int", "* real", "wide string"...
                                // "literal %" for "%%", "malformed" for a "%" printf cannot read
};

std::vector<Placeholder> FindPlaceholders(const CString& text);

// "%d, %s" (or "none"): a list for messages.
std::wstring ListPlaceholders(const std::vector<Placeholder>& placeholders);

} // namespace strings_tool
