// ini_tree.cpp -- checking and copying INI trees, and the engine's readers and writers on
// memory streams.
#include "ini_tree.h"

#include "memory_stream.h"

#include "ini/binary_io.h"
#include "ini/byte_sink.h"
#include "ini/diagnostics.h"
#include "ini/text_reader.h"
#include "ini/text_writer.h"
#include "ini/tree.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace fuzz {

namespace {

// What every list of the tree promises: links both ways, the count, the last node, a cursor
// on a member or on none, and names that the index finds (so no two are equal).
template <class Node, class Find>
void CheckList(Node* first, Node* last, Node* cursor, uint32_t count, Find find, const char* what)
{
    uint32_t seen = 0;
    // A null cursor counts as found from the start, since a list may have no current record.
    bool cursorSeen = cursor == nullptr;
    Node* previous = nullptr;
    for (Node* node = first; node != nullptr; node = node->next) {
        // This also ends the walk on a circular list: a link back to an earlier record meets a
        // `prev` that does not match the record just left.
        FUZZ_CHECK(node->prev == previous, "%s list: broken back link", what);
        FUZZ_CHECK(node->nameLength > 0 && node->nameLength <= 16383, "%s name of length %u", what,
                   static_cast<unsigned>(node->nameLength));
        FUZZ_CHECK(std::strlen(node->Name()) == node->nameLength, "%s name holds a zero byte", what);
        // With two records of one name, the lookup can answer only one of them, so the check fails
        // on the other.
        FUZZ_CHECK(find(node) == node, "%s <%s>: the lookup finds another record", what, node->Name());
        cursorSeen = cursorSeen || node == cursor;
        previous = node;
        ++seen;
    }
    // For an empty list `previous` is still null, so the last pointer must be null as well.
    FUZZ_CHECK(previous == last, "%s list: wrong last record", what);
    FUZZ_CHECK(seen == count, "%s list: count %u for %u records", what, count, seen);
    FUZZ_CHECK(cursorSeen, "%s cursor outside its list", what);
}

IniValue CopyValue(ini::SINIValueNode& node)
{
    // Type and count are checked before they size the block, because a wrong one would make the
    // copy below read outside it.
    FUZZ_CHECK(node.type >= 1 && node.type <= 5, "value type %d", node.type);
    FUZZ_CHECK(node.count >= 1 && node.count <= ini::kMaxElements, "value count %d", node.count);
    size_t bytes = static_cast<size_t>(node.count) * ini::ElementSize(node.type);
    const unsigned char* block = node.Data();
    // The zero byte lies just past the counted bytes, so it is checked here but is not part of the
    // copied block.
    if (node.type == 5)
        FUZZ_CHECK(block[bytes] == 0, "a stored string without its zero byte");
    return IniValue{node.Name(), node.type, node.format, node.count,
                    std::string(reinterpret_cast<const char*>(block), bytes)};
}

} // namespace

bool operator==(const IniValue& a, const IniValue& b)
{
    // Blocks are compared byte for byte, so a float NaN equals its own copy, while 0.0 and -0.0
    // differ.
    return a.name == b.name && a.type == b.type && a.format == b.format && a.count == b.count && a.block == b.block;
}

bool operator==(const IniSection& a, const IniSection& b)
{
    // Order counts: the same values in another sequence make a different section.
    return a.name == b.name && a.values == b.values;
}

bool operator==(const IniTree& a, const IniTree& b)
{
    return a.sections == b.sections && std::memcmp(a.reserved, b.reserved, sizeof a.reserved) == 0;
}

ScopedFile::ScopedFile() : m_file(new SINIFilePool) {}

ScopedFile::~ScopedFile()
{
    // The sections go first, since they are reached through the file record. The record belongs to
    // this object alone, which is why the class cannot be copied.
    ini::RemoveAllSections(*m_file);
    delete m_file;
}

IniTree Snapshot(const SINIFilePool& file)
{
    // The section list is checked in full before the loop below follows it. The lookup gets a
    // freshly computed hash, so it tests the index rather than the hash stored in the record.
    CheckList(file.firstSection, file.lastSection, file.currentSection, file.sectionCount,
              [&](SINISectionPool* s) { return ini::FindSection(file, s->Name(), s->nameLength, ini::NameHash(s->Name(), s->nameLength)); },
              "section");
    IniTree tree;
    std::memcpy(tree.reserved, file.reserved, sizeof tree.reserved);
    for (SINISectionPool* section = file.firstSection; section != nullptr; section = section->next) {
        // The lookups above never read the stored hash directly, so it is compared with the name's
        // here.
        FUZZ_CHECK(section->hash == ini::NameHash(section->Name(), section->nameLength), "stale section hash");
        CheckList(section->firstValue, section->lastValue, section->currentValue, section->valueCount,
                  [&](ini::SINIValueNode* v) { return ini::FindValue(*section, v->Name(), v->nameLength, ini::NameHash(v->Name(), v->nameLength)); },
                  "value");
        // The copy owns its strings and keeps no pointer into the engine's tree, so a snapshot
        // stays usable after the file is loaded again or released.
        IniSection copy{section->Name(), {}};
        for (ini::SINIValueNode* value = section->firstValue; value != nullptr; value = value->next)
            copy.values.push_back(CopyValue(*value));
        tree.sections.push_back(std::move(copy));
    }
    return tree;
}

