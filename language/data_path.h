// data_path.h -- where the language module finds the data folder and "lang.ini".
#pragma once

#include <framework/cstring.h>

namespace loomkit::detail {

// The data folder without a trailing backslash: the executable's folder (the current
// directory when the path has no folder), relocated by "Data" in "[Paths]" of "Config.ini".
CString GetDataPath();

// The language configuration file: the data folder followed by "\languages\lang.ini".
CString GetLanguageIniPath();

} // namespace loomkit::detail
