// reader.cpp -- opening an archive, describing items and finding them by name.
#include "zip/reader.h"

#include "zip/entry_fields.h"
#include "zip/format.h"
#include "zip/names.h"

#include <cwchar>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

bool EndsWithSeparator(const std::wstring& path)
{
    return !path.empty() && (path.back() == L'\\' || path.back() == L'/');
}

} // namespace

ZipReader::ZipReader(std::unique_ptr<ArchiveInput> input, uint64_t start) : m_directory(std::move(input), start) {}

std::unique_ptr<ZipReader> ZipReader::Open(std::unique_ptr<ArchiveInput> input, uint64_t start, const char* password,
                                           ZIPSTATUS* result)
{
    std::unique_ptr<ZipReader> reader(new (std::nothrow) ZipReader(std::move(input), start));
    if (reader == nullptr) {
        *result = ZS_ALLOC_FAILED;
        return nullptr;
    }
    if (password != nullptr)
        reader->m_password.reset(new std::string(password));
    if (!reader->m_directory.Open()) {
        *result = ZS_BAD_ARCHIVE;
        return nullptr;
    }
    *result = ZS_OK;
    return reader;
}

// Leaves m_interruptedIndex alone, so that a mark set by InterruptPieceItem outlives the closing.
void ZipReader::ClosePieceItem()
{
    m_pieceItem.reset();
    m_pieceIndex = -1;
    m_pieceEnded = false;
}

void ZipReader::InterruptPieceItem()
{
    // The index must be saved before ClosePieceItem resets it to -1.
    if (m_pieceItem != nullptr && !m_pieceEnded)
        m_interruptedIndex = m_pieceIndex;
    ClosePieceItem();
}

ZIPSTATUS ZipReader::SetBaseDir(const wchar_t* dir)
{
    // A refused base leaves none: relative extraction then fails instead of writing into a
    // folder the host did not name.
    m_baseDir.clear();
    if (dir == nullptr)
        return ZS_BAD_ARGS;
    std::wstring base(dir);
    if (!EndsWithSeparator(base))
        base += L'\\';
    // Measured with the separator added, so a base holds at most 32766 units.
    if (base.size() >= kLongestPath)
        return ZS_BAD_ARGS;
    m_baseDir = base;
    return ZS_OK;
}

// Index -1 asks for the archive as a whole and answers with the item count in entry->index. An
// index out of range is refused before InterruptPieceItem, so it leaves an item being read in
// pieces open.
ZIPSTATUS ZipReader::Describe(int index, ZIPENTRY64* entry)
{
    if (index < -1 || index >= m_directory.ItemCount())
        return ZS_BAD_ARGS;
    InterruptPieceItem();
    // -1 also marks an empty cache, so without the second test a question for the item count could
    // be answered from it.
    if (index == m_cachedIndex && index != -1) {
        *entry = m_cachedEntry;
        return ZS_OK;
    }
    if (index == -1) {
        *entry = ZIPENTRY64{};
        entry->index = m_directory.ItemCount();
        return ZS_OK;
    }
    if (!m_directory.EnsureIndex())
        return ZS_ALLOC_FAILED;
    // Locate writes into m_cachedItem, so the cache is marked empty first. If it fails, the old
    // entry cannot be served beside another item's location; the index is set again only once both
    // belong together.
    m_cachedIndex = -1;
    ItemCheck check = m_directory.Locate(index, &m_cachedItem);
    if (check == ItemCheck::ExtraCut)
        return ZS_READ_ERROR;
    if (check != ItemCheck::Ok)
        return ZS_BAD_ARCHIVE;
    const CentralRecord& record = m_cachedItem.record;
    const std::vector<uint8_t>& extra = m_cachedItem.localExtra;

    ZIPENTRY64 described = {};
    described.index = index;
    const std::string& name = m_cachedItem.storedName;
    DescribeStoredName(name.data(), name.size(), (record.flags & f::kFlagUtf8) != 0, described.name,
                       kDescribedNameUnits);
    described.attributes = AttributesFromExternal(record.versionMadeBy, record.externalAttributes);
    // Some writers (Java's among them) mark a folder only by the separator its name ends in; the
    // other archivers take such an empty item for a folder, and so does the reader.
    size_t length = std::wcslen(described.name);
    wchar_t last = length > 0 ? described.name[length - 1] : L'\0';
    // Tested on the decoded and cleaned name: an item "docs/" of size 0 gains the directory
    // attribute, while one with data keeps only the attributes its record gives.
    if (record.uncompressedSize == 0 && (last == L'/' || last == L'\\'))
        described.attributes |= FILE_ATTRIBUTE_DIRECTORY;
    DescribeTimes(record.dosStamp, extra.data(), extra.size(), &described);
    described.compressedSize = record.compressedSize;
    described.uncompressedSize = record.uncompressedSize;
    m_cachedEntry = described;
    m_cachedIndex = index;
    *entry = described;
    return ZS_OK;
}

// A null name counts as not found. A search that finds nothing leaves an item being read in pieces
// undisturbed, as InterruptPieceItem comes only after a match.
ZIPSTATUS ZipReader::Find(const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY64* entry)
{
    if (name != nullptr && !m_directory.EnsureIndex())
        return ZS_ALLOC_FAILED;
    int found = name != nullptr ? m_directory.Find(name, ignoreCase) : -1;
    if (found == -1) {
        if (index != nullptr)
            *index = -1;
        if (entry != nullptr) {
            *entry = ZIPENTRY64{};
            entry->index = -1;
        }
        return ZS_NOT_FOUND;
    }
    // Needed here for callers that pass no entry, as Describe is then not called. When it is, its
    // own call finds no item open and does not change the mark.
    InterruptPieceItem();
    if (index != nullptr)
        *index = found;
    // *index is already set at this point, so it names the item found even when Describe fails.
    return entry != nullptr ? Describe(found, entry) : ZS_OK;
}

} // namespace loomkit::zip
