// binary_reader.cpp -- reads a binary INI file: checks the header, then adds its sections and
// values to the tree, refusing any record that runs past the end of the file and any byte left
// after the last record.
#include "ini/binary_format.h"
#include "ini/binary_io.h"
#include "ini/diagnostics.h"
#include "ini/operations.h"
#include "ini/reasons.h"
#include "ini/tree.h"

#include <cstdint>
#include <cstring>
#include <io.h>
#include <memory>
#include <new>

namespace ini {

namespace {

using namespace binary;

constexpr wchar_t kReader[] = L"INIBinaryLoadData()";
constexpr wchar_t kReaderMember[] = L"CINIFile::LoadBinaryData()";

// Hands out the file's bytes in order through a window, never past the end of what was read.
// The window holds the largest piece a record asks for at once (65535 elements of 4 bytes).
class RecordCursor {
public:
    static constexpr size_t kWindowBytes = 512 * 1024;

    RecordCursor(FILE* stream, unsigned char* window) : m_stream(stream), m_window(window) {}

    // The next `bytes` bytes, valid until the next call; nullptr when the file ends before.
    const unsigned char* Peek(size_t bytes)
    {
        if (m_end - m_next < bytes && !Refill(bytes))
            return nullptr;
        return m_window + m_next;
    }

    const unsigned char* Take(size_t bytes)
    {
        const unsigned char* taken = Peek(bytes);
        if (taken != nullptr)
            m_next += bytes;
        return taken;
    }

    bool AtEnd() { return Peek(1) == nullptr; }

private:
    bool Refill(size_t bytes)
    {
        if (bytes > kWindowBytes)
            return false;
        std::memmove(m_window, m_window + m_next, m_end - m_next);
        m_end -= m_next;
        m_next = 0;
        while (m_end < bytes) {
            size_t got = std::fread(m_window + m_end, 1, kWindowBytes - m_end, m_stream);
            if (got == 0)
                return false;
            m_end += got;
        }
        return true;
    }

