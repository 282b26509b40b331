// tree.cpp -- allocation, linking, lookup and removal of sections and values.
#include "ini/tree.h"

#include "ini/diagnostics.h"

#include <cstring>
#include <new>

namespace ini {

namespace {

// Allocation and freeing both take their size from here, so type, count and nameLength must stay
// unchanged while a value lives. Three elements of type 1 under a five-letter name take 28 + 12 +
// 5 + 1 = 46 bytes.
size_t ValueRecordBytes(int type, int count, size_t nameLength)
{
    return SINIValueNode::kFieldBytes + BlockBytes(type, count) + nameLength + 1;
}

// The full sizeof, tail padding included, is counted because Name() starts at this + 1.
size_t SectionRecordBytes(size_t nameLength)
{
    return sizeof(SINISectionPool) + nameLength + 1;
}

// A list's index is built once the list outgrows a short scan.
template <class Node>
void IndexAppended(NameIndex<Node>& index, Node* first, Node* appended, uint32_t hash, size_t count)
{
    // The caller has already linked the node and raised the count, so a Build from the list's head
    // takes in the new node as well.
    if (index.Active())
        index.Insert(appended, hash);
    else if (count > NameIndex<Node>::kScanLimit)
        index.Build(first, count);
}

template <class Node>
Node* Lookup(const NameIndex<Node>& index, Node* first, const char* name, size_t length, uint32_t hash)
{
    // An active index decides alone: a miss is not retried by scanning, so every append and
    // removal has to keep the index in step with the list.
    if (index.Active())
        return index.Find(name, length, hash);
    for (Node* node = first; node != nullptr; node = node->next)
        if (node->HasName(name, length, hash))
            return node;
    return nullptr;
}

// Copies of a few bytes, the usual size of names and elements, without a call into the C
// runtime; overlapping word moves cover every length up to 16.
void CopyBytes(unsigned char* to, const void* fromBytes, size_t count)
{
    const unsigned char* from = static_cast<const unsigned char*>(fromBytes);
    if (count > 16) {
        std::memcpy(to, from, count);
    } else if (count >= 8) {
        // Both words are loaded before either is stored. For 11 bytes, head covers 0 to 7 and tail
        // 3 to 10; bytes 3 to 7 are written twice with the same content.
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + count - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + count - 8, &tail, 8);
    } else if (count >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + count - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + count - 4, &tail, 4);
    } else {
        // Only 0 to 3 bytes get here; with 0 neither pointer is touched.
        if (count > 0)
            to[0] = from[0];
        if (count > 1)
            to[1] = from[1];
        if (count > 2)
            to[2] = from[2];
    }
}

void ZeroBytes(unsigned char* to, size_t count)
{
    if (count > 16) {
        std::memset(to, 0, count);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        to[i] = 0;
}

// Does not unlink: the caller takes the value out of the list or discards the whole list. The size
// is worked out from the record's fields while they can still be read.
void FreeValueRecord(SINIFilePool& file, SINIValueNode* value)
{
    file.blocks.Free(value, ValueRecordBytes(value->type, value->count, value->nameLength));
}

// Frees a section's values and then the section's own record; the caller has unlinked it.
void FreeSectionRecord(SINIFilePool& file, SINISectionPool* section)
{
    RemoveAllValues(file, *section);
    // The size is taken first, since nameLength may not be read once the destructor has run. The
    // explicit destructor call pairs with the placement new in AppendSection.
    size_t bytes = SectionRecordBytes(section->nameLength);
    section->~SINISectionPool();
    file.blocks.Free(section, bytes);
}

} // namespace

void ReportInvalidType()
{
    Fail(L"INIGetTypeSize()", L"Invalid type!");
}

SINISectionPool* FindSection(const SINIFilePool& file, const char* name, size_t length, uint32_t hash)
{
    return Lookup(file.sectionIndex, file.firstSection, name, length, hash);
}

// The hash serves only the index here; in a short scan a value's HasName ignores it and compares
// the names.
SINIValueNode* FindValue(const SINISectionPool& section, const char* name, size_t length, uint32_t hash)
{
    return Lookup(section.valueIndex, section.firstValue, name, length, hash);
}

SINISectionPool* AppendSection(SINIFilePool& file, const char* name, size_t length, uint32_t hash)
{
    // Allocating before anything is linked means that a failure leaves the file as it was.
    // Duplicates are not looked for; the caller does that with FindSection.
    void* memory = file.blocks.Allocate(SectionRecordBytes(length));
    if (memory == nullptr)
        return nullptr;
    SINISectionPool* section = new (memory) SINISectionPool{};
    section->hash = hash;
    // The length has to fit 16 bits, because the size handed back on freeing is computed from this
    // field.
    section->nameLength = static_cast<uint16_t>(length);
    char* stored = reinterpret_cast<char*>(section + 1);
    std::memcpy(stored, name, length);
    stored[length] = '\0';

    section->prev = file.lastSection;
    if (file.lastSection != nullptr)
        file.lastSection->next = section;
    else
        file.firstSection = section;
    file.lastSection = section;
    ++file.sectionCount;
    IndexAppended(file.sectionIndex, file.firstSection, section, hash, file.sectionCount);
    file.currentSection = section;
    return section;
}

