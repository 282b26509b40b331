// byte_sink.h -- ByteSink: where the INI writers' bytes go. The DLL's saves write them into a
// SaveFile; the native fuzz build collects them in memory.
#pragma once

#include <cstddef>

namespace ini {

class ByteSink {
public:
    // All `length` bytes; a sink that fails keeps the failure for whoever owns it to report.
    virtual void Write(const void* bytes, size_t length) = 0;

protected:
    ~ByteSink() = default;
};

} // namespace ini
