// item_source.cpp -- opening and reading the sources of additions, with their attributes and times.
#include "zip/item_source.h"

#include "zip/bytes.h"
#include "zip/codec.h"
#include "zip/times.h"

#include <cstring>

namespace loomkit::zip {

namespace {

constexpr uint32_t kUnixDirectory = 0x4000, kUnixFile = 0x8000;
constexpr uint32_t kOwnerRead = 0x0100, kOwnerWrite = 0x0080, kOwnerExecute = 0x0040;
constexpr uint32_t kStreamAttributes = 0x80000000;  // a regular Unix file with no permissions
constexpr uint32_t kFolderAttributes = 0x41C00010;  // drwx------ and the DOS directory bit

bool MoveTo(HANDLE file, LONGLONG position, DWORD from, LONGLONG* now = nullptr)
{
    LARGE_INTEGER to, at;
    to.QuadPart = position;
    if (!SetFilePointerEx(file, to, &at, from))
        return false;
    if (now != nullptr)
        *now = at.QuadPart;
    return true;
}

bool ReadAt(HANDLE file, LONGLONG position, void* buffer, DWORD n)
{
    DWORD got = 0;
    return MoveTo(file, position, FILE_BEGIN) && ReadFile(file, buffer, n, &got, nullptr) && got == n;
}

// A Windows, OS/2 or DOS program: "MZ", and a new-style header signature where the DOS header points.
bool IsExecutable(HANDLE file, uint64_t size)
{
    constexpr DWORD kNewHeaderOffset = 0x3C;
    uint8_t dosHeader[64];
    if (size < sizeof dosHeader || !ReadAt(file, 0, dosHeader, sizeof dosHeader) || Get16(dosHeader) != 0x5A4D)
        return false;
    uint32_t newHeader = Get32(dosHeader + kNewHeaderOffset);
    uint8_t signature[2];
    if (newHeader + 2ull > size || !ReadAt(file, newHeader, signature, 2))
        return false;
    uint16_t kind = Get16(signature);
    return kind == 0x4550 || kind == 0x454E || kind == 0x454C || kind == 0x584C;   // PE, NE, LE, LX
}

FILETIME AsFileTime(const LARGE_INTEGER& ticks)
{
    FILETIME time;
    time.dwLowDateTime = ticks.u.LowPart;
    time.dwHighDateTime = static_cast<DWORD>(ticks.u.HighPart);
    return time;
}

} // namespace

ItemSource::~ItemSource() { Release(); }

void ItemSource::Release()
{
    if (m_ownsHandle && m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle);
    m_handle = nullptr;
    m_ownsHandle = false;
}

// Memory, folder and stream sources are stamped with the current time: the DOS stamp in local
// time as the format expects, the Unix times in UTC.
void ItemSource::StampNow()
{
    FILETIME utc, local;
    GetSystemTimeAsFileTime(&utc);
    FileTimeToLocalFileTime(&utc, &local);
    dosStamp = FileTimeToDosStamp(local);
    unixWrite = unixAccess = unixCreation = FileTimeToUnixTime(utc);
}

ZIPSTATUS ItemSource::Open(const SourceSpec& origin)
{
    switch (origin.kind) {
    case SourceSpec::Kind::File: {
        if (origin.path == nullptr || *origin.path == 0)
            return ZS_BAD_ARGS;
        HANDLE file = CreateFileW(origin.path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return ZS_OPEN_FAILED;
        return OpenHandle(file, true, 0);
    }
    case SourceSpec::Kind::Handle:
        if (origin.handle == nullptr || origin.handle == INVALID_HANDLE_VALUE)
            return ZS_BAD_ARGS;
        return OpenHandle(origin.handle, false, origin.length);
    case SourceSpec::Kind::Memory:
        if (origin.memory == nullptr || origin.length == 0)
            return ZS_BAD_ARGS;
        m_memory = static_cast<const uint8_t*>(origin.memory);
        m_memoryLength = origin.length;
        externalAttributes = kStreamAttributes;
        expectedSize = static_cast<int64_t>(origin.length);
        StampNow();
        return ZS_OK;
    case SourceSpec::Kind::Folder:
        externalAttributes = kFolderAttributes;
        expectedSize = 0;
        StampNow();
        return ZS_OK;
    }
    return ZS_BAD_ARGS;
}

ZIPSTATUS ItemSource::OpenHandle(HANDLE handle, bool owned, uint64_t announced)
{
    m_handle = handle;
    m_ownsHandle = owned;
    LONGLONG position = 0;
    if (MoveTo(handle, 0, FILE_CURRENT, &position))
        return DescribeSeekable();
    externalAttributes = kStreamAttributes;
    expectedSize = announced != 0 ? static_cast<int64_t>(announced) : kNoExpectedSize;
    StampNow();
    return ZS_OK;
}

ZIPSTATUS ItemSource::DescribeSeekable()
{
    // Two information classes rather than GetFileInformationByHandle, which also asks for the
    // volume's serial number: under Wine that alone costs about half a millisecond a file.
    FILE_BASIC_INFO basic;
    FILE_STANDARD_INFO standard;
    if (!GetFileInformationByHandleEx(m_handle, FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(m_handle, FileStandardInfo, &standard, sizeof standard))
        return ZS_OPEN_FAILED;
    uint64_t size = static_cast<uint64_t>(standard.EndOfFile.QuadPart);
    DWORD dosBits = basic.FileAttributes &
                    (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY |
                     FILE_ATTRIBUTE_ARCHIVE);
    bool directory = (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    uint32_t mode = (directory ? kUnixDirectory : kUnixFile) | kOwnerRead;
    if ((basic.FileAttributes & FILE_ATTRIBUTE_READONLY) == 0)
        mode |= kOwnerWrite;
    if (!directory && IsExecutable(m_handle, size))
        mode |= kOwnerExecute;
    externalAttributes = (mode << 16) | dosBits;
    expectedSize = static_cast<int64_t>(size);
    FILETIME lastWrite = AsFileTime(basic.LastWriteTime);
    unixAccess = FileTimeToUnixTime(AsFileTime(basic.LastAccessTime));
    unixWrite = FileTimeToUnixTime(lastWrite);
    unixCreation = FileTimeToUnixTime(AsFileTime(basic.CreationTime));
    // DOS stamps are local time by the format's convention; the reader takes them so too.
    FILETIME localWrite;
    FileTimeToLocalFileTime(&lastWrite, &localWrite);
    dosStamp = FileTimeToDosStamp(localWrite);
    return MoveTo(m_handle, 0, FILE_BEGIN) ? ZS_OK : ZS_OPEN_FAILED;
}

uint32_t ItemSource::Next(const uint8_t** data, uint8_t* scratch, uint32_t max)
{
    uint32_t count = 0;
    *data = scratch;
    if (m_memory != nullptr) {
        count = m_memoryLength - m_memoryPos < max ? static_cast<uint32_t>(m_memoryLength - m_memoryPos) : max;
        *data = m_memory + m_memoryPos;
        m_memoryPos += count;
    } else if (m_handle != nullptr) {
        count = ReadHandle(scratch, max);
    }
    crc = Crc32(crc, *data, count);
    bytesRead += count;
    return count;
}

uint32_t ItemSource::ReadHandle(uint8_t* into, uint32_t max)
{
    DWORD got = 0;
    if (ReadFile(m_handle, into, max, &got, nullptr))
        return got;                 // 0 at the end of a file, or of a pipe's data
    switch (GetLastError()) {
    case ERROR_MORE_DATA:           // a message-mode pipe's message goes on past this read
        return got;
    case ERROR_BROKEN_PIPE:         // the pipe's writer has closed it: the stream's end
    case ERROR_HANDLE_EOF:
        return 0;
    default:
        m_readFailed = true;
        return 0;
    }
}

ZIPSTATUS ItemSource::EndStatus() const
{
    if (m_readFailed)
        return ZS_READ_ERROR;
    if (expectedSize >= 0 && bytesRead < static_cast<uint64_t>(expectedSize))
        return ZS_SIZE_CHANGED;
    return ZS_OK;
}

} // namespace loomkit::zip
