// save_file.h -- SaveFile: a new file written beside its target and put in the target's place
// only once it is whole, so that a save that fails (a full disk, a read-only target, a target
// another program holds open) leaves the file that was there before as it was.
#pragma once

#include "ini/byte_sink.h"

#include <framework/handle.h>

#include <cstddef>
#include <string>

namespace ini {

class SaveFile final : public ByteSink {
public:
    explicit SaveFile(const wchar_t* target);
    ~SaveFile();        // removes the temporary file unless it took the target's place
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates the temporary file in the target's folder; false when it cannot be made.
    bool Open();
    // Writes all `length` bytes; after the first failure nothing more is written, and Commit
    // reports it.
    void Write(const void* bytes, size_t length) override;
    // Flushes and closes the temporary file and puts it in the target's place. False when any
    // write or one of these steps failed; Error() then gives the system's reason, and the target
    // is as it was.
    bool Commit();
    DWORD Error() const { return m_error; }

private:
    std::wstring m_target;          // made full: the temporary and the replacement need it
    std::wstring m_temporary;       // empty once it is the target (or must stay, see Commit)
    fw::KernelHandle m_file;
    DWORD m_error = ERROR_SUCCESS;  // the first failure
};

} // namespace ini
