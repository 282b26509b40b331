// library_reads.h -- LibraryReads: stands between loomkit64.dll and ReadFile, so that a source
// test can change a file while the library reads it, or make a read fail part-way.
#pragma once

#include <windows.h>

#include <functional>

namespace zip_fixture {

class LibraryReads {
public:
    // Before each of the library's reads of `watched`, `before` runs with the read's number
    // (from 1) and answers 0 to let the read go on, or an error code that the read then fails
    // with, reading nothing. Reads of other handles go on untouched.
    LibraryReads(HANDLE watched, std::function<DWORD(int read)> before);
    ~LibraryReads();
    LibraryReads(const LibraryReads&) = delete;
    LibraryReads& operator=(const LibraryReads&) = delete;
};

} // namespace zip_fixture
