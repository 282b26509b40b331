// win32_io.cpp -- the archive code's interfaces over Win32: file handles, a page-file mapping,
// the system clock and BCrypt.
#include "zip/win32_io.h"

#include "zip/bytes.h"
#include "zip/times.h"

#include <bcrypt.h>

#include <new>

namespace loomkit::zip {

namespace {

bool MoveFilePointer(HANDLE file, uint64_t offset, DWORD from)
{
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, to, nullptr, from) != 0;
}

bool ReadExactAt(HANDLE file, uint64_t offset, void* buffer, DWORD n)
{
    DWORD got = 0;
    return MoveFilePointer(file, offset, FILE_BEGIN) && ReadFile(file, buffer, n, &got, nullptr) && got == n;
}

// A Windows, OS/2 or DOS program: "MZ", and a new-style header signature where the DOS header points.
bool IsExecutable(HANDLE file, uint64_t size)
{
    constexpr DWORD kNewHeaderOffset = 0x3C;
    uint8_t dosHeader[64];
    if (size < sizeof dosHeader || !ReadExactAt(file, 0, dosHeader, sizeof dosHeader) || Get16(dosHeader) != 0x5A4D)
        return false;
    uint32_t newHeader = Get32(dosHeader + kNewHeaderOffset);
    uint8_t signature[2];
    if (newHeader + 2ull > size || !ReadExactAt(file, newHeader, signature, 2))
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

CurrentTime Now()
{
    FILETIME utc, local;
    GetSystemTimeAsFileTime(&utc);
    FileTimeToLocalFileTime(&utc, &local);
    return {FileTimeToDosStamp(local), FileTimeToUnixTime(utc)};
}

// A file or a stream read through a handle, closed at the end when owned.
class HandleSource final : public ItemSource {
public:
    HandleSource(HANDLE handle, bool owned) : m_handle(handle), m_owned(owned ? handle : nullptr) {}

    // A seekable handle is described by its file; a stream is stamped now, with the length the
    // host announced (0: unknown).
    ZIPSTATUS Describe(uint64_t announced)
    {
        uint64_t position = 0;
        if (FilePosition(m_handle, &position))
            return DescribeFile();
        facts = ItemFacts::Stream(announced != 0 ? static_cast<int64_t>(announced) : ItemFacts::kNoExpectedSize, Now());
        return ZS_OK;
    }

protected:
    uint32_t Piece(const uint8_t** data, uint8_t* scratch, uint32_t max) override
    {
        DWORD got = 0;
        if (ReadFile(m_handle, scratch, max, &got, nullptr))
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
    bool ReadFailed() const override { return m_readFailed; }

private:
    ZIPSTATUS DescribeFile()
    {
        // Two information classes rather than GetFileInformationByHandle, which also asks for the
        // volume's serial number: under Wine that alone costs about half a millisecond a file.
        FILE_BASIC_INFO basic;
        FILE_STANDARD_INFO standard;
        if (!GetFileInformationByHandleEx(m_handle, FileBasicInfo, &basic, sizeof basic) ||
            !GetFileInformationByHandleEx(m_handle, FileStandardInfo, &standard, sizeof standard))
            return ZS_OPEN_FAILED;
        uint64_t size = static_cast<uint64_t>(standard.EndOfFile.QuadPart);
        bool directory = (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        facts.externalAttributes = ItemFacts::FileAttributes(basic.FileAttributes, !directory && IsExecutable(m_handle, size));
        facts.expectedSize = static_cast<int64_t>(size);
        FILETIME lastWrite = AsFileTime(basic.LastWriteTime);
        facts.unixAccess = FileTimeToUnixTime(AsFileTime(basic.LastAccessTime));
        facts.unixWrite = FileTimeToUnixTime(lastWrite);
        facts.unixCreation = FileTimeToUnixTime(AsFileTime(basic.CreationTime));
        // DOS stamps are local time by the format's convention; the reader takes them so too.
        FILETIME localWrite;
        FileTimeToLocalFileTime(&lastWrite, &localWrite);
        facts.dosStamp = FileTimeToDosStamp(localWrite);
        return MoveFilePointer(m_handle, 0, FILE_BEGIN) ? ZS_OK : ZS_OPEN_FAILED;
    }

    HANDLE m_handle;
    fw::KernelHandle m_owned; // the same handle when it is ours to close
    bool m_readFailed = false;
};

ZIPSTATUS OpenHandleSource(HANDLE handle, bool owned, uint64_t announced, std::unique_ptr<ItemSource>* source)
{
    fw::KernelHandle untilTaken(owned ? handle : nullptr); // closed here if no source takes it
    std::unique_ptr<HandleSource> opened(new (std::nothrow) HandleSource(handle, owned));
    if (opened == nullptr)
        return ZS_ALLOC_FAILED;
    untilTaken.Release();
    ZIPSTATUS described = opened->Describe(announced);
    if (described == ZS_OK)
        *source = std::move(opened);
    return described;
}

// A view of a page-file mapping, unmapped and closed with the output.
class PageFileOutput final : public MemoryOutput {
public:
    PageFileOutput(fw::KernelHandle&& mapping, fw::MappedView&& view, uint32_t capacity)
        : MemoryOutput(static_cast<uint8_t*>(view.Get()), capacity), m_mapping(std::move(mapping)),
          m_view(std::move(view))
    {
    }

private:
    fw::KernelHandle m_mapping;
    fw::MappedView m_view; // after the mapping: unmapped before it is closed
};

} // namespace

uint32_t HandleInput::ReadAt(uint64_t offset, void* buffer, uint32_t n)
{
    DWORD got = 0;
    if (n == 0 || !MoveFilePointer(m_file, offset, FILE_BEGIN) || !ReadFile(m_file, buffer, n, &got, nullptr))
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

ZIPSTATUS HandleOutput::Write(const void* data, uint32_t n)
{
    DWORD written = 0;
    return WriteFile(m_file, data, n, &written, nullptr) && written == n ? ZS_OK : ZS_WRITE_ERROR;
}

ZIPSTATUS HandleOutput::MoveTo(uint64_t position)
{
    return m_canSeek && MoveFilePointer(m_file, position, FILE_BEGIN) ? ZS_OK : ZS_UNSEEKABLE;
}

std::unique_ptr<MemoryOutput> MakePageFileOutput(uint32_t capacity)
{
    fw::KernelHandle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, capacity, nullptr));
    if (!mapping)
        return nullptr;
    fw::MappedView view(MapViewOfFile(mapping.Get(), FILE_MAP_ALL_ACCESS, 0, 0, capacity));
    if (!view)
        return nullptr;
    // Both are closed here unless the output was made and took them.
    return std::unique_ptr<MemoryOutput>(new (std::nothrow) PageFileOutput(std::move(mapping), std::move(view), capacity));
}

ZIPSTATUS OpenItemSource(const SourceSpec& origin, std::unique_ptr<ItemSource>* source)
{
    switch (origin.kind) {
    case SourceSpec::Kind::File: {
        if (origin.path == nullptr || *origin.path == 0)
            return ZS_BAD_ARGS;
        HANDLE file = CreateFileW(origin.path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return ZS_OPEN_FAILED;
        return OpenHandleSource(file, true, 0, source);
    }
    case SourceSpec::Kind::Handle:
        if (origin.handle == nullptr || origin.handle == INVALID_HANDLE_VALUE)
            return ZS_BAD_ARGS;
        return OpenHandleSource(origin.handle, false, origin.length, source);
    case SourceSpec::Kind::Memory:
        if (origin.memory == nullptr || origin.length == 0)
            return ZS_BAD_ARGS;
        source->reset(new (std::nothrow) MemorySource(origin.memory, origin.length, Now()));
        return *source != nullptr ? ZS_OK : ZS_ALLOC_FAILED;
    case SourceSpec::Kind::Folder:
        source->reset(new (std::nothrow) FolderSource(Now()));
        return *source != nullptr ? ZS_OK : ZS_ALLOC_FAILED;
    }
    return ZS_BAD_ARGS;
}

std::wstring CurrentDirectory()
{
    std::wstring current;
    for (DWORD length = MAX_PATH;;) {
        current.resize(length);
        DWORD needed = GetCurrentDirectoryW(length, &current[0]);
        if (needed < length) {
            current.resize(needed);     // empty on failure
            return current;
        }
        length = needed;
    }
}

bool SystemRandom::Fill(uint8_t* bytes, size_t n)
{
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(n), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

} // namespace loomkit::zip
