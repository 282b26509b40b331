// test_files.cpp -- temporary folders and file helpers for the tests.
#include "test_files.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

namespace testing_support {

// Gives tests a private folder and byte-exact file helpers. The constructor claims a fresh folder,
// the Write functions fill files, and the destructor hands the folder to RemovePath, which deletes
// depth first. WriteUtf16 builds its bytes itself and passes them to WriteBytes, whose binary mode
// keeps line ends unchanged. Failing to create the temporary folder or to open a file for writing
// throws, while reading and removal report no failure.
TempDir::TempDir()
{
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        wchar_t name[64];
        swprintf(name, 64, L"lktest_%lu_%u_%lu", GetCurrentProcessId(), ++counter, GetTickCount());
        std::wstring path = std::wstring(base) + name;
        // Creating the folder is itself the uniqueness test, since CreateDirectoryW fails on an
        // existing name. That failure alone is retried, with the next counter value; another cause
        // would loop forever, so it throws.
        if (CreateDirectoryW(path.c_str(), nullptr)) {
            m_path = path;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a temporary folder");
    }
}

TempDir::~TempDir() { RemovePath(m_path); }

std::wstring ExeFolder()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    return full.substr(0, full.rfind(L'\\'));
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file)
        throw std::runtime_error("cannot write a test file");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

std::string ReadBytes(const std::wstring& path)
{
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    // A file that cannot be opened reads as empty, so callers cannot tell the two apart.
    if (!file)
        return bytes;
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, got);
    fclose(file);
    return bytes;
}

void WriteUtf16(const std::wstring& path, const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t ch : text) {
        // Low byte first: 0x00E9 is written as E9 00.
        bytes += static_cast<char>(ch & 0xFF);
        bytes += static_cast<char>(ch >> 8);
    }
    WriteBytes(path, bytes);
}

void MakeFolder(const std::wstring& path) { CreateDirectoryW(path.c_str(), nullptr); }

std::set<std::wstring> FolderNames(const std::wstring& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void RemovePath(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = entry.cFileName;
            if (name != L"." && name != L"..")
                RemovePath(path + L"\\" + name);
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    // Works on an empty folder only, hence the children go first.
    RemoveDirectoryW(path.c_str());
}

} // namespace testing_support
