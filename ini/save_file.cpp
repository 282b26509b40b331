// save_file.cpp -- writing a file through a temporary beside it: every write, the flush and the
// close checked, then the target replaced in one step.
#include "ini/save_file.h"

namespace ini {

namespace {

// The path made full against the current folder (or, for "D:name", that drive's current
// folder). A relative temporary name such as ".\\ini1A2.tmp" is what GetTempFileNameW makes of a
// relative folder, and Wine's ReplaceFileW refuses it (ERROR_DIRECTORY): every save over an
// existing file named relatively would fail. The path as given when it cannot be resolved.
std::wstring FullPath(const std::wstring& path)
{
    DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), needed, &full[0], nullptr);
    if (length == 0 || length >= needed)
        return path;
    full.resize(length);
    return full;
}

// The folder of a full path, as GetTempFileNameW takes it: up to its last separator.
std::wstring FolderOf(const std::wstring& path)
{
    size_t split = path.find_last_of(L"\\/");
    return split == std::wstring::npos ? std::wstring(L".") : path.substr(0, split + 1);
}

} // namespace

SaveFile::SaveFile(const wchar_t* target) : m_target(FullPath(target)) {}

SaveFile::~SaveFile()
{
    m_file.Close(); // before the file can be deleted
    if (!m_temporary.empty())
        DeleteFileW(m_temporary.c_str());
}

bool SaveFile::Open()
{
    wchar_t temporary[MAX_PATH];
    if (!GetTempFileNameW(FolderOf(m_target).c_str(), L"ini", 0, temporary))
        return false;
    m_temporary = temporary;
    m_file.Reset(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(m_file);
}

void SaveFile::Write(const void* bytes, size_t length)
{
    const char* next = static_cast<const char*>(bytes);
    while (length > 0 && m_error == ERROR_SUCCESS) {
        DWORD piece = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
        DWORD written = 0;
        if (!WriteFile(m_file.Get(), next, piece, &written, nullptr) || written != piece) {
            m_error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
            return;
        }
        next += piece;
        length -= piece;
    }
}

bool SaveFile::Commit()
{
    // The new file must be on the disk before it takes the old one's place.
    if (m_error == ERROR_SUCCESS && !FlushFileBuffers(m_file.Get()))
        m_error = GetLastError();
    if (!m_file.Close() && m_error == ERROR_SUCCESS)
        m_error = GetLastError();
    if (m_error != ERROR_SUCCESS)
        return false;

    // A target another program holds open without delete sharing cannot be replaced. It is
    // told first, by opening it for deletion: Wine's ReplaceFileW, failing there, leaves an empty
    // temporary file of its own in the folder.
    fw::KernelHandle probe(CreateFileW(m_target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
    if (!probe && GetLastError() == ERROR_SHARING_VIOLATION) {
        m_error = ERROR_SHARING_VIOLATION;
        return false;
    }
    probe.Close(); // its delete access would stand in the way of the replacement

    // ReplaceFileW keeps the target's attributes on Windows; Wine's gives the result the
    // temporary's, so they are copied first. (MoveFileExW is no substitute for an existing
    // target: under Wine it replaces a read-only file.)
    DWORD attributes = GetFileAttributesW(m_target.c_str());
    DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    if (attributes != INVALID_FILE_ATTRIBUTES && kept != 0)
        SetFileAttributesW(m_temporary.c_str(), kept);
    if (ReplaceFileW(m_target.c_str(), m_temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        m_temporary.clear();
        return true;
    }
    m_error = GetLastError();
    // No target yet; or ReplaceFileW removed it and then could not rename the new file, which
    // is then the only copy: it is moved in, and never removed.
    if (m_error == ERROR_FILE_NOT_FOUND || m_error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        bool onlyCopy = m_error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
        if (MoveFileExW(m_temporary.c_str(), m_target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            m_temporary.clear();
            m_error = ERROR_SUCCESS;
            return true;
        }
        if (onlyCopy)
            m_temporary.clear();
        else
            m_error = GetLastError();
    }
    return false;
}

} // namespace ini
