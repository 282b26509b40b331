// codec.h -- the thin seam to zlib: CRC-32, raw deflate at level 8 and raw inflate.
// zlib's own header stays inside codec.cpp, since the library exports functions named like
// zlib's inflate entry points.
#pragma once

#include <cstddef>
#include <cstdint>

struct z_stream_s;

namespace loomkit::zip {

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t n);
const uint32_t* CrcTable();     // zlib's 256-entry table, for the cipher's byte steps

// Results of a codec step.
enum class CodecResult { Ok, StreamEnd, NoProgress, Failed };

// One step of a stream: the input taken and the output made are reported back.
struct CodecStep {
    const uint8_t* in;
    size_t inLength;
    uint8_t* out;
    size_t outLength;
    size_t consumed = 0;
    size_t produced = 0;
    int zlibCode = 0;       // zlib's own result, for a failure
};

// Raw inflate (window bits -15, no zlib header), kept for many items: setting up a new one
// per item would cost its window's allocation every time.
class RawInflater {
public:
    RawInflater() = default;
    ~RawInflater();
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    bool Begin();                       // a new stream: set up once, reset afterwards
    // Sync flush; with `finish` (the output can take the whole rest of the stream) zlib does
    // not keep a copy of the last 32 KiB when the stream ends there. Ok while it makes progress.
    CodecResult Run(CodecStep& step, bool finish);
    void End();

private:
    struct Stream;
    Stream* m_stream = nullptr;
};

// The most raw deflate at level 8 (32 KiB window, memory level 8) makes of n bytes: zlib's own
// bound for those settings (deflateBound), counted in 64 bits.
constexpr uint64_t MaxDeflatedSize(uint64_t n) { return n + (n >> 12) + (n >> 14) + (n >> 25) + 7; }

// Raw deflate at level 8 with a 32 KiB window, made once and reset for every item.
class RawDeflater {
public:
    RawDeflater() = default;
    ~RawDeflater();
    RawDeflater(const RawDeflater&) = delete;
    RawDeflater& operator=(const RawDeflater&) = delete;

    bool Begin();                       // a new stream: set up once, reset afterwards
    CodecResult Run(CodecStep& step, bool finish);

private:
    struct Stream;
    Stream* m_stream = nullptr;
    bool m_used = false;
};

// zlib's inflate entry points for the exported forwarders (stream type zlib's own).
int ZlibInflateInit2(z_stream_s* stream, int windowBits);
int ZlibInflate(z_stream_s* stream, int flush);
int ZlibInflateEnd(z_stream_s* stream);

} // namespace loomkit::zip
