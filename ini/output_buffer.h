// output_buffer.h -- OutputBuffer: collects a writer's small pieces and hands them to the file
// being saved in large writes; the file keeps the first failure for the save to report.
#pragma once

#include "ini/save_file.h"

#include <cstring>
#include <memory>
#include <new>

namespace ini {

class OutputBuffer {
public:
    explicit OutputBuffer(SaveFile& file) : m_file(file), m_buffer(new (std::nothrow) char[kBufferBytes]) {}
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Put(const void* bytes, size_t length)
    {
        if (m_used + length > kBufferBytes || m_buffer == nullptr) {
            Flush();
            if (length > kBufferBytes || m_buffer == nullptr) {    // unbuffered when memory is short
                m_file.Write(bytes, length);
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
            m_file.Write(m_buffer.get(), m_used);
        m_used = 0;
    }

private:
    static constexpr size_t kBufferBytes = 64 * 1024;

    SaveFile& m_file;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
};

} // namespace ini
