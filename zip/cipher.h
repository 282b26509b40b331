// cipher.h -- the traditional PKWARE stream cipher and the 12-byte encryption header.
#pragma once

#include "zip/random_source.h"

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

class CipherKeys {
public:
    // Keys set up from the password bytes, taken in order without any conversion.
    explicit CipherKeys(const char* password = nullptr);

    void Encrypt(uint8_t* data, size_t n);
    void Decrypt(uint8_t* data, size_t n);

private:
    uint8_t StreamByte() const;
    void Update(uint8_t plain);

    uint32_t m_keys[3];
};

constexpr size_t kCipherHeaderSize = 12;

// Fills `header` with random bytes, the last one replaced by `checkByte`, still in plain text.
// Predictable header bytes would weaken the cipher, so `random` should be a cryptographic
// source. False when no random bytes could be had.
bool MakePlainCipherHeader(RandomSource& random, uint8_t checkByte, uint8_t header[kCipherHeaderSize]);

} // namespace loomkit::zip
