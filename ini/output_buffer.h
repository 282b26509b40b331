// output_buffer.h -- OutputBuffer: collects a writer's small pieces and hands them to the
// stream in large writes. Write results are not tested, as the writers promise.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace ini {

class OutputBuffer {
public:
    explicit OutputBuffer(FILE* stream) : m_stream(stream), m_buffer(new (std::nothrow) char[kBufferBytes]) {}
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Put(const void* bytes, size_t length)
    {
        if (m_used + length > kBufferBytes || m_buffer == nullptr) {
            Flush();
            if (length > kBufferBytes || m_buffer == nullptr) {    // unbuffered when memory is short
                std::fwrite(bytes, 1, length, m_stream);
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_used, bytes, length);
        m_used += length;
    }
    void Put(char c) { Put(&c, 1); }

    void Flush()
    {
        if (m_used > 0)
            std::fwrite(m_buffer.get(), 1, m_used, m_stream);
        m_used = 0;
    }

private:
    static constexpr size_t kBufferBytes = 64 * 1024;

    FILE* m_stream;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
};

} // namespace ini
