// random_source.h -- RandomSource: where the writer takes the random bytes of encryption headers
// from. The system's cryptographic source is in win32_io.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Fills all n bytes; false when it cannot.
    virtual bool Fill(uint8_t* bytes, size_t n) = 0;
};

} // namespace loomkit::zip
