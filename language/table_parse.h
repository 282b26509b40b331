// table_parse.h -- a string table's UTF-16 text read into a dense table indexed by id: the part
// of loading that both of CLanguage's loaders share, whatever the characters came from. It uses
// only the framework's strings and arrays, so the native fuzz build compiles it as it stands.
#pragma once

#include <framework/collections.h>
#include <framework/cstring.h>

namespace loomkit::detail {

// Fills `table` with the entries of the text, each at its id, a later line of an id winning: the
// table is then as long as the highest id plus one, and whatever it held before is gone (its
// strings' buffers are written over where they can be). Nonzero when the table is not empty.
int ParseTableText(const wchar_t* chars, int size, CStringArray& table);

} // namespace loomkit::detail
