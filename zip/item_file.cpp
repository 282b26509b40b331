// item_file.cpp -- the temporary file of an extraction and its rename into the target's place.
#include "zip/item_file.h"

#include <atomic>

namespace loomkit::zip {

namespace {

constexpr int kNameTries = 64;

// A name no other extraction is likely to be using: "~lk" and eight hex digits, counted on from
// a start that differs between processes.
std::wstring TemporaryName()
{
    static std::atomic<uint32_t> next{GetCurrentProcessId() * 0x9E3779B1u ^ GetTickCount()};
    uint32_t value = next++;
    wchar_t name[16];
    const wchar_t* digits = L"0123456789abcdef";
    for (int i = 0; i < 8; ++i)
        name[3 + i] = digits[(value >> (28 - 4 * i)) & 0xF];
    name[0] = L'~', name[1] = L'l', name[2] = L'k';
    return std::wstring(name, 11) + L".tmp";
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
    DWORD created = attributes & ~FILE_ATTRIBUTE_READONLY;
    if (created == 0)
        created = FILE_ATTRIBUTE_NORMAL;
    size_t split = target.path.rfind(L'\\');
    std::wstring folderPath = NtPath(target.path.substr(0, split + 1));
    LONG status = kStatusNameCollision;
    // The folders on the way mostly exist: they are walked to (and made) only when the file
    // cannot be created by its full path (a folder is missing; or, under Wine, the path is
    // longer than a Unix path can be).
    for (int tries = 0; !m_file && status == kStatusNameCollision && tries < kNameTries; ++tries)
        m_file = CreateNewFile(nullptr, folderPath + TemporaryName(), created, &status);
    if (!m_file && status != kStatusNameCollision) {
        m_folder = MakeFolders(target, false);
        status = kStatusNameCollision;
        for (int tries = 0; m_folder && !m_file && status == kStatusNameCollision && tries < kNameTries; ++tries)
            m_file = CreateNewFile(m_folder.Get(), TemporaryName(), created, &status);
    }
    if (!m_file)
        return ZS_OPEN_FAILED;
    m_name = m_folder ? target.path.substr(split + 1) : NtPath(target.path);
    return ZS_OK;
}

ZIPSTATUS ItemFile::Commit()
{
    LONG status = RenameOpenFile(m_file.Get(), m_folder.Get(), m_name, false);
    if (status == kStatusNameCollision) {
        DWORD existing = AttributesOf(m_folder.Get(), m_name);
        if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
            return ZS_OPEN_FAILED;
        status = RenameOpenFile(m_file.Get(), m_folder.Get(), m_name, true);
    }
    if (status != kStatusSuccess)
        return ZS_OPEN_FAILED;
    m_committed = true;
    // Read-only only now: the temporary had to stay deletable until it had the target's name.
    if (m_attributes & FILE_ATTRIBUTE_READONLY) {
        FILE_BASIC_INFO basic = {};
        basic.FileAttributes = m_attributes;
        SetFileInformationByHandle(m_file.Get(), FileBasicInfo, &basic, sizeof basic);
    }
    return ZS_OK;
}

} // namespace loomkit::zip
