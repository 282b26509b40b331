// reader.cpp -- opening an archive, describing items and finding them by name.
#include "zip/reader.h"

#include "zip/entry_fields.h"
#include "zip/format.h"
#include "zip/item_stream.h"
#include "zip/names.h"

#include <cstring>
#include <cwchar>
#include <new>
#include <vector>

namespace loomkit::zip {

namespace f = format;

namespace {

constexpr uint32_t kNameBytes = 260;
// Includes the terminator, so names of up to 255 bytes can be found.
constexpr uint32_t kFindNameBytes = 256;

bool EndsWithSeparator(const std::wstring& path)
{
    return !path.empty() && (path.back() == L'\\' || path.back() == L'/');
}

// Folds only the letters a to z. Other bytes must match exactly, so accented letters in different
// case are different names even with ignoreCase.
bool SameName(const char* a, const char* b, bool ignoreCase)
{
    for (;; ++a, ++b) {
        char x = *a, y = *b;
        if (ignoreCase) {
            if (x >= 'a' && x <= 'z')
                x = static_cast<char>(x - 'a' + 'A');
            if (y >= 'a' && y <= 'z')
                y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
}

// Any length: extraction takes base folders past MAX_PATH.
std::wstring CurrentDirectory()
{
    std::wstring current;
    for (DWORD length = MAX_PATH;;) {
        current.resize(length);
        DWORD needed = GetCurrentDirectoryW(length, &current[0]);
        // On success the call returns the length without the terminator, which is below `length`;
        // when the buffer is too small it returns the size needed with the terminator, and the
        // loop tries again with that.
        if (needed < length) {
            current.resize(needed);     // empty on failure
            return current;
        }
        length = needed;
    }
}

} // namespace

ZipReader::ZipReader(std::unique_ptr<ZipInput> input) : m_directory(std::move(input)) {}

std::unique_ptr<ZipReader> ZipReader::Open(std::unique_ptr<ZipInput> input, const char* password, ZIPSTATUS* result)
{
    std::unique_ptr<ZipReader> reader(new (std::nothrow) ZipReader(std::move(input)));
    if (reader == nullptr) {
        *result = ZS_ALLOC_FAILED;
        return nullptr;
    }
    if (password != nullptr)
        reader->m_password.reset(new std::string(password));
    // The base folder is fixed when the archive is opened, so a later change of the process's
    // current directory does not move it. If the directory cannot be had, the base stays empty.
    std::wstring current = CurrentDirectory();
    if (!current.empty())
        reader->SetBaseDir(current.c_str());
    if (!reader->m_directory.Open()) {
        *result = ZS_BAD_ARCHIVE;
        return nullptr;
    }
    *result = ZS_OK;
    return reader;
}

// m_currentItem is -1 while no item is open. Describe and Find call this because they move the
// directory, whose read buffer and inflater an open ItemStream borrows.
void ZipReader::CloseMemoryItem()
{
    if (m_currentItem != -1)
        m_directory.OpenItem().reset();
    m_currentItem = -1;
}

ZIPSTATUS ZipReader::SetBaseDir(const wchar_t* dir)
{
    // A refused base leaves none: relative extraction then fails instead of writing into a
    // folder the host did not name.
    m_baseDir.clear();
    if (dir == nullptr)
        return ZS_BAD_ARGS;
    std::wstring base(dir);
    // The base is kept with a closing separator, so "C:\out" is stored as "C:\out\". The length
    // limit below counts that added character.
    if (!EndsWithSeparator(base))
        base += L'\\';
    if (base.size() >= kLongestPath)
        return ZS_BAD_ARGS;
    m_baseDir = base;
    return ZS_OK;
}

// Index -1 asks about the archive, and the entry's index then holds the number of items. An item
// open for reading is closed by any valid index, even when the answer comes from the cache; on
// failure *entry is left as it was.
ZIPSTATUS ZipReader::Describe(int index, ZIPENTRY64* entry)
{
    if (index < -1 || index >= m_directory.ItemCount())
        return ZS_BAD_ARGS;
    CloseMemoryItem();
    // A cached answer does not move the directory, so its current item may be a different one
    // afterwards. -1 is excluded because it stands for the archive, not an item.
    if (index == m_cachedIndex && index != -1) {
        *entry = m_cachedEntry;
        return ZS_OK;
    }
    if (index == -1) {
        *entry = ZIPENTRY64{};
        entry->index = m_directory.ItemCount();
        return ZS_OK;
    }
    if (!m_directory.GoTo(index))
        return ZS_BAD_ARCHIVE;
    // The whole stored name: its encoding is told from all of it before it is cut to fit.
    std::vector<char> storedName(m_directory.Current().nameLength + 1u);
    LocalLayout layout;
    // Checking the local header also fills `layout`, which locates the extra field read next.
    if (!m_directory.ReadCurrentName(storedName.data(), static_cast<uint32_t>(storedName.size())) ||
        !m_directory.CheckLocalHeader(&layout))
        return ZS_BAD_ARCHIVE;
    std::vector<uint8_t> extra(layout.extraLength);
    ZipInput& input = m_directory.Input();
    if (!input.SeekTo(m_directory.Prefix() + layout.extraPosition) || !input.ReadExact(extra.data(), layout.extraLength))
        return ZS_READ_ERROR;

    const CentralRecord& record = m_directory.Current();
    // Filled aside and stored only once all reads have succeeded, so a failure cannot leave a
    // half-filled entry in the cache.
    ZIPENTRY64 described = {};
    described.index = m_directory.CurrentIndex();
    // The length is taken up to the first zero byte, so a stored name with a zero inside ends
    // there.
    DecodeStoredName(storedName.data(), std::strlen(storedName.data()), (record.flags & f::kFlagUtf8) != 0,
                     described.name, kPathUnits);
    // Cleaning affects only what the host is shown. Find compares the stored bytes, so a name
    // changed here may not be found under its described form.
    CleanName(described.name);
    described.attributes = AttributesFromExternal(record.versionMadeBy, record.externalAttributes);
    DescribeTimes(record.dosStamp, extra.data(), extra.size(), &described);
    described.compressedSize = record.compressedSize;
    described.uncompressedSize = record.uncompressedSize;
    m_cachedEntry = described;
    m_cachedIndex = index;
    *entry = described;
    return ZS_OK;
}

// Scans from the first item, so the first of several equal names wins. A hit leaves the directory
// at the found item; a miss puts it back where it was and leaves an open item alone.
ZIPSTATUS ZipReader::Find(const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY64* entry)
{
    char wanted[kNameBytes];
    // The length includes the terminator and is 0 for a null name, a failed conversion or a result
    // too long for the buffer. The stored bytes are compared undecoded with this UTF-8 form.
    int length = name == nullptr ? 0 : WideCharToMultiByte(CP_UTF8, 0, name, -1, wanted, kNameBytes, nullptr, nullptr);
    bool found = false;
    if (length > 0 && static_cast<uint32_t>(length) <= kFindNameBytes && m_directory.CurrentValid()) {
        // The scan moves the directory's current item, so its position is saved for the case of a
        // miss.
        ZipDirectory::Position before = m_directory.Save();
        char stored[kFindNameBytes];
        bool more = m_directory.GoToFirst();
        while (more) {
            // A name cut to fit the buffer is longer than any name searched for.
            if (m_directory.Current().nameLength < kFindNameBytes &&
                m_directory.ReadCurrentName(stored, kFindNameBytes) && SameName(stored, wanted, ignoreCase)) {
                found = true;
                break;
            }
            more = m_directory.GoToNext();
        }
        if (!found)
            m_directory.Restore(before);
    }
    if (!found) {
        if (index != nullptr)
            *index = -1;
        if (entry != nullptr) {
            *entry = ZIPENTRY64{};
            entry->index = -1;
        }
        return ZS_NOT_FOUND;
    }
    CloseMemoryItem();
    int foundIndex = m_directory.CurrentIndex();
    if (index != nullptr)
        *index = foundIndex;
    // When an entry is wanted the result is Describe's, which can be an error although *index is
    // already set.
    return entry != nullptr ? Describe(foundIndex, entry) : ZS_OK;
}

} // namespace loomkit::zip
