// ini_text.cpp -- fuzz target: the text INI reader on any bytes. Whatever it reads must form a
// sound tree; saved as text and read again it must come back as it was, within what the text
// format can hold, and a second round must change nothing; saved in binary and read again it
// must come back exactly, with notation 0.
#include "support/ini_tree.h"
#include "support/memory_stream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace fuzz;

namespace {

constexpr size_t kMaxBinaryName = 127;
constexpr int kMaxBinaryCount = 0xFFFF;

// What a text round trip gives for a value: reals come back as the reader scans what the writer
// printed (the reader takes every length "%3.9f" gives a float).
IniValue ExpectedAfterText(const IniValue& value)
{
    IniValue expected = value;
    for (int i = 0; value.type == 3 && i < value.count; ++i) {
        float real;
        std::memcpy(&real, value.block.data() + 4 * i, 4);
        char text[64];
        std::snprintf(text, sizeof text, "%3.9f", static_cast<double>(real));
        float reread = static_cast<float>(std::strtod(text, nullptr));
        std::memcpy(&expected.block[4 * i], &reread, 4);
    }
    return expected;
}

IniTree ExpectedAfterText(const IniTree& tree)
{
    IniTree expected;
    std::memcpy(expected.reserved, tree.reserved, sizeof tree.reserved);
    for (const IniSection& section : tree.sections) {
        IniSection copy{section.name, {}};
        for (const IniValue& value : section.values)
            copy.values.push_back(ExpectedAfterText(value));
        expected.sections.push_back(copy);
    }
    return expected;
}

IniTree WithoutNotation(IniTree tree)
{
    for (IniSection& section : tree.sections)
        for (IniValue& value : section.values)
            value.format = 0;
    return tree;
}

// Names where two trees part, for the report of a failed round trip.
void Describe(const char* what, const IniTree& expected, const IniTree& actual)
{
    std::fprintf(stderr, "\n%s: %zu sections expected, %zu read back\n", what, expected.sections.size(), actual.sections.size());
    for (size_t s = 0; s < expected.sections.size() && s < actual.sections.size(); ++s) {
        const IniSection& e = expected.sections[s];
        const IniSection& a = actual.sections[s];
        if (e == a)
            continue;
        std::fprintf(stderr, "section %zu [%s] / [%s]: %zu / %zu values\n", s, e.name.c_str(), a.name.c_str(),
                     e.values.size(), a.values.size());
        for (size_t v = 0; v < e.values.size() && v < a.values.size(); ++v)
            if (!(e.values[v] == a.values[v])) {
                std::fprintf(stderr, "value %zu <%s> type %d/%d count %d / <%s> type %d/%d count %d\n", v,
                             e.values[v].name.c_str(), e.values[v].type, e.values[v].format, e.values[v].count,
                             a.values[v].name.c_str(), a.values[v].type, a.values[v].format, a.values[v].count);
                break;
            }
        break;
    }
}

void ExpectEqual(const char* what, const IniTree& expected, const IniTree& actual)
{
    if (!(expected == actual)) {
        Describe(what, expected, actual);
        Fault("%s changed the tree", what);
    }
}

bool FitsBinary(const IniTree& tree)
{
    if (tree.sections.size() > kMaxBinaryCount)
        return false;
    for (const IniSection& section : tree.sections) {
        if (section.name.size() > kMaxBinaryName || section.values.size() > kMaxBinaryCount)
            return false;
        for (const IniValue& value : section.values)
            if (value.name.size() > kMaxBinaryName || value.count > kMaxBinaryCount)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScopedFile loaded;
    FUZZ_CHECK(LoadText(*loaded, std::string(reinterpret_cast<const char*>(data), size)) == 1,
               "the text reader failed on a readable stream");
    IniTree tree = Snapshot(*loaded);

    bool refused = false;
    std::string text = SaveText(*loaded, &refused);
    FUZZ_CHECK(refused != FitsTextLines(tree), refused ? "the text writer refused a tree whose lines fit"
                                                       : "the text writer wrote a line the reader cannot take");
    if (!refused) {
        ScopedFile again;
        FUZZ_CHECK(LoadText(*again, text) == 1, "the text reader failed on the writer's text");
        IniTree reread = Snapshot(*again);
        ExpectEqual("a text round trip", ExpectedAfterText(tree), reread);

        // The same text reads to the same tree: a second round needs reading only when it differs.
        std::string second = SaveText(*again, &refused);
        FUZZ_CHECK(!refused, "the writer refused a tree it wrote itself");
        if (second != text) {
            ScopedFile third;
            FUZZ_CHECK(LoadText(*third, second) == 1, "the text reader failed on the writer's text");
            ExpectEqual("a second text round trip", reread, Snapshot(*third));
        }
    }

    std::string binary = SaveBinary(*loaded, &refused);
    FUZZ_CHECK(refused != FitsBinary(tree), refused ? "the binary writer refused a tree that fits"
                                                    : "the binary writer took a tree that does not fit");
    if (!refused) {
        ScopedFile again;
        FUZZ_CHECK(LoadBinary(*again, binary) == 1, "the binary reader failed on the writer's file");
        ExpectEqual("a binary round trip", WithoutNotation(tree), Snapshot(*again));
    }
    return 0;
}
