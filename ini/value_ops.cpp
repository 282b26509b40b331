// value_ops.cpp -- CINIFile's value operations on the current section: adding, finding,
// reading, walking, replacing and removing values, and each section's value cursor.
#include "loomkit/ini.h"

#include "ini/diagnostics.h"
#include "ini/operations.h"
#include "ini/reasons.h"
#include "ini/tree.h"

#include <cstdint>
#include <cstring>

using namespace ini;

namespace {

// Works on the values of whichever section is current in the file pool, so a section has to be
// current before these calls can find or store anything. The public methods check their arguments,
// then pass adding and replacing on to pool-level functions that take raw data and a byte count
// instead of a record. Names are measured and hashed here before the tree is searched or extended.
// Walking keeps its place in the section's own cursor: the first and last reads set it, and the
// next and previous reads move it one step.
constexpr wchar_t kAddOperation[] = L"CINIFile::ValueAdd()";
constexpr wchar_t kReplaceOperation[] = L"CINIFile::ValueReplace()";

// The record handed out refers to the tree's block; it does not own it.
void CopyOut(SINIValueNode* node, CINIValue* value)
{
    // The extra byte is the terminating null, so a 5-character name copies 6 bytes. caName needs
    // room for the longest name the tree can hold plus that null.
    std::memcpy(value->caName, node->Name(), static_cast<size_t>(node->nameLength) + 1);
    value->iType = node->type;
    value->iFormat = node->format;
    value->iCount = node->count;
    value->pData = node->Data();
}

// The name of a record to store; one longer than the limit is cut to it, so that the tree never
// holds a longer one.
size_t HostNameLength(const char* name)
{
    size_t length = BoundedNameLength(name);
    // Only the length is cut, not the text, so callers must pass this length on with the name.
    // Storing shortens where LookUp refuses: a name one character over the limit is stored without
    // its last character and is found only under the shortened form.
    return length > kMaxNameLength ? kMaxNameLength : length;
}

bool HasName(const char* name)
{
    return name != nullptr && name[0] != '\0';
}

// A value of that name in the section, or none; names beyond the limit match nothing.
SINIValueNode* LookUp(const SINISectionPool& section, const char* name)
{
    // The limit is tested before hashing and searching. Cutting the name here instead would let an
    // overlong name match a different, shorter one.
    size_t length = BoundedNameLength(name);
    return length <= kMaxNameLength ? FindValue(section, name, length, NameHash(name, length)) : nullptr;
}

} // namespace

