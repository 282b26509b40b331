// text_lines.h -- LineReader: cuts a text INI stream into lines through a large read buffer.
// CR, LF and CR LF each end one line; a last line without a line end is a line like any other;
// a UTF-8 byte-order mark at the start of the stream is skipped; a line is cut at a zero byte,
// as a zero-terminated line buffer would cut it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

namespace ini {

// Longest line: one less than the 16384-byte line buffer of the format.
constexpr size_t kMaxLineLength = 16383;

class LineReader {
public:
    enum class Result { kLine, kEnd, kTooLong };

    explicit LineReader(FILE* stream);

    // The next line without its line end; valid until the next call.
    Result Next(const char** line, size_t* length);

private:
    bool Fill();            // reads more after what is unread; false at the end of the stream
    bool Available(size_t bytes);

    FILE* m_stream;
    std::vector<char> m_buffer;
    size_t m_begin = 0;     // unread bytes are [m_begin, m_end)
    size_t m_end = 0;
    bool m_atEnd = false;
    bool m_started = false;
    bool m_afterCr = false; // the last line ended with CR: a LF right after it belongs to it
};

} // namespace ini
