// bench_files.h -- the benchmarks' scratch files and quiet streams.
#pragma once

#include <string>

namespace bench {

// A file name in the temporary folder.
std::wstring TempPath(const wchar_t* name);
void WriteBytes(const std::wstring& path, const std::string& bytes);
long long FileSize(const std::wstring& path);

// Sends a standard stream (1 or 2) to NUL while it lives: what the library or a tool writes
// there is not part of the figures.
class QuietStream {
public:
    explicit QuietStream(int descriptor);
    ~QuietStream();
    QuietStream(const QuietStream&) = delete;
    QuietStream& operator=(const QuietStream&) = delete;

private:
    int m_descriptor;
    int m_saved;
};

} // namespace bench