namespace ini {

// The hash must cover exactly the first `length` characters, because the duplicate search and the
// stored node both use the pair. The name need not end at `length`, which is why the message
// prints it with a precision.
int AddValue(SINIFilePool& file, const char* name, size_t length, uint32_t hash, int type, int format, int count,
             const void* data, size_t dataBytes)
{
    SINISectionPool* section = file.currentSection;
    if (section == nullptr)
        return Fail(kAddOperation, reason::kNoSection);
    if (FindValue(*section, name, length, hash) != nullptr)
        return Fail(kAddOperation,
             L"The value <%.*hs> already exists in section <%hs> in this INI file! Cannot add two values with the "
             L"same name to one section!",
             static_cast<int>(length), name, section->Name());
    return AddNewValue(file, name, length, hash, type, format, count, data, dataBytes);
}

// Does not search for duplicates, so the caller must already know that the name is new to the
// section. AddValue is the variant that checks first.
int AddNewValue(SINIFilePool& file, const char* name, size_t length, uint32_t hash, int type, int format, int count,
                const void* data, size_t dataBytes)
{
    SINISectionPool* section = file.currentSection;
    // Tested again although AddValue has done so, since this function can also be called directly.
    if (section == nullptr)
        return Fail(kAddOperation, reason::kNoSection);
    int elementSize = INIGetTypeSize(type);
    if (elementSize == 0)
        return Fail(kAddOperation, L"INIGetTypeSize() failed!");
    // A negative count stands for its absolute value. Negating in 64 bits matters for the lowest
    // int, -2147483648, whose positive counterpart does not fit in an int.
    int64_t elements = count < 0 ? -static_cast<int64_t>(count) : count;
    // A count of zero still stores one element.
    if (elements == 0)
        elements = 1;
    // This has to come before the element count is multiplied and narrowed back to int below.
    if (elements > kMaxElements)
        return Fail(kAddOperation, L"The number of elements <%u> exceeds maximum allowed limit of <%u>",
             static_cast<unsigned>(elements), static_cast<unsigned>(kMaxElements));
    size_t wanted = static_cast<size_t>(elements) * static_cast<size_t>(elementSize);
    // Copies no more than the caller supplies and no more than the value holds. With a count of -3
    // and a 4-byte type, 12 bytes are wanted: 5 bytes of data copy 5, and 40 copy 12.
    size_t copyBytes = dataBytes < wanted ? dataBytes : wanted;
    if (AppendValue(file, *section, name, length, hash, type, format, static_cast<int>(elements), data, copyBytes) ==
        nullptr)
        return Fail(kAddOperation, L"Not enough memory to allocate opValue instance of CINIValue!");
    return 1;
}

int ReplaceValue(SINIFilePool& file, const char* lookupName, const char* name, int type, int format, int count,
                 const void* data, size_t dataBytes)
{
    SINISectionPool* section = file.currentSection;
    if (section == nullptr)
        return Fail(kReplaceOperation, reason::kNoSections);
    // The old value goes first, otherwise AddValue would refuse a replacement that keeps the same
    // name. Finding no old value is not an error; the call then simply adds.
    if (SINIValueNode* old = LookUp(*section, lookupName))
        RemoveValue(file, *section, old);
    size_t length = HostNameLength(name);
    // The new name may differ from the one looked up, so this can still fail when another value in
    // the section already bears it.
    if (!AddValue(file, name, length, NameHash(name, length), type, format, count, data, dataBytes))
        return Fail(kReplaceOperation, reason::kAddFailed);
    return 1;
}

} // namespace ini

int CINIFile::ValueAdd(const CINIValue* value)
{
    // A record without data would make the copy read from nowhere.
    if (m_pFilePool == nullptr || value == nullptr || value->pData == nullptr)
        return Fail(kAddOperation, reason::kInvalidParams);
    size_t length = HostNameLength(value->caName);
    // The hash is taken over the cut length, so that a later lookup of the stored name arrives at
    // the same hash. The record carries no byte size: its block must hold as many elements as its
    // type and count call for.
    return AddValue(*m_pFilePool, value->caName, length, NameHash(value->caName, length), value->iType, value->iFormat,
                    value->iCount, value->pData, kWholeBlock);
}

int CINIFile::ValueExists(const char* name)
{
    if (m_pFilePool == nullptr || !HasName(name))
        return Fail(L"CINIFile::ValueExists()", reason::kInvalidParams);
    SINISectionPool* section = m_pFilePool->currentSection;
    // Having no current section counts as "not there" and is not reported as a failure.
    return section != nullptr && LookUp(*section, name) != nullptr ? 1 : 0;
}

int CINIFile::ValueGet(const char* name, CINIValue* value)
{
    constexpr wchar_t kOperation[] = L"CINIFile::ValueGet()";
    if (m_pFilePool == nullptr)
        return Fail(kOperation, reason::kNotCreated);
    if (value == nullptr)
        return Fail(kOperation, L"Invalid CINIValue object passed to function!");
    // An overlong name is reported as invalid here; LookUp alone would make it look like a missing
    // value.
    if (!HasName(name) || BoundedNameLength(name) > kMaxNameLength)
        return Fail(kOperation, L"Invald value name passed to function!");
    SINISectionPool* section = m_pFilePool->currentSection;
    if (section == nullptr)
        return Fail(kOperation, L"No sections exist this INI file!");
    SINIValueNode* node = LookUp(*section, name);
    if (node == nullptr)
        return Fail(kOperation, L"Value <%hs> does not exist in section <%hs>!", name, section->Name());
    CopyOut(node, value);
    return 1;
}

