// test_files.h -- temporary folders and file helpers for the tests.
#pragma once

#include <set>
#include <string>

namespace testing_support {

// A new empty folder under the temporary folder, removed with everything in it at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::wstring& Path() const { return m_path; }     // without a trailing backslash
    std::wstring operator/(const std::wstring& name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

// The folder of the running executable, without a trailing backslash.
std::wstring ExeFolder();

void WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);
// UTF-16 little-endian with the byte-order mark, the text as given (line ends included).
void WriteUtf16(const std::wstring& path, const std::wstring& text);
void MakeFolder(const std::wstring& path);
// The names in a folder, without "." and "..".
std::set<std::wstring> FolderNames(const std::wstring& folder);
// Removes a file, or a folder with everything in it; missing paths are fine.
void RemovePath(const std::wstring& path);

} // namespace testing_support
