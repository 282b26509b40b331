// target_path.cpp -- resolving extraction targets: device names, file-name and base-folder
// checks, full paths in the \\?\ form, and the folders on the way.
#include "zip/target_path.h"

#include "zip/name_match.h"
#include "zip/names.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace loomkit::zip {

namespace {

bool IsAbsolute(const std::wstring& path)
{
    return (!path.empty() && IsSeparator(path[0])) || (path.size() > 1 && path[1] == L':');
}

bool SameLetters(const wchar_t* text, size_t length, const char* word)
{
    size_t i = 0;
    for (; i < length && word[i] != 0; ++i) {
        if (FoldAscii(text[i]) != static_cast<wchar_t>(word[i]))
            return false;
    }
    return i == length && word[i] == 0;
}

// Windows takes a component for a device when the part before its first dot or colon, without
// trailing blanks, is a device name; trailing dots and blanks of the whole component do not count.
bool IsDeviceName(const wchar_t* component, size_t length)
{
    while (length > 0 && (component[length - 1] == L'.' || component[length - 1] == L' '))
        --length;
    size_t stem = 0;
    while (stem < length && component[stem] != L'.' && component[stem] != L':')
        ++stem;
    while (stem > 0 && component[stem - 1] == L' ')
        --stem;
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (SameLetters(component, stem, device))
            return true;
    if (stem != 4 || !(SameLetters(component, 3, "COM") || SameLetters(component, 3, "LPT")))
        return false;
    wchar_t digit = component[3];
    return (digit >= L'0' && digit <= L'9') || digit == 0x00B9 || digit == 0x00B2 || digit == 0x00B3;
}

bool IsDotOrBlank(wchar_t c) { return c == L'.' || c == L' '; }

// The target as Windows reads the components of a plain path: trailing dots and blanks dropped
// ("." and ".." stay: they are resolved later), a component left empty by that dropped with its
// separator, and a "_" in front of each component that would open a device.
std::wstring PlainComponents(const std::wstring& path)
{
    std::wstring plain;
    plain.reserve(path.size() + 4);
    for (size_t start = 0; start <= path.size();) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        size_t length = end - start;
        bool relative = (length == 1 && path[start] == L'.') || (length == 2 && path.compare(start, 2, L"..") == 0);
        while (!relative && length > 0 && IsDotOrBlank(path[start + length - 1]))
            --length;
        bool separator = end < path.size();
        if (length > 0 || end == start) {
            if (IsDeviceName(path.c_str() + start, length))
                plain += L'_';
            plain.append(path, start, length);
            if (separator)
                plain += path[end];
        }
        start = end + 1;
    }
    return plain;
}

// The path as the file functions read a plain path: made full against the current directory,
// "." and ".." resolved, slashes turned into backslashes. Empty on failure.
std::wstring FullPath(const std::wstring& path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
        if (length == 0)
            return std::wstring();
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

// A full path that the file functions take at any length and use as it stands, with no device
// names and no MAX_PATH limit. Paths already in a \\?\ or \\.\ form are kept.
std::wstring ExtendedPath(const std::wstring& full)
{
    if (full.compare(0, 4, L"\\\\?\\") == 0 || full.compare(0, 4, L"\\\\.\\") == 0)
        return full;
    if (full.compare(0, 2, L"\\\\") == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// Length of the part no folder can be made for: "\\?\C:" or "\\?\UNC\server\share"; the
// whole path when it has neither form.
size_t RootLength(const std::wstring& extended)
{
    if (extended.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
        size_t server = extended.find(L'\\', 8);
        size_t share = server == std::wstring::npos ? server : extended.find(L'\\', server + 1);
        return share == std::wstring::npos ? extended.size() : share;
    }
    if (extended.compare(0, 4, L"\\\\?\\") == 0 && extended.size() >= 6 && extended[5] == L':')
        return 6;
    return extended.size();
}

bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& start)
{
    return text.size() >= start.size() &&
           CompareStringOrdinal(text.c_str(), static_cast<int>(start.size()), start.c_str(),
                                static_cast<int>(start.size()), TRUE) == CSTR_EQUAL;
}

// The last component names a file only when it is not empty, "." or "..".
bool EndsInAName(const std::wstring& target)
{
    size_t split = target.find_last_of(L"\\/");
    std::wstring last = split == std::wstring::npos ? target : target.substr(split + 1);
    return !last.empty() && last != L"." && last != L"..";
}

} // namespace

ZIPSTATUS ResolveTarget(const std::wstring* base, const std::wstring& target, bool folder, TargetPath* resolved)
{
    std::wstring name = PlainComponents(target);
    if (!folder && !EndsInAName(name))
        return ZS_BAD_ARGS;
    bool absolute = IsAbsolute(name);
    if (!absolute && base == nullptr)
        return ZS_BAD_ARGS;
    std::wstring full = FullPath(absolute ? name : *base + name);
    if (full.empty())
        return ZS_OPEN_FAILED;
    if (!folder && IsSeparator(full.back()))
        return ZS_BAD_ARGS;
    resolved->path = ExtendedPath(full);
    if (absolute) {
        resolved->keep = RootLength(resolved->path);
        return ZS_OK;
    }
    std::wstring baseFull = FullPath(*base);    // ends in a backslash, as the base does
    if (baseFull.empty())
        return ZS_OPEN_FAILED;
    bool inside = full.size() > baseFull.size() && StartsWithIgnoringCase(full, baseFull);
    bool isBase = full.size() + 1 >= baseFull.size() && StartsWithIgnoringCase(baseFull, full);
    if (!inside && !(folder && isBase))
        return ZS_BAD_ARGS;
    // The base folder is made when it is missing; the folders above it must exist.
    std::wstring extendedBase = ExtendedPath(baseFull);
    size_t parent = extendedBase.find_last_of(L'\\', extendedBase.size() - 2);
    resolved->keep = std::max(parent == std::wstring::npos ? 0 : parent, RootLength(extendedBase));
    return ZS_OK;
}

OwnedHandle MakeFolders(const TargetPath& target, bool withLast)
{
    const std::wstring& path = target.path;
    size_t end = withLast ? path.size() : path.rfind(L'\\');
    if (end == std::wstring::npos || end < target.keep)
        return OwnedHandle();
    // The folders up to `keep` must exist; a drive or share root is opened with its separator.
    std::wstring kept = path.substr(0, target.keep);
    if (target.keep == RootLength(path))
        kept += L'\\';
    LONG status;
    OwnedHandle folder = OpenFolder(NtPath(kept), &status);
    for (size_t start = target.keep + 1; folder && start < end;) {
        size_t stop = std::min(path.find(L'\\', start), end);
        if (stop > start)
            folder = OpenOrMakeFolder(folder.Get(), path.substr(start, stop - start), &status);
        start = stop + 1;
    }
    return folder;
}

bool NamedAfterItem(const wchar_t* target, const wchar_t* name)
{
    size_t targetLength = std::wcslen(target), nameLength = std::wcslen(name);
    if (nameLength == 0 || targetLength < nameLength)
        return false;
    size_t start = targetLength - nameLength;
    if (start > 0 && !IsSeparator(target[start - 1]))
        return false;
    for (size_t i = 0; i < nameLength; ++i) {
        wchar_t a = target[start + i], b = name[i];
        if (a != b && !(IsSeparator(a) && IsSeparator(b)))
            return false;
    }
    return true;
}

} // namespace loomkit::zip
