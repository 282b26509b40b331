// input_file.cpp -- opening, locking, reading and identifying the files the tools read.
#include "common/input_file.h"

namespace tools {

namespace {

// Serves as both halves of a 64-bit lock length, so a range from offset 0 covers 2^64 - 1 bytes,
// past any file's end. Locking and unlocking must name the same range.
constexpr DWORD kWholeFile = MAXDWORD;

// Volume serial and file index together tell whether two paths, hard links included, lead to one
// file. If the query fails, the identity keeps its default values.
FileIdentity IdentityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info = {};
    FileIdentity identity;
    if (GetFileInformationByHandle(file, &info)) {
        identity.volume = info.dwVolumeSerialNumber;
        identity.indexHigh = info.nFileIndexHigh;
        identity.indexLow = info.nFileIndexLow;
    }
    return identity;
}

} // namespace

bool IdentifyFile(const std::wstring& path, FileIdentity& identity)
{
    // No access asked for: only the attributes, which no sharing mode of another program denies.
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    identity = IdentityOf(file);
    CloseHandle(file);
    return true;
}

std::wstring OpenFailure(const std::wstring& path, DWORD error)
{
    // Asked first, because opening a folder as a file fails with plain "access denied". The error
    // comes in as a parameter, since this call may overwrite the thread's last error.
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return L"is a folder, not a file";
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return L"no such file";
    case ERROR_PATH_NOT_FOUND: return L"no such folder";
    case ERROR_INVALID_NAME: return L"not a valid file name";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return L"locked by another program";
    case ERROR_ACCESS_DENIED: return L"access denied";
    default: break;
    }
    // The system allocates this text, hence the cast and LocalFree; it stays null when no message
    // exists.
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? text : L"cannot be opened (error " + std::to_wstring(error) + L")";
    LocalFree(text);
    // System messages end in a full stop and line break, which would split a one-line report.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    return message;
}

InputFile::~InputFile()
{
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    if (m_locked) {
        OVERLAPPED whole = {};
        UnlockFileEx(m_file, 0, kWholeFile, kWholeFile, &whole);
    }
    CloseHandle(m_file);
}

bool InputFile::Open(const std::wstring& path, std::wstring& reason)
{
    // Other writers are tolerated here, but without delete sharing the file cannot be renamed or
    // deleted while open.
    m_file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_file == INVALID_HANDLE_VALUE) {
        reason = OpenFailure(path, GetLastError());
        return false;
    }
    OVERLAPPED whole = {};
    // A shared lock, not an exclusive one: other readers continue, a conflicting lock fails at
    // once instead of waiting.
    m_locked = LockFileEx(m_file, LOCKFILE_FAIL_IMMEDIATELY, 0, kWholeFile, kWholeFile, &whole) != FALSE;
    if (!m_locked) {
        // The handle stays open here; the destructor closes it, skipping the unlock.
        reason = OpenFailure(path, GetLastError());
        return false;
    }
    return true;
}

bool InputFile::ReadAll(std::string& bytes, std::wstring& reason)
{
    LARGE_INTEGER size = {};
    // The limit, 2,147,483,647 bytes, keeps the size within the single ReadFile's DWORD count.
    if (!GetFileSizeEx(m_file, &size) || size.QuadPart > 0x7FFFFFFF) {
        reason = L"too large to read";
        return false;
    }
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    // An empty file succeeds without a read; a short read counts as failure. Reading starts at the
    // handle's current position, so call this once after Open.
    if (!bytes.empty() && (!ReadFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size())) {
        reason = L"could not be read whole";
        return false;
    }
    return true;
}

FileIdentity InputFile::Identity() const { return IdentityOf(m_file); }

} // namespace tools
