// target_path.h -- where a file or folder extraction writes: the target checked to name a file
// (or folder) under the base folder, reserved device names made safe, and the full path in the
// form the file functions take at any length (\\?\).
#pragma once

#include "loomkit/zip.h"

#include <cstddef>
#include <string>

namespace loomkit::zip {

// What an extraction target resolves to.
struct TargetPath {
    std::wstring path;      // full, in the \\?\ form, used as it stands
    size_t keep = 0;        // folders whose paths are this long or shorter are never made
};

// Resolves `target` for a file or folder item; relative targets against `base`, a folder path
// ending in a separator (null when no valid base is set: relative targets are then refused).
// Every component that Windows would open as a device (CON, NUL, COM1, "aux.c", "LPT1 .txt"…)
// gets a "_" in front, as other archivers do, so that its bytes land in a plain file.
// ZS_BAD_ARGS for a file target that does not end in a name of its own (it ends in a separator,
// "." or "..") and for a relative target that resolves outside the base (a file must lie inside
// it, a folder inside or be the base itself); ZS_OPEN_FAILED when no full path can be made.
ZIPSTATUS ResolveTarget(const std::wstring* base, const std::wstring& target, bool folder, TargetPath* resolved);

// Makes every missing folder on the way to `target.path` whose path is longer than
// `target.keep`, and target.path itself when `withLast`. Failures are not reported: the
// creation of what goes into the folders shows them.
void MakeFolders(const TargetPath& target, bool withLast);

} // namespace loomkit::zip
