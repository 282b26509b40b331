// input_file.h -- a file the tools read: opened with a one-line reason when it cannot be read
// (missing, a folder, locked, access denied), read whole, and told apart from other files by
// its identity rather than by the spelling of its path.
#pragma once

#include <windows.h>

#include <string>

namespace tools {

// Volume and file index: equal for every path that reaches the same file (relative, short,
// other case, links).
struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity& other) const
    {
        return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
    }
};

// The identity of the file a path names; false when there is none (or it cannot be asked).
bool IdentifyFile(const std::wstring& path, FileIdentity& identity);

// "no such file", "locked by another program", ...: why opening a path failed.
std::wstring OpenFailure(const std::wstring& path, DWORD error);

class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens for reading, sharing with other readers and writers as the C runtime does, and
    // takes a shared lock on the whole file for as long as it is open, so that a file another
    // program holds locked is refused here rather than read short by the library.
    bool Open(const std::wstring& path, std::wstring& reason);
    bool ReadAll(std::string& bytes, std::wstring& reason);
    FileIdentity Identity() const;

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
    bool m_locked = false;
};

} // namespace tools
