// target_path.h -- where a file or folder extraction writes: the target checked to name a file
// (or folder) under the base folder, its components trimmed and reserved device names made safe
// as Windows reads a plain path, the full path in the form the file functions take at any length
// (\\?\), and the folders on the way.
#pragma once

#include "loomkit/zip.h"
#include "zip/relative_files.h"

#include <cstddef>
#include <string>

namespace loomkit::zip {

// What an extraction target resolves to.
struct TargetPath {
    std::wstring path;      // full, in the \\?\ form, used as it stands
    size_t keep = 0;        // folders whose paths are this long or shorter are never made
};

// Resolves `target` for a file or folder item. Each component loses its trailing dots and
// blanks, as Windows drops them from a plain path ("sub../f.txt" is sub\f.txt), and one that is
// left empty ("....") names the folder it is in. relative targets against `base`, a folder path
// ending in a separator (null when no valid base is set: relative targets are then refused).
// Every component that Windows would open as a device (CON, NUL, COM1, "aux.c", "LPT1 .txt"…)
// gets a "_" in front, as other archivers do, so that its bytes land in a plain file.
// ZS_BAD_ARGS for a file target that does not end in a name of its own (it ends in a separator,
// "." or "..") and for a relative target that resolves outside the base (a file must lie inside
// it, a folder inside or be the base itself); ZS_OPEN_FAILED when no full path can be made.
ZIPSTATUS ResolveTarget(const std::wstring* base, const std::wstring& target, bool folder, TargetPath* resolved);

// Whether `target` is the item's `name`, or ends with it after a separator ('/' and '\\' alike):
// the item is written under its own name rather than where the host chose.
bool NamedAfterItem(const wchar_t* target, const wchar_t* name);

// Opens the folders on the way to `target.path`, making the missing ones whose paths are longer
// than `target.keep`, each once and relative to its parent, and target.path itself when
// `withLast`: the last folder, or empty when one cannot be opened or made (a file in the way, an
// invalid name, no right); nothing below it is tried then.
OwnedHandle MakeFolders(const TargetPath& target, bool withLast);

} // namespace loomkit::zip
