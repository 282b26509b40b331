// file_position.h -- where a file's pointer stands, which also tells whether the file can seek
// (a pipe or a console cannot).
#pragma once

#include <windows.h>

#include <cstdint>

namespace loomkit::zip {

inline bool FilePosition(HANDLE file, uint64_t* position)
{
    LARGE_INTEGER zero = {}, now;
    if (!SetFilePointerEx(file, zero, &now, FILE_CURRENT))
        return false;
    *position = static_cast<uint64_t>(now.QuadPart);
    return true;
}

} // namespace loomkit::zip
