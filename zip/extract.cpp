// extract.cpp -- delivering item data: into memory in pieces, into new files under the base
// directory (making the directories on the way), and into a caller's file handle.
#include "zip/reader.h"

#include "zip/item_stream.h"

#include <new>

namespace loomkit::zip {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsAbsolute(const std::wstring& path)
{
    return (!path.empty() && IsSeparator(path[0])) || (path.size() > 1 && path[1] == L':');
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Makes base (when given) and base + every folder on the way to and including dir; each is
// made only when missing. Failures show at the file creation.
void MakeDirectories(const std::wstring& base, const std::wstring& dir)
{
    if (!base.empty() && !Exists(base))
        CreateDirectoryW(base.c_str(), nullptr);
    size_t end = dir.size();
    while (end > 1 && IsSeparator(dir[end - 1]))
        --end;      // "a/b/" names the same folder as "a/b"
    for (size_t at = 1; at <= end; ++at) {
        if (at < end && !IsSeparator(dir[at]))
            continue;
        std::wstring path = base + dir.substr(0, at);
        if (!Exists(path))
            CreateDirectoryW(path.c_str(), nullptr);
    }
}

ZIPSTATUS ReadErrorResult(StreamError error, bool encrypted)
{
    switch (error) {
    case StreamError::Password: return ZS_NEED_PASSWORD;
    // A wrong password can pass the one-byte check; the CRC-32 or the length of what it
    // deciphers then tells.
    case StreamError::CrcMismatch:
    case StreamError::Truncated: return encrypted ? ZS_NEED_PASSWORD : ZS_BAD_ARCHIVE;
    default: return ZS_CODEC_ERROR;
    }
}

constexpr size_t kMaxPath = ZipReader::kPathUnits - 1;

// Bytes per WriteFile of a file or handle extraction: each write costs a system call, and zlib
// keeps a copy of the last 32 KiB after every inflate call, so blocks are large; the buffer
// stays with the reader, and the item is still never held whole.
constexpr uint32_t kWriteBlock = 256 * 1024;

} // namespace

ZIPSTATUS ZipReader::OpenCurrentItem()
{
    std::unique_ptr<ItemStream>& item = m_directory.OpenItem();
    item = ItemStream::Open(m_directory, m_password ? m_password->c_str() : nullptr);
    return item != nullptr ? ZS_OK : ZS_CODEC_ERROR;
}

ZIPSTATUS ZipReader::UnzipToMemory(int index, void* buffer, unsigned int length)
{
    if (index < 0 || buffer == nullptr)
        return ZS_BAD_ARGS;
    if (index != m_currentItem) {
        CloseMemoryItem();
        if (index >= m_directory.ItemCount())
            return ZS_BAD_ARGS;
        if (m_directory.GoTo(index))
            OpenCurrentItem();      // a failure shows as no open item below
        m_currentItem = index;
    }
    std::unique_ptr<ItemStream>& item = m_directory.OpenItem();
    StreamRead read;
    if (item == nullptr)
        read.error = StreamError::Failed;
    else
        read = item->Read(static_cast<uint8_t*>(buffer), length);
    bool encrypted = item != nullptr && item->Encrypted();
    if (read.delivered == 0 || read.error != StreamError::None)
        CloseMemoryItem();
    if (read.error != StreamError::None)
        return ReadErrorResult(read.error, encrypted);
    if (read.end)
        return ZS_OK;
    return read.delivered > 0 ? ZS_MORE_DATA : ZS_CODEC_ERROR;
}

ZIPSTATUS ZipReader::PrepareWholeItem(int index, ZIPENTRY* entry)
{
    CloseMemoryItem();
    if (index < 0 || index >= m_directory.ItemCount())
        return ZS_BAD_ARGS;
    return Describe(index, entry);
}

ZIPSTATUS ZipReader::CopyOpenItemTo(HANDLE output)
{
    ItemStream& item = *m_directory.OpenItem();
    if (m_extractBuffer == nullptr) {
        m_extractBuffer.reset(new (std::nothrow) uint8_t[kWriteBlock]);
        if (m_extractBuffer == nullptr)
            return ZS_ALLOC_FAILED;
    }
    for (;;) {
        StreamRead read = item.Read(m_extractBuffer.get(), kWriteBlock);
        if (read.error != StreamError::None)
            return ReadErrorResult(read.error, item.Encrypted());
        if (read.delivered > 0) {
            DWORD written = 0;
            if (!WriteFile(output, m_extractBuffer.get(), read.delivered, &written, nullptr) || written != read.delivered)
                return ZS_WRITE_ERROR;
        }
        if (read.end) {
            SetFileTime(output, &m_cachedEntry.creationTime, &m_cachedEntry.accessTime, &m_cachedEntry.writeTime);
            return ZS_OK;
        }
        if (read.delivered == 0)
            return ZS_CODEC_ERROR;
    }
}

ZIPSTATUS ZipReader::UnzipToFile(int index, const wchar_t* target)
{
    ZIPENTRY entry;
    ZIPSTATUS result = PrepareWholeItem(index, &entry);
    if (result != ZS_OK)
        return result;
    if (target == nullptr || *target == 0)
        return ZS_BAD_ARGS;
    std::wstring name(target);
    if (name.size() > kMaxPath)
        return ZS_OPEN_FAILED;
    if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) {
        bool absolute = IsAbsolute(name);
        if (!absolute && m_baseDir.size() + name.size() > kMaxPath)
            return ZS_OPEN_FAILED;
        MakeDirectories(absolute ? L"" : m_baseDir, name);
        return ZS_OK;
    }
    size_t split = name.find_last_of(L"\\/");
    std::wstring dir = split == std::wstring::npos ? L"" : name.substr(0, split + 1);
    std::wstring file = split == std::wstring::npos ? name : name.substr(split + 1);
    std::wstring base = IsAbsolute(dir) ? L"" : m_baseDir;
    std::wstring path = base + dir + file;
    if (path.size() > kMaxPath)
        return ZS_OPEN_FAILED;
    DWORD attributes = entry.attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                           FILE_ATTRIBUTE_ARCHIVE);
    auto create = [&] {
        return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    // The folders on the way mostly exist already: they are made (and checked) only when the
    // file cannot be created without them.
    HANDLE output = create();
    if (output == INVALID_HANDLE_VALUE) {
        MakeDirectories(base, dir);
        output = create();
    }
    if (output == INVALID_HANDLE_VALUE)
        return ZS_OPEN_FAILED;
    result = OpenCurrentItem();
    if (result == ZS_OK)
        result = CopyOpenItemTo(output);
    CloseHandle(output);
    m_directory.OpenItem().reset();
    return result;
}

ZIPSTATUS ZipReader::UnzipToHandle(int index, HANDLE output)
{
    ZIPENTRY entry;
    ZIPSTATUS result = PrepareWholeItem(index, &entry);
    if (result != ZS_OK)
        return result;
    if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY)
        return ZS_OK;
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return ZS_BAD_ARGS;
    result = OpenCurrentItem();
    if (result == ZS_OK)
        result = CopyOpenItemTo(output);
    m_directory.OpenItem().reset();
    return result;
}

} // namespace loomkit::zip
