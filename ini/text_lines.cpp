// text_lines.cpp -- line cutting for the text INI reader, 16 bytes at a time.
#include "ini/text_lines.h"

#include <cstring>
#include <new>
#include <emmintrin.h>

namespace ini {

namespace {

constexpr size_t kChunkBytes = 256 * 1024;

// The first CR, LF or zero byte in [p, end), or end. '=' and ';' before it are noted in
// `marks`, as offsets from `line`.
const char* FindSpecial(const char* line, const char* p, const char* end, LineMarks& marks)
{
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const __m128i equals = _mm_set1_epi8('=');
    const __m128i semicolon = _mm_set1_epi8(';');
    // Whole blocks only, so a load never reads past end; the loop below takes the remaining bytes,
    // fewer than 16.
    while (end - p >= 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)), _mm_cmpeq_epi8(bytes, zero))));
        // Keeps only the bytes in front of the first stop. With a LF at byte 5 the mask is (1 <<
        // 5) - 1 = 0x1F, bytes 0 to 4; without a stop all 16 count.
        unsigned before = stops ? (1u << __builtin_ctz(stops)) - 1 : 0xFFFFu;
        unsigned equalSigns = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, equals))) & before;
        unsigned semicolons = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, semicolon))) & before;
        size_t offset = static_cast<size_t>(p - line);
        if (equalSigns != 0 && marks.firstEquals == LineMarks::kNone)
            marks.firstEquals = offset + __builtin_ctz(equalSigns);
        if (semicolons != 0) {
            if (marks.firstSemicolon == LineMarks::kNone)
                marks.firstSemicolon = offset + __builtin_ctz(semicolons);
            // The highest set bit is the last semicolon: for bytes 1 and 4 the mask is 0x12, and
            // 31 - 27 gives 4. Later blocks overwrite the result. The test for zero is needed
            // because the bit-scan builtins are undefined for 0.
            marks.lastSemicolon = offset + 31 - __builtin_clz(semicolons);
        }
        if (stops != 0)
            return p + __builtin_ctz(stops);
        p += 16;
    }
    for (; p < end && *p != '\n' && *p != '\r' && *p != '\0'; ++p) {
        if (*p == '=' && marks.firstEquals == LineMarks::kNone)
            marks.firstEquals = static_cast<size_t>(p - line);
        else if (*p == ';') {
            if (marks.firstSemicolon == LineMarks::kNone)
                marks.firstSemicolon = static_cast<size_t>(p - line);
            marks.lastSemicolon = static_cast<size_t>(p - line);
        }
    }
    return p;
}

} // namespace

// Allocation failure leaves a null buffer instead of throwing, so Ready() must be checked before
// Next(). The stream stays the caller's to close.
LineReader::LineReader(FILE* stream)
    : m_stream(stream), m_buffer(new (std::nothrow) char[kChunkBytes + kMaxLineLength + 1]),
      m_capacity(kChunkBytes + kMaxLineLength + 1)
{
}

bool LineReader::Fill()
{
    if (m_atEnd)
        return false;
    // Moving the unread bytes to the front invalidates pointers into the buffer, hence Next()
    // takes its pointers afresh each round.
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    // The request is never for zero bytes: at most kMaxLineLength bytes are unread here, which
    // leaves room for a full chunk. A zero result can therefore stand for the end.
    size_t got = std::fread(m_buffer.get() + m_end, 1, m_capacity - m_end, m_stream);
    m_end += got;
    if (got == 0)
        m_atEnd = true;
    return got != 0;
}

// On false the bytes that did arrive stay unread, so a two-byte stream still comes out as a line.
bool LineReader::Available(size_t bytes)
{
    while (m_end - m_begin < bytes)
        if (!Fill())
            return false;
    return true;
}

LineReader::Result LineReader::Next(const char** line, size_t* length, LineMarks* marks)
{
    if (!m_started) {
        m_started = true;
        if (Available(3) && std::memcmp(m_buffer.get() + m_begin, "\xEF\xBB\xBF", 3) == 0)
            m_begin += 3;
    }
    // The LF is looked for only now because the CR may have been the last byte in the buffer. For
    // "a\r\nb" this skips the LF, and no empty line appears between a and b.
    if (m_afterCr) {
        m_afterCr = false;
        if (Available(1) && m_buffer[m_begin] == '\n')
            ++m_begin;
    }
    for (;;) {
        const char* start = m_buffer.get() + m_begin;
        const char* end = m_buffer.get() + m_end;
        const char* zero = nullptr;
        *marks = LineMarks();
        const char* stop = FindSpecial(start, start, end, *marks);
        // What follows a zero byte is no part of the line; its marks are not wanted.
        LineMarks ignored;
        // The search goes on to the real line end: "ab\0cd\n" gives length 2 but raw 5, and all
        // six bytes are consumed.
        while (stop < end && *stop == '\0') {
            if (zero == nullptr)
                zero = stop;
            stop = FindSpecial(start, stop + 1, end, ignored);
        }
        size_t raw = static_cast<size_t>(stop - start);
        // Also tested before a line end has been found, which keeps the unread part bounded.
        if (raw > kMaxLineLength)
            return Result::kTooLong;
        if (stop < end || (m_atEnd && raw > 0)) {
            *line = start;
            *length = static_cast<size_t>((zero ? zero : stop) - start);
            m_begin += raw;
            if (stop < end) {
                m_afterCr = (*stop == '\r');
                ++m_begin;
            }
            return Result::kLine;
        }
        if (m_atEnd)
            return Result::kEnd;
        // The result can be ignored: at the end of the stream m_atEnd is now set, and the next
        // round returns the remaining bytes as a line or kEnd.
        Fill();
    }
}

} // namespace ini
