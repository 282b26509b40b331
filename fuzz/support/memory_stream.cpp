// memory_stream.cpp -- anonymous memory files, and the end of a run on a broken promise.
#include "memory_stream.h"

#include <cstdarg>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

FILE* OpenBytes(const void* data, size_t size)
{
    int descriptor = memfd_create("fuzz-input", 0);
    FUZZ_CHECK(descriptor >= 0, "memfd_create failed");
    const char* bytes = static_cast<const char*>(data);
    // A write may take fewer bytes than asked, so each pass resumes at `done`; size 0 skips the
    // loop and gives an empty stream.
    for (size_t done = 0; done < size;) {
        ssize_t wrote = write(descriptor, bytes + done, size - done);
        FUZZ_CHECK(wrote > 0, "writing the memory file failed");
        done += static_cast<size_t>(wrote);
    }
    // The writes left the offset at the end, where the first read would meet end of file.
    lseek(descriptor, 0, SEEK_SET);
    // The stream takes over the descriptor, so the caller's fclose closes both.
    FILE* stream = fdopen(descriptor, "rb");
    FUZZ_CHECK(stream != nullptr, "fdopen failed");
    return stream;
}

void Fault(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fputs("\nfuzz check failed: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::abort();
}

} // namespace fuzz