    FILE* m_stream;
    unsigned char* m_window;
    size_t m_next = 0;      // unread bytes are [m_next, m_end)
    size_t m_end = 0;
};

int Truncated()
{
    Fail(kReader, L"Binary INI file contains invalid data! A record runs past the end of the file.");
    return 0;
}

bool IsNameLength(size_t length)
{
    return length > 0 && length <= kMaxNameBytes;
}

// The length of a stored name: it ends at a zero byte, as the tree keeps names. Eight bytes
// are looked at a time: names are short, and a byte loop costs more than the rest of a record.
size_t KeptNameLength(const unsigned char* name, size_t length)
{
    const uint64_t ones = 0x0101010101010101ull;
    size_t kept = 0;
    for (; kept + 8 <= length; kept += 8) {
        uint64_t word;
        std::memcpy(&word, name + kept, 8);
        // The lowest byte flagged here is the first zero byte (bytes above it may be flagged
        // falsely, never bytes below).
        uint64_t zeros = (word - ones) & ~word & (0x80 * ones);
        if (zeros != 0)
            return kept + static_cast<size_t>(__builtin_ctzll(zeros)) / 8;
    }
    while (kept < length && name[kept] != 0)
        ++kept;
    return kept;
}

// A value record: type, name length, name, count, elements. The name, count and elements are
// taken as one piece, so the name stays valid while the value is added.
int ReadValue(SINIFilePool& file, RecordCursor& cursor)
{
    const unsigned char* head = cursor.Take(2);
    if (head == nullptr)
        return Truncated();
    int type = head[0];
    size_t nameBytes = head[1];
    if (!IsNameLength(nameBytes))
        return Fail(kReader, L"Corrupted value name!");
    const unsigned char* named = cursor.Peek(nameBytes + 2);
    if (named == nullptr)
        return Truncated();
    size_t length = KeptNameLength(named, nameBytes);
    if (length == 0)
        return Fail(kReader, L"Corrupted value name!");
    int count = ReadBe16(named + nameBytes);
    int elementSize = INIGetTypeSize(type);
    if (elementSize == 0)
        return Fail(kReader, L"Invalid value type detected, load failed!");
    size_t dataBytes = static_cast<size_t>(count) * static_cast<size_t>(elementSize);
    const unsigned char* record = cursor.Take(nameBytes + 2 + dataBytes);
    if (record == nullptr)
        return Truncated();
    const char* name = reinterpret_cast<const char*>(record);
    // A count of 0 cannot come from the writer; it is stored as one zero element.
    if (!AddValue(file, name, length, NameHash(name, length), type, 0, count, record + nameBytes + 2, dataBytes))
        return Fail(kReader, reason::kAddFailed);
    return 1;
}

int ReadSection(SINIFilePool& file, RecordCursor& cursor)
{
    const unsigned char* lengthByte = cursor.Take(1);
    if (lengthByte == nullptr)
        return Truncated();
    size_t nameBytes = lengthByte[0];
    const unsigned char* named = IsNameLength(nameBytes) ? cursor.Take(nameBytes) : nullptr;
    if (IsNameLength(nameBytes) && named == nullptr)
        return Truncated();
    size_t length = named ? KeptNameLength(named, nameBytes) : 0;
    if (length == 0)
        return Fail(kReaderMember, L"invalid section name found in Binary INI file!");
    char name[kMaxNameBytes + 1];
    std::memcpy(name, named, length);
    name[length] = '\0';
    if (!AddSection(file, name))
        return Fail(kReader, L"Could not load a section from the Binary INI file!");
    const unsigned char* countBytes = cursor.Take(2);
    if (countBytes == nullptr)
        return Truncated();
    unsigned values = ReadBe16(countBytes);
    ReserveValues(*file.currentSection, values);
    for (unsigned i = 0; i < values; ++i)
        if (!ReadValue(file, cursor))
            return 0;
    return 1;
}

} // namespace

int INIBinaryLoadData(SINIFilePool* file, FILE* stream)
{
    if (file == nullptr || stream == nullptr)
        return Fail(kReader, reason::kInvalidParams);
    long long fileBytes = _filelengthi64(_fileno(stream));
    unsigned char header[kHeaderBytes];
    if (fileBytes < static_cast<long long>(kHeaderBytes) || std::fread(header, 1, kHeaderBytes, stream) != kHeaderBytes)
        return Fail(kReader, L"The Binary INI file has invalid size!");
    if (std::memcmp(header + kDesc0Offset, kDesc0, 3) != 0)
        return Fail(kReader, L"Binary INI file contains invalid data! Errornous DESC0.");
    for (size_t i = 0; i < 3; ++i)
        if (static_cast<unsigned char>(header[kDesc1Offset + i] + kDesc1Delta) != static_cast<unsigned char>(kDesc0[i]))
            return Fail(kReader, L"Binary INI file contains invalid data! Errornous DESC1.");
    if (static_cast<long long>(ReadBe32(header + kSizeOffset)) != fileBytes)
        return Fail(kReader, L"Binary INI file contains invalid data! Errornous isize.");
    unsigned version = ReadBe16(header + kVersionOffset);
    if (version > kVersion)
        return Fail(kReaderMember, L"Binary INI file  VERSION is incompatible! Binary File Version <%ld> / INI Loader Version <%ld>.",
             static_cast<long>(version), static_cast<long>(kVersion));
    for (size_t i = 0; i < 3; ++i)
        file->reserved[i] = ReadBe16(header + kReservedWordsOffset + 2 * i);
    unsigned sections = ReadBe16(header + kSectionCountOffset);

    std::unique_ptr<unsigned char[]> window(new (std::nothrow) unsigned char[RecordCursor::kWindowBytes]);
    if (window == nullptr)
        return Fail(kReader, L"Could not allocate <%iBytes> of memory, load failed!", static_cast<int>(RecordCursor::kWindowBytes));
    RecordCursor cursor(stream, window.get());
    for (unsigned i = 0; i < sections; ++i)
        if (!ReadSection(*file, cursor))
            return 0;
    // Bytes past the records the counts announce are damage too: a count was lowered.
    if (!cursor.AtEnd())
        return Fail(kReader, L"Binary INI file contains invalid data! Bytes follow the last record.");
    BinaryLoaded();
    return 1;
}

} // namespace ini
