// name_utf8.cpp -- UTF-16 names as UTF-8 bytes.
#include "zip/name_utf8.h"

#include <cstdint>

namespace loomkit::zip {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsHigh(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void Append(std::string* out, uint32_t code)
{
    if (code < 0x80) {
        *out += static_cast<char>(code);
        return;
    }
    // The lead byte takes the bits above the trailing groups of six. U+20AC has two trailing
    // bytes: the lead is 0xE0 | 0x2 = 0xE2, then come 0x82 and 0xAC.
    int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static const uint8_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    *out += static_cast<char>(kLead[trailing] | (code >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i)
        *out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

} // namespace

std::string EncodeUtf8(const std::wstring& name)
{
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        uint32_t unit = static_cast<uint32_t>(name[i]) & 0xFFFF;
        uint32_t code = unit;
        // The ++i consumes the low surrogate, so the loop does not meet it again as a lone one.
        // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate at
        // the very end has no partner to read and falls to the next branch.
        if (IsHigh(unit) && i + 1 < name.size() && IsLow(static_cast<uint32_t>(name[i + 1]) & 0xFFFF))
            code = 0x10000 + ((unit - 0xD800) << 10) + ((static_cast<uint32_t>(name[++i]) & 0xFFFF) - 0xDC00);
        else if (IsHigh(unit) || IsLow(unit))
            code = kReplacement;
        Append(&out, code);
    }
    return out;
}

} // namespace loomkit::zip
