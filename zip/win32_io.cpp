// win32_io.cpp -- the archive code's byte interfaces over Win32: file handles and BCrypt.
#include "zip/win32_io.h"

#include <bcrypt.h>

namespace loomkit::zip {

namespace {

bool MoveTo(HANDLE file, uint64_t offset, DWORD from)
{
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, to, nullptr, from) != 0;
}

} // namespace

HandleInput::~HandleInput()
{
    if (m_owned && m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
}

uint32_t HandleInput::ReadAt(uint64_t offset, void* buffer, uint32_t n)
{
    DWORD got = 0;
    if (n == 0 || !MoveTo(m_file, offset, FILE_BEGIN) || !ReadFile(m_file, buffer, n, &got, nullptr))
        return 0;
    return got;
}

bool HandleInput::Length(uint64_t* length)
{
    LARGE_INTEGER zero = {}, end;
    if (!SetFilePointerEx(m_file, zero, &end, FILE_END))
        return false;
    *length = static_cast<uint64_t>(end.QuadPart);
    return true;
}

bool SystemRandom::Fill(uint8_t* bytes, size_t n)
{
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(n), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

} // namespace loomkit::zip
