// extract_files.cpp -- delivering whole items into files under the base directory (making the
// directories on the way) and into a caller's file handle: the Win32 side of extraction.
#include "zip/reader.h"

#include "zip/item_file.h"
#include "zip/item_stream.h"
#include "zip/target_path.h"

#include <new>

namespace loomkit::zip {

namespace {

// Bytes per WriteFile of a file or handle extraction: each write costs a system call, and zlib
// keeps a copy of the last 32 KiB after every inflate call, so blocks are large; the buffer
// stays with the reader, and the item is still never held whole.
constexpr uint32_t kWriteBlock = 256 * 1024;

} // namespace

ZIPSTATUS ZipReader::PrepareWholeItem(int index, ZIPENTRY64* entry)
{
    InterruptPieceItem();
    if (index < 0 || index >= m_directory.ItemCount())
        return ZS_BAD_ARGS;
    return Describe(index, entry);
}

ZIPSTATUS ZipReader::CopyWholeItemTo(HANDLE output)
{
    std::unique_ptr<ItemStream> opened = ItemStream::Open(m_directory, m_cachedItem, m_tools, Password());
    if (opened == nullptr)
        return ZS_ALLOC_FAILED;
    ItemStream& item = *opened;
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
    ZIPENTRY64 entry;
    ZIPSTATUS result = PrepareWholeItem(index, &entry);
    if (result != ZS_OK)
        return result;
    if (target == nullptr || *target == 0)
        return ZS_BAD_ARGS;
    bool folder = (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    TargetPath resolved;
    result = ResolveTarget(m_baseDir.empty() ? nullptr : &m_baseDir, target, folder, &resolved);
    if (result != ZS_OK)
        return result;
    if (folder) {
        DWORD there = GetFileAttributesW(resolved.path.c_str());
        if (there != INVALID_FILE_ATTRIBUTES && (there & FILE_ATTRIBUTE_DIRECTORY))
            return ZS_OK;
        return MakeFolders(resolved, true) ? ZS_OK : ZS_OPEN_FAILED;
    }
    // Two items that land on one file by their names (names that differ only by case, or by
    // trailing dots): the first one's file stays, and a later one is refused rather than written
    // over it (unless the host has removed that file since). A target of the host's own choosing
    // (one scratch file for every item, say) is written over as any file that was there.
    bool underItsName = NamedAfterItem(target, entry.name);
    std::wstring written = underItsName ? FoldedPath(resolved.path) : std::wstring();
    auto earlier = m_writtenFiles.find(written);
    if (underItsName && earlier != m_writtenFiles.end() && earlier->second != index &&
        GetFileAttributesW(resolved.path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return ZS_OPEN_FAILED;
    ItemFile file;
    result = file.Create(resolved, entry.attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                                       FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
    if (result == ZS_OK)
        result = CopyWholeItemTo(file.Handle());
    if (result == ZS_OK)
        result = file.Commit();
    if (result == ZS_OK && underItsName)
        m_writtenFiles[written] = index;
    return result;
}

ZIPSTATUS ZipReader::UnzipToHandle(int index, HANDLE output)
{
    ZIPENTRY64 entry;
    ZIPSTATUS result = PrepareWholeItem(index, &entry);
    if (result != ZS_OK)
        return result;
    if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY)
        return ZS_OK;
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return ZS_BAD_ARGS;
    return CopyWholeItemTo(output);
}

} // namespace loomkit::zip
