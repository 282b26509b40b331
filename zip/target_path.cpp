// target_path.cpp -- resolving extraction targets: device names, file-name and base-folder
// checks, full paths in the \\?\ form, and the folders on the way.
#include "zip/target_path.h"

#include <windows.h>

#include <algorithm>

namespace loomkit::zip {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsAbsolute(const std::wstring& path)
{
    return (!path.empty() && IsSeparator(path[0])) || (path.size() > 1 && path[1] == L':');
}

bool SameLetters(const wchar_t* text, size_t length, const char* word)
{
    size_t i = 0;
    for (; i < length && word[i] != 0; ++i) {
        wchar_t c = text[i] >= L'a' && text[i] <= L'z' ? static_cast<wchar_t>(text[i] - L'a' + L'A') : text[i];
        if (c != static_cast<wchar_t>(word[i]))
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

std::wstring WithoutDeviceNames(const std::wstring& path)
{
    std::wstring safe;
    safe.reserve(path.size() + 4);
    for (size_t start = 0; start <= path.size();) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (IsDeviceName(path.c_str() + start, end - start))
            safe += L'_';
        safe.append(path, start, end - start + (end < path.size() ? 1 : 0));
        start = end + 1;
    }
    return safe;
}

// The path as the file functions read a plain path: made full against the current directory,
// "." and ".." resolved, slashes turned into backslashes, the last component's trailing dots and
// blanks dropped. Empty on failure.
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
    std::wstring name = WithoutDeviceNames(target);
    if (!folder && !EndsInAName(name))
        return ZS_BAD_ARGS;
    bool absolute = IsAbsolute(name);
    if (!absolute && base == nullptr)
        return ZS_BAD_ARGS;
    std::wstring full = FullPath(absolute ? name : *base + name);
    if (full.empty())
        return ZS_OPEN_FAILED;
    // "a/..." names the folder a: the trailing dots go, as with any plain path.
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

void MakeFolders(const TargetPath& target, bool withLast)
{
    const std::wstring& path = target.path;
    for (size_t at = target.keep + 1; at <= path.size(); ++at) {
        bool folderEnds = at < path.size() ? path[at] == L'\\' : withLast && path[at - 1] != L'\\';
        if (!folderEnds)
            continue;
        std::wstring folder = path.substr(0, at);
        if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
            CreateDirectoryW(folder.c_str(), nullptr);
    }
}

} // namespace loomkit::zip
