// output_buffer.h -- OutputBuffer: collects a writer's small pieces and hands them to the sink
// (the file being saved) in large writes; the sink keeps the first failure for the save to report.
#pragma once

#include "ini/byte_sink.h"

#include <cstring>
#include <memory>
#include <new>

namespace ini {

class OutputBuffer {
public:
    explicit OutputBuffer(ByteSink& sink) : m_sink(sink), m_buffer(new (std::nothrow) char[kBufferBytes]) {}
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Put(const void* bytes, size_t length)
    {
        if (m_used + length > kBufferBytes || m_buffer == nullptr) {
            Flush();
            if (length > kBufferBytes || m_buffer == nullptr) {    // unbuffered when memory is short
                m_sink.Write(bytes, length);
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
            m_sink.Write(m_buffer.get(), m_used);
        m_used = 0;
    }

private:
    static constexpr size_t kBufferBytes = 64 * 1024;

    ByteSink& m_sink;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
};

} // namespace ini
