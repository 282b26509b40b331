// codec.cpp -- raw deflate and raw inflate through zlib.
#include "zip/codec.h"

#include <zlib.h>

#include <new>

namespace loomkit::zip {

namespace {

// Wraps zlib streams that are set up on the first Begin and reset on later ones. Each Run hands
// one step's buffers to zlib, writes back how much was used and made, and turns zlib's code into a
// CodecResult. Begin must have succeeded before Run, which uses the stream without checking it.
// The negative window bits select raw data with a 2^15-byte window.
constexpr int kRawWindowBits = -15;
constexpr int kLevel = 8;
// MaxDeflatedSize in the header holds for these settings, so changing them means revisiting that
// bound.
constexpr int kMemLevel = 8;

void Feed(z_stream& z, const CodecStep& step)
{
    // zlib only reads the input, though its field is not const. Both lengths must fit its 32-bit
    // counters.
    z.next_in = const_cast<Bytef*>(step.in);
    z.avail_in = static_cast<uInt>(step.inLength);
    z.next_out = step.out;
    z.avail_out = static_cast<uInt>(step.outLength);
}

void Report(const z_stream& z, CodecStep& step, int code)
{
    step.consumed = step.inLength - z.avail_in;
    step.produced = step.outLength - z.avail_out;
    step.zlibCode = code;
}

} // namespace

struct RawInflater::Stream {
    // Zeroed, so zlib finds null allocator hooks and uses its own.
    z_stream z = {};
};

RawInflater::~RawInflater() { End(); }

bool RawInflater::Begin()
{
    if (m_stream != nullptr)
        return inflateReset(&m_stream->z) == Z_OK;
    m_stream = new (std::nothrow) Stream;
    if (m_stream == nullptr)
        return false;
    if (inflateInit2(&m_stream->z, kRawWindowBits) != Z_OK) {
        // A null m_stream marks "not set up", so a later Begin starts afresh.
        delete m_stream;
        m_stream = nullptr;
        return false;
    }
    return true;
}

CodecResult RawInflater::Run(CodecStep& step, bool finish)
{
    z_stream& z = m_stream->z;
    Feed(z, step);
    int code = inflate(&z, finish ? Z_FINISH : Z_SYNC_FLUSH);
    Report(z, step, code);
    switch (code) {
    case Z_OK: return CodecResult::Ok;
    case Z_STREAM_END: return CodecResult::StreamEnd;
    // Under Z_FINISH zlib says so for any call that does not end the stream.
    case Z_BUF_ERROR: return step.consumed > 0 || step.produced > 0 ? CodecResult::Ok : CodecResult::NoProgress;
    default: return CodecResult::Failed;
    }
}

void RawInflater::End()
{
    // May be called repeatedly; a later Begin sets the stream up again.
    if (m_stream != nullptr) {
        inflateEnd(&m_stream->z);
        delete m_stream;
        m_stream = nullptr;
    }
}

struct RawDeflater::Stream {
    z_stream z = {};
};

RawDeflater::~RawDeflater()
{
    if (m_stream != nullptr) {
        deflateEnd(&m_stream->z);
        delete m_stream;
    }
}

bool RawDeflater::Begin()
{
    if (m_stream == nullptr) {
        m_stream = new (std::nothrow) Stream;
        if (m_stream == nullptr)
            return false;
        if (deflateInit2(&m_stream->z, kLevel, Z_DEFLATED, kRawWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
            delete m_stream;
            m_stream = nullptr;
            return false;
        }
        m_used = false;
    }
    // A stream fresh from deflateInit2 needs no reset; only later items do.
    if (m_used && deflateReset(&m_stream->z) != Z_OK)
        return false;
    m_used = true;
    return true;
}

CodecResult RawDeflater::Run(CodecStep& step, bool finish)
{
    z_stream& z = m_stream->z;
    Feed(z, step);
    int code = deflate(&z, finish ? Z_FINISH : Z_NO_FLUSH);
    Report(z, step, code);
    switch (code) {
    case Z_OK: return CodecResult::Ok;
    case Z_STREAM_END: return CodecResult::StreamEnd;
    // Unlike inflate, deflate reports this only when nothing moved; a finish that fills the output
    // returns Z_OK.
    case Z_BUF_ERROR: return CodecResult::NoProgress;
    default: return CodecResult::Failed;
    }
}

// These pass zlib's codes through unchanged, and the window bits are the caller's choice.
int ZlibInflateInit2(z_stream_s* stream, int windowBits) { return inflateInit2(stream, windowBits); }
int ZlibInflate(z_stream_s* stream, int flush) { return inflate(stream, flush); }
int ZlibInflateEnd(z_stream_s* stream) { return inflateEnd(stream); }

} // namespace loomkit::zip
