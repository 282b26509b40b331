// relative_files.h -- opening, making, renaming and deleting files by a name relative to an open
// folder, and the owner of the kernel handles they give. Extraction works relative to folders so
// that no call takes a path longer than one component once the folder is open.
#pragma once

#include <framework/handle.h>

#include <string>

namespace loomkit::zip {

// Owns one kernel handle (empty when null or INVALID_HANDLE_VALUE) and closes it when it goes.
using OwnedHandle = fw::KernelHandle;

// NT status values of the relative calls (the ones callers tell apart).
constexpr LONG kStatusSuccess = 0;
constexpr LONG kStatusNameCollision = static_cast<LONG>(0xC0000035);    // STATUS_OBJECT_NAME_COLLISION

// The NT form of a path in the \\?\ form: \\?\C:\… is \??\C:\… .
std::wstring NtPath(const std::wstring& extended);

// Opens the existing folder at `ntPath`.
OwnedHandle OpenFolder(const std::wstring& ntPath, LONG* status);

// Opens the folder `name` in `folder`, making it when it is missing; *status tells why it
// failed (a file of that name, an invalid name, no right to make it).
OwnedHandle OpenOrMakeFolder(HANDLE folder, const std::wstring& name, LONG* status);

// Creates the new file `name` in `folder` for writing and deleting; it must not exist yet.
OwnedHandle CreateNewFile(HANDLE folder, const std::wstring& name, DWORD attributes, LONG* status);

// The attributes of `name` in `folder`; INVALID_FILE_ATTRIBUTES when it does not exist.
DWORD AttributesOf(HANDLE folder, const std::wstring& name);

// Gives the open file the name `name`: relative to `folder`, or an NT path when `folder` is null. Without `replace`, a file of that name makes it fail with
// kStatusNameCollision.
LONG RenameOpenFile(HANDLE file, HANDLE folder, const std::wstring& name, bool replace);

// Marks the open file for deletion when its last handle closes.
void DeleteWhenClosed(HANDLE file);

// The path as the file system compares names: each unit upper-cased by the system's table, so
// that "a.txt" and "A.TXT", or "ä" and "Ä", give one text.
std::wstring FoldedPath(const std::wstring& path);

} // namespace loomkit::zip
