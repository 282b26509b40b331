// text_lines.h -- LineReader: cuts a text INI stream into lines through a large read buffer.
// CR, LF and CR LF each end one line; a last line without a line end is a line like any other;
// a UTF-8 byte-order mark at the start of the stream is skipped; a line is cut at a zero byte,
// as a zero-terminated line buffer would cut it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

namespace ini {

// Longest line: one less than the 16384-byte line buffer of the format.
constexpr size_t kMaxLineLength = 16383;

// Where a line's first '=' and its first and last ';' stand, noted while its end is looked for,
// so that the reader's steps need not scan for them again; kNone when the line has none.
struct LineMarks {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t firstEquals = kNone;
    size_t firstSemicolon = kNone;
    size_t lastSemicolon = kNone;
};

class LineReader {
public:
    enum class Result { kLine, kEnd, kTooLong };

    explicit LineReader(FILE* stream);
    // false when the read buffer could not be had.
    bool Ready() const { return m_buffer != nullptr; }

    // The next line without its line end; valid until the next call.
    Result Next(const char** line, size_t* length, LineMarks* marks);

private:
    bool Fill();            // reads more after what is unread; false at the end of the stream
    bool Available(size_t bytes);

    FILE* m_stream;
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity;
    size_t m_begin = 0;     // unread bytes are [m_begin, m_end)
    size_t m_end = 0;
    bool m_atEnd = false;
    bool m_started = false;
    bool m_afterCr = false; // the last line ended with CR: a LF right after it belongs to it
};

} // namespace ini