void RemoveSection(SINIFilePool& file, SINISectionPool* section)
{
    // The entry is erased while the record is still alive, so the index never holds a pointer to
    // freed memory.
    if (file.sectionIndex.Active())
        file.sectionIndex.Erase(section);
    // Removing the last section while it is current leaves no current section; the cursor does not
    // step back.
    if (file.currentSection == section)
        file.currentSection = section->next;
    (section->prev ? section->prev->next : file.firstSection) = section->next;
    (section->next ? section->next->prev : file.lastSection) = section->prev;
    --file.sectionCount;
    FreeSectionRecord(file, section);
}

void RemoveAllSections(SINIFilePool& file)
{
    // The whole index goes at once, not entry by entry.
    file.sectionIndex.Reset();
    for (SINISectionPool* section = file.firstSection; section != nullptr;) {
        // The successor is read before the record that holds the link is freed.
        SINISectionPool* next = section->next;
        FreeSectionRecord(file, section);
        section = next;
    }
    file.firstSection = file.lastSection = file.currentSection = nullptr;
    file.sectionCount = 0;
    // Nothing of the tree is left in the chunks: hand them back.
    file.blocks.ReleaseChunks();
}

SINIValueNode* AppendValue(SINIFilePool& file, SINISectionPool& section, const char* name, size_t length,
                           uint32_t hash, int type, int format, int count, const void* data, size_t copyBytes)
{
    size_t blockBytes = BlockBytes(type, count);
    void* memory = file.blocks.Allocate(ValueRecordBytes(type, count, length));
    if (memory == nullptr)
        return nullptr;
    // No constructor runs on this memory, so every field has to be assigned below.
    SINIValueNode* value = static_cast<SINIValueNode*>(memory);
    value->next = nullptr;
    value->prev = section.lastValue;
    value->count = count;
    value->format = format;
    value->nameLength = static_cast<uint16_t>(length);
    value->type = static_cast<uint8_t>(type);
    value->unused = 0;
    unsigned char* block = value->Data();
    // copyBytes must not exceed blockBytes, or the subtraction for the zero fill wraps around. A
    // string of 5 characters has a block of 5 × 2 + 1 = 11 bytes: 5 copied, 6 zeroed, which also
    // terminates the text.
    CopyBytes(block, data, copyBytes);
    ZeroBytes(block + copyBytes, blockBytes - copyBytes);
    unsigned char* stored = block + blockBytes;
    CopyBytes(stored, name, length);
    stored[length] = '\0';

    if (section.lastValue != nullptr)
        section.lastValue->next = value;
    else
        section.firstValue = value;
    section.lastValue = value;
    ++section.valueCount;
    // This comes after the name is stored and the node linked, because a value's Hash() is
    // recomputed from the stored name.
    IndexAppended(section.valueIndex, section.firstValue, value, hash, section.valueCount);
    section.currentValue = value;
    return value;
}

void ReserveValues(SINISectionPool& section, size_t count)
{
    section.valueIndex.Reserve(count);
}

void FitValues(SINISectionPool& section)
{
    // Without an active index, lookups scan the list and there is nothing to fit.
    if (section.valueIndex.Active())
        section.valueIndex.Fit(section.firstValue, section.valueCount);
}

void RemoveValue(SINIFilePool& file, SINISectionPool& section, SINIValueNode* value)
{
    // Must precede the freeing: the value's name, from which its hash is derived, lies inside the
    // record.
    if (section.valueIndex.Active())
        section.valueIndex.Erase(value);
    if (section.currentValue == value)
        section.currentValue = value->next;
    (value->prev ? value->prev->next : section.firstValue) = value->next;
    (value->next ? value->next->prev : section.lastValue) = value->prev;
    --section.valueCount;
    FreeValueRecord(file, value);
}

void RemoveAllValues(SINIFilePool& file, SINISectionPool& section)
{
    for (SINIValueNode* value = section.firstValue; value != nullptr;) {
        SINIValueNode* next = value->next;
        FreeValueRecord(file, value);
        value = next;
    }
    // The section itself stays linked and can take new values. Until the index is reset below, its
    // entries still refer to freed records, so no lookup may come in between.
    section.firstValue = section.lastValue = section.currentValue = nullptr;
    section.valueCount = 0;
    section.valueIndex.Reset();
}

} // namespace ini
