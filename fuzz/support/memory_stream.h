// memory_stream.h -- a stream over bytes in memory for the fuzz targets, with a file descriptor
// as the readers expect of an opened file, and the targets' check of a broken promise.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace fuzz {

// A stream opened for reading on a copy of the bytes; close it with fclose. Aborts when the
// system refuses one, which no input can cause.
FILE* OpenBytes(const void* data, size_t size);
inline FILE* OpenBytes(const std::string& bytes) { return OpenBytes(bytes.data(), bytes.size()); }

// Ends the run with a message, for a broken promise of the code under test.
[[noreturn]] void Fault(const char* format, ...);

#define FUZZ_CHECK(condition, ...) \
    do { if (!(condition)) ::fuzz::Fault(__VA_ARGS__); } while (0)

} // namespace fuzz
