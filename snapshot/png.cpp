// png.cpp -- a minimal PNG encoder: 8-bit RGB, one IDAT chunk, no interlace.
#include "snapshot/png.h"

#include <zlib.h>

#include <vector>

namespace snapshot::detail {

namespace {

const char kSignature[] = "\x89PNG\r\n\x1a\n";
// The literal ends in a null character that is not part of the signature, so the length is given
// explicitly.
constexpr int kSignatureSize = 8;

// IHDR field offsets and values.
constexpr int kIhdrSize = 13;
// Width and height take 4 bytes each, which puts the depth at 8 and the colour type at 9.
constexpr int kIhdrWidth = 0, kIhdrHeight = 4, kIhdrDepth = 8, kIhdrColourType = 9;
constexpr unsigned char kDepth8 = 8, kColourTypeRgb = 2;
constexpr unsigned char kFilterNone = 0;

// Appends the value with its highest byte first: 13 becomes 00 00 00 0D.
void PutBE32(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Writes the same byte order into an existing buffer, which must have 4 bytes at that place: 300
// becomes 00 00 01 2C.
void SetBE32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Length, type, data and the CRC-32 of type and data.
void PutChunk(std::string& out, const char* type, const unsigned char* data, size_t size)
{
    PutBE32(out, static_cast<uint32_t>(size));
    // An offset is kept, not a pointer, because the appends below may move the string's storage.
    size_t typeAt = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    uLong crc = crc32(0L, Z_NULL, 0);
    // The 4 added bytes are the type: the CRC covers it, while the length field written above
    // counts the data alone.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(out.data() + typeAt), static_cast<uInt>(size + 4));
    PutBE32(out, static_cast<uint32_t>(crc));
}

} // namespace

std::string EncodePng(const uint32_t* pixels, int width, int height)
{
    // Each row: the filter byte, then R, G, B per pixel.
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(width);
    // An image of 75 by 23 takes 1 + 225 = 226 bytes per row, 5198 in all.
    std::vector<unsigned char> raw(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &raw[rowBytes * y];
        row[0] = kFilterNone;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
            // The casts keep the low 8 bits of each shifted value, so the pixel's unused top byte
            // never reaches the file: 0x00123456 is stored as 12 34 56.
            row[1 + 3 * x] = static_cast<unsigned char>(pixel >> 16);
            row[2 + 3 * x] = static_cast<unsigned char>(pixel >> 8);
            row[3 + 3 * x] = static_cast<unsigned char>(pixel);
        }
    }
    // packedSize goes into compress2 as the capacity of the buffer and comes back as the length
    // used. The IDAT chunk must therefore take packedSize, not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return std::string();

    unsigned char header[kIhdrSize] = {};
    SetBE32(header + kIhdrWidth, static_cast<uint32_t>(width));
    SetBE32(header + kIhdrHeight, static_cast<uint32_t>(height));
    header[kIhdrDepth] = kDepth8;
    header[kIhdrColourType] = kColourTypeRgb; // compression, filter and interlace stay 0

    std::string png(kSignature, kSignatureSize);
    PutChunk(png, "IHDR", header, sizeof header);
    PutChunk(png, "IDAT", packed.data(), packedSize);
    // IEND carries no data, so it consists of a zero length, the type and a CRC over the type
    // alone.
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace snapshot::detail
