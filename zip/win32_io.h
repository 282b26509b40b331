// win32_io.h -- the Win32 forms of the archive code's byte interfaces: an archive read through a
// file handle, and the system's cryptographic random source.
#pragma once

#include "zip/archive_input.h"
#include "zip/file_position.h"
#include "zip/random_source.h"

#include <windows.h>

namespace loomkit::zip {

// An archive read through a seekable handle, closed at the end when owned.
class HandleInput final : public ArchiveInput {
public:
    HandleInput(HANDLE file, bool owned) : m_file(file), m_owned(owned) {}
    ~HandleInput() override;
    HandleInput(const HandleInput&) = delete;
    HandleInput& operator=(const HandleInput&) = delete;

    uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t n) override;
    bool Length(uint64_t* length) override;

private:
    HANDLE m_file;
    bool m_owned;
};

// BCryptGenRandom's system-preferred generator; the host's rand() state is left alone.
class SystemRandom final : public RandomSource {
public:
    bool Fill(uint8_t* bytes, size_t n) override;
};

} // namespace loomkit::zip