namespace {

// The writers' bytes, collected.
class MemorySink final : public ini::ByteSink {
public:
    // The explicit length keeps zero bytes, which binary output may contain.
    void Write(const void* bytes, size_t length) override { m_bytes.append(static_cast<const char*>(bytes), length); }
    std::string& Bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// Shared by LoadText and LoadBinary. The old tree is emptied first, so no section from an earlier
// load mixes with the new ones, and the stream is closed whatever the reader answers.
int Load(SINIFilePool& file, const std::string& bytes, bool binary)
{
    ini::RemoveAllSections(file);
    FILE* stream = OpenBytes(bytes);
    int result = binary ? ini::INIBinaryLoadData(&file, stream) : ini::INISourceLoadData(&file, stream);
    std::fclose(stream);
    // After a successful load the cursor stands on the first section, or is null when there is
    // none. After a failure it stays as the reader left it.
    if (result)
        file.currentSection = file.firstSection;
    return result;
}

} // namespace

int LoadText(SINIFilePool& file, const std::string& bytes)
{
    return Load(file, bytes, false);
}

int LoadBinary(SINIFilePool& file, const std::string& bytes)
{
    return Load(file, bytes, true);
}

std::string SaveText(const SINIFilePool& file, bool* refused)
{
    MemorySink output;
    *refused = !ini::INISourceSaveData(&file, &output);
    // Output written before a refusal is dropped. Bytes() returns a reference, so the move takes
    // the buffer out of the sink, which ends here anyway.
    return *refused ? std::string() : std::move(output.Bytes());
}

namespace {

// The length of a value's line as the writer's formats make it: "%i", "$%x", "%" and 32 digits,
// "'%c'", "%3.9f", "true"/"false", or the string between quotes; ", " between elements.
size_t ValueLineLength(const IniValue& value)
{
    // For integers the sum runs like this: name "ab" with 1 and 25 in plain format gives 2 + 3,
    // then 1 + 2 for the digits and 2 for the separator, 10 in all.
    size_t length = value.name.size() + 3;
    if (value.type == 5)
        return length + value.block.size() / 2 + 2;
    for (int i = 0; i < value.count; ++i) {
        int32_t word = 0;
        // Elements of types other than 2 take four bytes. memcpy reads them because the string's
        // buffer is bytes, not an array of integers.
        if (value.type != 2)
            std::memcpy(&word, value.block.data() + 4 * i, 4);
        char text[64];
        int n = 0;
        // The magnitude is taken in unsigned arithmetic, so the lowest 32-bit integer does not
        // overflow. -26 becomes "$-1a", 4 characters.
        if (value.type == 1 && value.format == 2)
            n = word < 0 ? std::snprintf(text, sizeof text, "$-%x", 0u - static_cast<uint32_t>(word))
                         : std::snprintf(text, sizeof text, "$%x", static_cast<uint32_t>(word));
        else if (value.type == 1 && value.format == 3)
            n = 33;
        else if (value.type == 1)
            n = std::snprintf(text, sizeof text, "%d", word);
        else if (value.type == 2)
            n = 3;
        else if (value.type == 3) {
            float real;
            std::memcpy(&real, &word, 4);
            // The longest float text has a sign, 39 digits, a point and 9 decimals, 50 characters,
            // so it fits the 64-byte buffer.
            n = std::snprintf(text, sizeof text, "%3.9f", static_cast<double>(real));
        } else
            n = word == 0 ? 4 : 5;
        length += static_cast<size_t>(n) + (i + 1 < value.count ? 2 : 0);
    }
    return length;
}

} // namespace

bool FitsTextLines(const IniTree& tree)
{
    constexpr size_t kMaxLine = 16383;
    for (const IniSection& section : tree.sections) {
        // The digits of the value count are part of the sum. With up to 9 values a name of 16369
        // characters just fits (1 + 16369 + 4 + 1 + 8 = 16383). Snapshot accepts names up to
        // 16383, so a valid tree can still fail here.
        if (1 + section.name.size() + 4 + std::to_string(section.values.size()).size() + 8 > kMaxLine)
            return false;
        for (const IniValue& value : section.values)
            if (ValueLineLength(value) > kMaxLine)
                return false;
    }
    return true;
}

std::string SaveBinary(const SINIFilePool& file, bool* refused)
{
    *refused = !ini::INIBinaryCanSave(file, L"fuzz");
    // The tree is judged before anything is written. Once it is accepted, a writer that fails is
    // an error of the engine and not a refusal.
    if (*refused)
        return std::string();
    MemorySink output;
    FUZZ_CHECK(ini::INIBinarySaveData(&file, &output) == 1, "the binary writer failed");
    return std::move(output.Bytes());
}

void SilenceDiagnostics()
{
    // The static opens the stream once, on the first call; it then stays open for the rest of the
    // run, and later calls set the same one again.
    static FILE* sink = std::fopen("/dev/null", "w");
    FUZZ_CHECK(sink != nullptr, "no /dev/null");
    ini::SetDiagnosticStream(sink);
}

} // namespace fuzz
