// memory_stream.h -- streams over bytes in memory for the fuzz targets: a readable stream that
// has a file descriptor, as the readers expect of an opened file, and a stream that collects
// what a writer writes.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace fuzz {

// A stream opened for reading on a copy of the bytes; close it with fclose. Aborts when the
// system refuses one, which no input can cause.
FILE* OpenBytes(const void* data, size_t size);
inline FILE* OpenBytes(const std::string& bytes) { return OpenBytes(bytes.data(), bytes.size()); }

// Collects the bytes written to Stream() until Take().
class Collector {
public:
    Collector();
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    FILE* Stream() const { return m_stream; }
    std::string Take();

private:
    FILE* m_stream;
    char* m_buffer = nullptr;
    size_t m_size = 0;
};

// Ends the run with a message, for a broken promise of the code under test.
[[noreturn]] void Fault(const char* format, ...);

#define FUZZ_CHECK(condition, ...) \
    do { if (!(condition)) ::fuzz::Fault(__VA_ARGS__); } while (0)

} // namespace fuzz
