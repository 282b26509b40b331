// item_file.cpp -- the new file of an extraction: made under the target's name, or under a
// temporary one beside a file that is there and then renamed over it.
#include "zip/item_file.h"

#include <atomic>
#include <cwchar>

namespace loomkit::zip {

namespace {

constexpr int kNameTries = 64;
// CreateIn's answer for a file that is there and must stay (read-only, or a folder).
constexpr LONG kStatusKept = static_cast<LONG>(0xC0000121);   // STATUS_CANNOT_DELETE

// A name no other extraction is likely to be using: "~lk" and eight hex digits, counted on from
// a start that differs between processes.
std::wstring TemporaryName()
{
    static std::atomic<uint32_t> next{GetCurrentProcessId() * 0x9E3779B1u ^ GetTickCount()};
    wchar_t name[16];
    swprintf(name, 16, L"~lk%08x.tmp", static_cast<unsigned>(next++));
    return name;
}

} // namespace

ItemFile::~ItemFile()
{
    if (m_file && !m_committed)
        DeleteWhenClosed(m_file.Get());
}

ZIPSTATUS ItemFile::Create(const TargetPath& target, DWORD attributes)
{
    m_attributes = attributes;
    size_t split = target.path.rfind(L'\\');
    std::wstring name = target.path.substr(split + 1);
    // The folders on the way mostly exist: they are walked to (and made) only when the file
    // cannot be made by its full path (a folder is missing; or, under Wine, the path is longer
    // than a Unix path can be).
    LONG status = CreateIn(NtPath(target.path.substr(0, split + 1)), name);
    if (status != kStatusSuccess && status != kStatusKept) {
        m_folder = MakeFolders(target, false);
        if (m_folder)
            status = CreateIn(std::wstring(), name);
    }
    return status == kStatusSuccess ? ZS_OK : ZS_OPEN_FAILED;
}

LONG ItemFile::CreateIn(const std::wstring& prefix, const std::wstring& name)
{
    DWORD created = m_attributes & ~FILE_ATTRIBUTE_READONLY;
    if (created == 0)
        created = FILE_ATTRIBUTE_NORMAL;
    LONG status;
    m_name = prefix + name;
    m_file = CreateNewFile(m_folder.Get(), m_name, created, &status);
    if (status != kStatusNameCollision)
        return status;
    // A file is there: it is replaced as a new file over it would be, unless it is read-only or
    // a folder, and only once the item is whole, so the item goes into a temporary beside it.
    DWORD existing = AttributesOf(m_folder.Get(), m_name);
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return kStatusKept;
    m_replaces = true;
    for (int tries = 0; !m_file && status == kStatusNameCollision && tries < kNameTries; ++tries)
        m_file = CreateNewFile(m_folder.Get(), prefix + TemporaryName(), created, &status);
    return status;
}

ZIPSTATUS ItemFile::Commit()
{
    if (m_replaces && RenameOpenFile(m_file.Get(), m_folder.Get(), m_name, true) != kStatusSuccess)
        return ZS_OPEN_FAILED;
    m_committed = true;
    // Read-only only now: the new file had to stay deletable until the item was whole.
    if (m_attributes & FILE_ATTRIBUTE_READONLY) {
        FILE_BASIC_INFO basic = {};
        basic.FileAttributes = m_attributes;
        SetFileInformationByHandle(m_file.Get(), FileBasicInfo, &basic, sizeof basic);
    }
    return ZS_OK;
}

} // namespace loomkit::zip
