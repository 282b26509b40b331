// cipher.cpp -- traditional PKWARE encryption: key schedule, stream and header bytes.
#include "zip/cipher.h"

#include "zip/codec.h"

namespace loomkit::zip {

namespace {

constexpr uint32_t kInitialKeys[3] = {0x12345678, 0x23456789, 0x34567890};

uint32_t CrcStep(uint32_t crc, uint8_t byte) { return CrcTable()[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

} // namespace

CipherKeys::CipherKeys(const char* password)
    : m_keys{kInitialKeys[0], kInitialKeys[1], kInitialKeys[2]}
{
    // A null password leaves the three initial keys as they are, just as an empty one does.
    if (password != nullptr)
        for (const char* p = password; *p != 0; ++p)
            Update(static_cast<uint8_t>(*p));
}

uint8_t CipherKeys::StreamByte() const
{
    // The OR with 2 keeps temp above zero, and two 16-bit factors cannot overflow 32 bits. With
    // the initial third key, temp is 0x7892 and the product's second byte gives 0xAB.
    uint32_t temp = (m_keys[2] & 0xFFFF) | 2;
    return static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
}

void CipherKeys::Update(uint8_t plain)
{
    // The order matters: the second key takes the low byte of the first key just updated, and the
    // third takes the top byte of the new second.
    m_keys[0] = CrcStep(m_keys[0], plain);
    m_keys[1] = (m_keys[1] + (m_keys[0] & 0xFF)) * 134775813 + 1;
    m_keys[2] = CrcStep(m_keys[2], static_cast<uint8_t>(m_keys[1] >> 24));
}

void CipherKeys::Encrypt(uint8_t* data, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        uint8_t plain = data[i];
        data[i] = plain ^ StreamByte();
        // Both directions advance the keys with the plain byte, so they stay in step.
        Update(plain);
    }
}

void CipherKeys::Decrypt(uint8_t* data, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        uint8_t plain = data[i] ^ StreamByte();
        data[i] = plain;
        Update(plain);
    }
}

bool MakePlainCipherHeader(RandomSource& random, uint8_t checkByte, uint8_t header[kCipherHeaderSize])
{
    if (!random.Fill(header, kCipherHeaderSize))
        return false;
    header[kCipherHeaderSize - 1] = checkByte;
    return true;
}

} // namespace loomkit::zip
