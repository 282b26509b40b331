// table_parse.h -- a string table's UTF-16 text read into a dense table indexed by id: the part
// of loading that both of CLanguage's loaders share, whatever the characters came from. It uses
// only the framework's strings and arrays, so the native fuzz build compiles it as it stands.
#pragma once

#include <framework/collections.h>
#include <framework/cstring.h>

namespace loomkit::detail {

// Skips the CR, LF and NUL characters at `position`, then takes the characters up to the next
// one (or the end) as `line`; `position` is left on the character that ended it. 1 when the
// line is not empty.
int ReadTableLine(const wchar_t* chars, int size, int& position, CString& line);

// Stores every entry line of the text at its id in `table` (which the loaders have emptied),
// growing it, a later line of an id winning. Nonzero when the table is not empty afterwards.
int ParseTableText(const wchar_t* chars, int size, CStringArray& table);

} // namespace loomkit::detail