int CINIFile::ValueGetFirst(CINIValue* value)
{
    constexpr wchar_t kOperation[] = L"CINIFile::ValueGetFirst()";
    if (m_pFilePool == nullptr || value == nullptr)
        return Fail(kOperation, reason::kInvalidParams);
    SINISectionPool* section = m_pFilePool->currentSection;
    if (section == nullptr)
        return Fail(kOperation, reason::kNoSection);
    if (section->firstValue == nullptr)
        return Fail(kOperation, reason::kNoValuesIn, section->Name());
    // Starts a forward walk; ValueGetNext continues from this cursor.
    section->currentValue = section->firstValue;
    CopyOut(section->currentValue, value);
    return 1;
}

int CINIFile::ValueGetLast(CINIValue* value)
{
    constexpr wchar_t kOperation[] = L"CINIFile::ValueGetLast()";
    if (m_pFilePool == nullptr || value == nullptr)
        return Fail(kOperation, reason::kInvalidParams);
    SINISectionPool* section = m_pFilePool->currentSection;
    if (section == nullptr)
        return Fail(kOperation, reason::kNoSection);
    if (section->lastValue == nullptr)
        return Fail(kOperation, reason::kNoValues, section->Name());
    section->currentValue = section->lastValue;
    CopyOut(section->currentValue, value);
    return 1;
}

int CINIFile::ValueGetNext(CINIValue* value)
{
    constexpr wchar_t kOperation[] = L"CINIFile::ValueGetNext()";
    if (m_pFilePool == nullptr || value == nullptr)
        return Fail(kOperation, reason::kInvalidParas);
    SINISectionPool* section = m_pFilePool->currentSection;
    if (section == nullptr)
        return Fail(kOperation, reason::kNoSections);
    if (section->currentValue == nullptr)
        return Fail(kOperation, reason::kNoValuesIn, section->Name());
    // The end of the walk is a plain 0 without a failure report. Cursor and record stay as they
    // were: after a, b, c a further call returns 0, and ValueGetPrev then gives b.
    if (section->valueCount < 2 || section->currentValue->next == nullptr)
        return 0;
    section->currentValue = section->currentValue->next;
    CopyOut(section->currentValue, value);
    return 1;
}

int CINIFile::ValueGetPrev(CINIValue* value)
{
    constexpr wchar_t kOperation[] = L"CINIFile::ValueGetPrev()";
    if (m_pFilePool == nullptr || value == nullptr)
        return Fail(kOperation, reason::kInvalidParas);
    SINISectionPool* section = m_pFilePool->currentSection;
    if (section == nullptr)
        return Fail(kOperation, reason::kNoSection);
    if (section->currentValue == nullptr)
        return Fail(kOperation, reason::kNoValues, section->Name());
    // Mirrors ValueGetNext: at the first value the cursor stays put, so a following ValueGetNext
    // gives the second.
    if (section->valueCount < 2 || section->currentValue->prev == nullptr)
        return 0;
    section->currentValue = section->currentValue->prev;
    CopyOut(section->currentValue, value);
    return 1;
}

int CINIFile::ValueRemove(const char* name)
{
    constexpr wchar_t kOperation[] = L"CINIFile::ValueRemove()";
    if (m_pFilePool == nullptr || !HasName(name))
        return Fail(kOperation, reason::kInvalidParams);
    SINISectionPool* section = m_pFilePool->currentSection;
    if (section == nullptr)
        return Fail(kOperation, L"Cannot remove value from section as no sections exist!");
    SINIValueNode* node = LookUp(*section, name);
    if (node == nullptr)
        return Fail(kOperation, L"Value <%hs> in section <%hs> does not exist in this INI file!", name, section->Name());
    RemoveValue(*m_pFilePool, *section, node);
    return 1;
}

int CINIFile::ValueReplace(const char* name, const CINIValue* value)
{
    if (m_pFilePool == nullptr || value == nullptr || value->pData == nullptr || !HasName(name))
        return Fail(kReplaceOperation, reason::kInvalidParams);
    // As in ValueAdd, the block's size is implied by type and count. The name inside the record
    // becomes the stored one, while `name` only selects what is removed.
    return ReplaceValue(*m_pFilePool, name, value->caName, value->iType, value->iFormat, value->iCount,
                        value->pData, kWholeBlock);
}
