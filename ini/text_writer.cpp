// text_writer.cpp -- formats sections and values as text INI lines, element by element, through
// a small output buffer.
#include "ini/text_writer.h"

#include "ini/diagnostics.h"
#include "ini/output_buffer.h"
#include "ini/reasons.h"
#include "ini/text_lines.h"
#include "ini/tree.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace ini {

namespace {

constexpr wchar_t kWriter[] = L"INISourceSaveData()";

// Digits of an unsigned number, in `base`, lower case, without leading zeros.
size_t FormatUnsigned(uint32_t value, unsigned base, char* out)
{
    char digits[32];
    size_t count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    for (size_t i = 0; i < count; ++i)
        out[i] = digits[count - 1 - i];
    return count;
}

// One element's text, without the separator that follows it.
size_t FormatElement(const SINIValueNode& value, const unsigned char* block, int index, char* out)
{
    switch (value.type) {
    case 1: {
        int32_t number;
        std::memcpy(&number, block + index * 4, 4);
        uint32_t bits = static_cast<uint32_t>(number);
        if (value.format == 2) {        // "$ff", "$-1f": the negation taken in 32 bits
            size_t n = 0;
            out[n++] = '$';
            if (number < 0) {
                out[n++] = '-';
                bits = 0u - bits;
            }
            return n + FormatUnsigned(bits, 16, out + n);
        }
        if (value.format == 3) {        // all 32 digits, most significant first
            out[0] = '%';
            for (int bit = 0; bit < 32; ++bit)
                out[1 + bit] = (bits >> (31 - bit)) & 1 ? '1' : '0';
            return 33;
        }
        size_t n = 0;
        if (number < 0) {
            out[n++] = '-';
            bits = 0u - bits;
        }
        return n + FormatUnsigned(bits, 10, out + n);
    }
    case 2:
        out[0] = '\'';
        out[1] = static_cast<char>(block[index]);
        out[2] = '\'';
        return 3;
    case 3: {
        float real;
        std::memcpy(&real, block + index * 4, 4);
        int n = _snprintf(out, 64, "%3.9f", static_cast<double>(real));
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    case 4: {
        int32_t flag;
        std::memcpy(&flag, block + index * 4, 4);
        const char* word = flag == 0 ? "true" : "false";   // 0 stands for true in this format
        std::strcpy(out, word);
        return std::strlen(word);
    }
    default:
        return 0;
    }
}

// The reader takes lines of at most kMaxLineLength characters and stops reading at a longer
// one, so a value whose line would be longer fails the save (false): saved, it and everything
// after it would be lost.
bool WriteValue(OutputBuffer& out, const SINIValueNode& value)
{
    const unsigned char* block = const_cast<SINIValueNode&>(value).Data();
    size_t line = value.nameLength + 3;
    if (value.type == 5 && line + static_cast<size_t>(value.count) + 2 > kMaxLineLength)
        return false;
    out.Put(value.Name(), value.nameLength);
    out.Put(" = ", 3);
    if (value.type == 5) {
        out.Put('"');
        out.Put(reinterpret_cast<const char*>(block), static_cast<size_t>(value.count));
        out.Put("\"\n", 2);
        return true;
    }
    char text[128];
    for (int i = 0; i < value.count; ++i) {
        size_t length = FormatElement(value, block, i, text);
        bool last = i + 1 == value.count;
        line += length + (last ? 0 : 2);
        if (line > kMaxLineLength)
            return false;
        out.Put(text, length);
        if (!last)
            out.Put(", ", 2);
    }
    out.Put('\n');
    return true;
}

int LineTooLong(const SINISectionPool& section, const SINIValueNode* value)
{
    if (value == nullptr)
        return Fail(kWriter, L"The line of section [%hs] would be longer than %u characters!", section.Name(),
                    static_cast<unsigned>(kMaxLineLength));
    return Fail(kWriter, L"The line of value <%hs> in section [%hs] would be longer than %u characters!", value->Name(),
                section.Name(), static_cast<unsigned>(kMaxLineLength));
}

} // namespace

int INISourceSaveData(const SINIFilePool* file, ByteSink* target)
{
    if (file == nullptr || target == nullptr)
        return Fail(kWriter, reason::kInvalidParams);
    OutputBuffer output(*target);
    output.Put("\n\n", 2);
    char count[16];
    for (const SINISectionPool* section = file->firstSection; section != nullptr; section = section->next) {
        size_t digits = FormatUnsigned(section->valueCount, 10, count);
        if (1 + section->nameLength + 4 + digits + 8 > kMaxLineLength)
            return LineTooLong(*section, nullptr);
        output.Put("\n[", 2);
        output.Put(section->Name(), section->nameLength);
        output.Put("] ;<", 4);
        output.Put(count, digits);
        output.Put("> Values\n", 9);
        for (const SINIValueNode* value = section->firstValue; value != nullptr; value = value->next)
            if (!WriteValue(output, *value))
                return LineTooLong(*section, value);
    }
    return 1;
}

} // namespace ini
