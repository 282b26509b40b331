// output_buffer.h -- OutputBuffer: collects a writer's small pieces and hands them to the
// stream in large writes. Write results are not tested, as the writers promise.
#pragma once

#include <cstdio>
#include <cstring>

namespace ini {

class OutputBuffer {
public:
    explicit OutputBuffer(FILE* stream) : m_stream(stream) {}
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Put(const void* bytes, size_t length)
    {
        if (m_used + length > sizeof m_buffer) {
            Flush();
            if (length > sizeof m_buffer) {
                std::fwrite(bytes, 1, length, m_stream);
                return;
            }
        }
        std::memcpy(m_buffer + m_used, bytes, length);
        m_used += length;
    }
    void Put(char c) { Put(&c, 1); }

    void Flush()
    {
        if (m_used > 0)
            std::fwrite(m_buffer, 1, m_used, m_stream);
        m_used = 0;
    }

private:
    FILE* m_stream;
    char m_buffer[64 * 1024];
    size_t m_used = 0;
};

} // namespace ini
