// tree.h -- the records of an INI tree and the list operations on them, without messages:
// SINIFilePool (one per tree), SINISectionPool (one per section), SINIValueNode (one per value).
#pragma once

#include "ini/block_pool.h"
#include "ini/name_index.h"

#include <cstddef>
#include <cstdint>

namespace ini {

constexpr int kMaxElements = 100000;

// Element sizes by type code; characters and strings take two bytes of block per element.
constexpr int kElementSizes[] = {0, 4, 2, 4, 4, 2};
constexpr int kTypeCount = static_cast<int>(sizeof kElementSizes / sizeof kElementSizes[0]);

// The element size of a type code, 0 for an invalid code (silent; see INIGetTypeSize). Inline:
// every look at a value's name goes through it.
inline int ElementSize(int type)
{
    return (type > 0 && type < kTypeCount) ? kElementSizes[type] : 0;
}
// "Invalid type!", the message of INIGetTypeSize.
void ReportInvalidType();
// The element size, reporting "Invalid type!" for an invalid code; inline for the readers,
// which ask for every value.
inline int INIGetTypeSize(int type)
{
    int size = ElementSize(type);
    if (size == 0)
        ReportInvalidType();
    return size;
}
// Bytes of a value's block: count × element size, and one more for the terminated string.
inline size_t BlockBytes(int type, int count)
{
    return static_cast<size_t>(count) * static_cast<size_t>(ElementSize(type)) + (type == 5 ? 1 : 0);
}

// One value. Its element block and then its zero-terminated name follow the fields in the same
// allocation, the block first so that it is aligned for integers and reals. The block begins
// right after the last field, not after the padding that would round the record to 8 bytes;
// the name's hash is not kept, as lookups are mostly decided by the index's hash tags.
struct SINIValueNode {
    SINIValueNode* next;
    SINIValueNode* prev;
    int32_t count;          // 1 to kMaxElements
    int32_t format;         // notation code, any value a host gave
    uint16_t nameLength;
    uint8_t type;           // 1 to 5
    uint8_t unused;

    static constexpr size_t kFieldBytes = 28;

    unsigned char* Data() { return reinterpret_cast<unsigned char*>(this) + kFieldBytes; }
    const char* Name() const
    {
        return reinterpret_cast<const char*>(this) + kFieldBytes + BlockBytes(type, count);
    }
    uint32_t Hash() const { return NameHash(Name(), nameLength); }
    bool HasName(const char* name, size_t length, uint32_t /*hash*/) const
    {
        return NamesEqual(Name(), nameLength, name, length);
    }
};
static_assert(offsetof(SINIValueNode, unused) + 1 == SINIValueNode::kFieldBytes, "the block follows the last field");
static_assert(SINIValueNode::kFieldBytes % 4 == 0, "blocks are aligned for integers and reals");

} // namespace ini

// One section; its zero-terminated name follows the record in the same allocation.
struct SINISectionPool {
    SINISectionPool* next;
    SINISectionPool* prev;
    ini::SINIValueNode* firstValue;
    ini::SINIValueNode* lastValue;
    ini::SINIValueNode* currentValue;    // the value cursor of this section, or none
    ini::NameIndex<ini::SINIValueNode> valueIndex;
    uint32_t valueCount;
    uint32_t hash;
    uint16_t nameLength;

    const char* Name() const { return reinterpret_cast<const char*>(this + 1); }
    uint32_t Hash() const { return hash; }
    bool HasName(const char* name, size_t length, uint32_t nameHash) const
    {
        return hash == nameHash && ini::NamesEqual(Name(), nameLength, name, length);
    }
};

// The file record that a CINIFile refers to.
struct SINIFilePool {
    uint32_t sectionCount = 0;
    uint16_t reserved[3] = {};          // travels from a loaded binary file into the next save
    int format = 0;                     // of the file last loaded: 0 text, 1 binary
    SINISectionPool* firstSection = nullptr;
    SINISectionPool* lastSection = nullptr;
    SINISectionPool* currentSection = nullptr;
    ini::NameIndex<SINISectionPool> sectionIndex;
    ini::BlockPool blocks;
    long shares = 1;                    // CINIFile objects referring to this record
};

namespace ini {

// `hash` is always NameHash(name, length), computed once by the caller.
SINISectionPool* FindSection(const SINIFilePool& file, const char* name, size_t length, uint32_t hash);
SINIValueNode* FindValue(const SINISectionPool& section, const char* name, size_t length, uint32_t hash);

// Appends a section and makes it current; nullptr when memory is short.
SINISectionPool* AppendSection(SINIFilePool& file, const char* name, size_t length, uint32_t hash);
// Unlinks and frees a section with its values; its successor becomes current when it was.
void RemoveSection(SINIFilePool& file, SINISectionPool* section);
// Removes every section; the file keeps its header words.
void RemoveAllSections(SINIFilePool& file);

// Appends a value of `count` elements (1 to kMaxElements, valid type) to a section and makes it
// the section's current value. The block is zero-filled, then `copyBytes` bytes of `data` are
// copied into it. nullptr when memory is short.
SINIValueNode* AppendValue(SINIFilePool& file, SINISectionPool& section, const char* name, size_t length,
                           uint32_t hash, int type, int format, int count, const void* data, size_t copyBytes);
// Prepares an empty section for `count` values about to be appended.
void ReserveValues(SINISectionPool& section, size_t count);
// Gives back what ReserveValues set aside beyond the values the section got.
void FitValues(SINISectionPool& section);
// Unlinks and frees a value; its successor becomes the current value when it was.
void RemoveValue(SINIFilePool& file, SINISectionPool& section, SINIValueNode* value);
void RemoveAllValues(SINIFilePool& file, SINISectionPool& section);

} // namespace ini
