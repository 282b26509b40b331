// file_kind.h -- which format a file name stands for: Load reads a name ending in ".inb" (in
// any case) as binary and every other name as text. Shared with the tools, which choose the
// format of the file they write by the same rule.
#pragma once

#include <cstddef>

namespace ini {

inline bool NamesBinaryFile(const wchar_t* path, size_t length)
{
    if (length < 4)
        return false;
    auto fold = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; };
    const wchar_t* ending = path + length - 4;
    return ending[0] == L'.' && fold(ending[1]) == L'i' && fold(ending[2]) == L'n' && fold(ending[3]) == L'b';
}

} // namespace ini
