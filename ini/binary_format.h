// binary_format.h -- the binary INI file ("INB", version 1): header offsets, constants and the
// byte helpers. Lengths and counts are big-endian; element data lie as in memory (little-endian).
//
//   header (32 bytes), then per section: name length (1), name, value count (2),
//   then per value: type (1), name length (1), name, element count (2), count × element size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ini::binary {

constexpr size_t kDesc0Offset = 0;          // "INB"
constexpr size_t kDesc1Offset = 3;          // each byte of DESC0 less 0x41
constexpr size_t kSizeOffset = 6;           // u32: the size of the whole file
constexpr size_t kStamp1Offset = 10;        // u8, written 22, not examined
constexpr size_t kStamp2Offset = 11;        // u8, written 10, not examined
constexpr size_t kStamp3Offset = 12;        // u16, written 2005, not examined
constexpr size_t kVersionOffset = 14;       // u16
constexpr size_t kReservedWordsOffset = 16; // three u16 kept in the file record
constexpr size_t kSectionCountOffset = 22;  // u16
constexpr size_t kHeaderBytes = 32;         // the last 8 bytes are reserved zeros

constexpr char kDesc0[] = "INB";
constexpr unsigned char kDesc1Delta = 0x41;
constexpr uint8_t kStamp1 = 22;
constexpr uint8_t kStamp2 = 10;
constexpr uint16_t kStamp3 = 2005;
constexpr uint16_t kVersion = 1;

constexpr size_t kMaxNameBytes = 127;       // a name length byte holds 1 to 127
constexpr size_t kMaxCount = 0xFFFF;        // sections, values of a section, elements of a value

constexpr size_t kSectionFixedBytes = 3;    // name length and value count
constexpr size_t kValueFixedBytes = 4;      // type, name length and element count

inline uint16_t ReadBe16(const unsigned char* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

inline uint32_t ReadBe32(const unsigned char* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

inline void WriteBe16(unsigned char* p, uint16_t v)
{
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

inline void WriteBe32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

} // namespace ini::binary
