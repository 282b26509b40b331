// bench_files.cpp -- scratch files and quiet streams for the benchmarks.
#include "bench_files.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace bench {

// Small file helpers, plus a scoped redirect: the constructor keeps a duplicate of the descriptor
// and points the descriptor at NUL, and the destructor puts the duplicate back.
std::wstring TempPath(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

long long FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    // The high half counts units of 4 GiB: high 1 and low 5 give 4294967301.
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

QuietStream::QuietStream(int descriptor) : m_descriptor(descriptor)
{
    // Text still buffered has to go out before the switch, or it would end up in NUL; the
    // destructor flushes so that quiet text does not surface afterwards.
    fflush(descriptor == 1 ? stdout : stderr);
    m_saved = _dup(descriptor);
    int nul = _open("NUL", _O_WRONLY);
    _dup2(nul, descriptor);
    _close(nul);
}

QuietStream::~QuietStream()
{
    fflush(m_descriptor == 1 ? stdout : stderr);
    _dup2(m_saved, m_descriptor);
    _close(m_saved);
}

} // namespace bench
