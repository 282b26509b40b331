// text_writer.cpp -- formats sections and values as text INI lines, element by element, through
// a small output buffer.
#include "ini/text_writer.h"

#include "ini/diagnostics.h"
#include "ini/output_buffer.h"
#include "ini/reasons.h"
#include "ini/tree.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace ini {

namespace {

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

void WriteValue(OutputBuffer& out, const SINIValueNode& value)
{
    out.Put(value.Name(), value.nameLength);
    out.Put(" = ", 3);
    const unsigned char* block = const_cast<SINIValueNode&>(value).Data();
    if (value.type == 5) {
        out.Put('"');
        out.Put(reinterpret_cast<const char*>(block), static_cast<size_t>(value.count));
        out.Put("\"\n", 2);
        return;
    }
    char text[128];
    for (int i = 0; i < value.count; ++i) {
        size_t length = FormatElement(value, block, i, text);
        out.Put(text, length);
        if (i + 1 < value.count)
            out.Put(", ", 2);
    }
    out.Put('\n');
}

} // namespace

int INISourceSaveData(const SINIFilePool* file, SaveFile* target)
{
    if (file == nullptr || target == nullptr)
        return Fail(L"INISourceSaveData()", reason::kInvalidParams);
    OutputBuffer output(*target);
    output.Put("\n\n", 2);
    char count[16];
    for (const SINISectionPool* section = file->firstSection; section != nullptr; section = section->next) {
        output.Put("\n[", 2);
        output.Put(section->Name(), section->nameLength);
        output.Put("] ;<", 4);
        output.Put(count, FormatUnsigned(section->valueCount, 10, count));
        output.Put("> Values\n", 9);
        for (const SINIValueNode* value = section->firstValue; value != nullptr; value = value->next)
            WriteValue(output, *value);
    }
    return 1;
}

} // namespace ini
