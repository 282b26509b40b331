// win32_io.h -- the Win32 forms of the archive code's interfaces: an archive read through a
// handle, written through a handle or into a page-file block, items read from files and
// handles, the clock that stamps the others, the current folder that extraction starts from,
// and the system's random source.
#pragma once

#include "zip/archive_input.h"
#include "zip/archive_output.h"
#include "zip/file_position.h"
#include "zip/item_source.h"
#include "zip/random_source.h"

#include <framework/handle.h>

#include <memory>
#include <string>

namespace loomkit::zip {

// An archive read through a seekable handle, closed at the end when owned.
class HandleInput final : public ArchiveInput {
public:
    HandleInput(HANDLE file, bool owned) : m_file(file), m_owned(owned ? file : nullptr) {}

    uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t n) override;
    bool Length(uint64_t* length) override;

private:
    HANDLE m_file;
    fw::KernelHandle m_owned; // the same handle when it is ours to close
};

// An archive written through a handle (a file, a pipe), closed at the end when owned.
class HandleOutput final : public ArchiveOutput {
public:
    HandleOutput(HANDLE file, bool owned, bool canSeek)
        : m_file(file), m_owned(owned ? file : nullptr), m_canSeek(canSeek)
    {
    }

    ZIPSTATUS Write(const void* data, uint32_t n) override;
    bool CanSeek() const override { return m_canSeek; }
    ZIPSTATUS MoveTo(uint64_t position) override;

private:
    HANDLE m_file;
    fw::KernelHandle m_owned; // the same handle when it is ours to close
    bool m_canSeek;
};

// A page-file backed block of `capacity` bytes, committed only as far as it is written; null
// when it cannot be had.
std::unique_ptr<MemoryOutput> MakePageFileOutput(uint32_t capacity);

// What the host asked to add, before anything is opened.
struct SourceSpec {
    enum class Kind { File, Handle, Memory, Folder } kind;
    const wchar_t* path = nullptr;
    HANDLE handle = nullptr;
    const void* memory = nullptr;
    uint64_t length = 0;            // memory length, or the announced length of a handle source
};

// Opens what `origin` names: ZS_OK, ZS_BAD_ARGS (a null or empty source), ZS_OPEN_FAILED or
// ZS_ALLOC_FAILED.
ZIPSTATUS OpenItemSource(const SourceSpec& origin, std::unique_ptr<ItemSource>* source);

// The process's current folder, of any length (extraction takes base folders past MAX_PATH);
// empty when it cannot be had.
std::wstring CurrentDirectory();

// BCryptGenRandom's system-preferred generator; the host's rand() state is left alone.
class SystemRandom final : public RandomSource {
public:
    bool Fill(uint8_t* bytes, size_t n) override;
};

} // namespace loomkit::zip
