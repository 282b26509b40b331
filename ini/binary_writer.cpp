// binary_writer.cpp -- writes a tree as a binary INI file, after checking that every name and
// count fits its field, so that no length or count disagrees with the bytes that follow.
#include "ini/binary_format.h"
#include "ini/binary_io.h"
#include "ini/diagnostics.h"
#include "ini/output_buffer.h"
#include "ini/tree.h"

#include <memory>

namespace ini {

using namespace binary;

// Saving is two steps over the same linked lists of sections and values: a check that the tree
// fits the format, then the writing. The check stops at the first name, count or total size that
// is too large, reports it under the caller's operation name and answers 0. The writer narrows
// lengths and counts to their fields without testing them again, so the check must come first and
// the tree must stay unchanged in between.
int INIBinaryCanSave(const SINIFilePool& file, const wchar_t* operation)
{
    if (file.sectionCount > kMaxCount)
        return Fail(operation, L"Cannot save in binary format: %u sections, more than 65535!", file.sectionCount);
    uint64_t size = kHeaderBytes;
    for (const SINISectionPool* section = file.firstSection; section != nullptr; section = section->next) {
        if (section->nameLength > kMaxNameBytes)
            return Fail(operation, L"Cannot save in binary format: section name [%hs] is longer than 127 bytes!", section->Name());
        if (section->valueCount > kMaxCount)
            return Fail(operation, L"Cannot save in binary format: section [%hs] holds %u values, more than 65535!",
                 section->Name(), section->valueCount);
        size += kSectionFixedBytes + section->nameLength;
        for (const SINIValueNode* value = section->firstValue; value != nullptr; value = value->next) {
            if (value->nameLength > kMaxNameBytes)
                return Fail(operation, L"Cannot save in binary format: value name <%hs> in section [%hs] is longer than 127 bytes!",
                     value->Name(), section->Name());
            if (static_cast<size_t>(value->count) > kMaxCount)
                return Fail(operation, L"Cannot save in binary format: value <%hs> in section [%hs] has %i elements, more than 65535!",
                     value->Name(), section->Name(), static_cast<int>(value->count));
            // A value with a 3-byte name and two 4-byte elements adds 4 + 3 + 8 = 15 bytes. The
            // sum is kept in 64 bits so that it cannot wrap before it is compared with the 32-bit
            // limit below.
            size += kValueFixedBytes + value->nameLength + static_cast<uint64_t>(value->count) * ElementSize(value->type);
        }
    }
    if (size > 0xFFFFFFFFull)
        return Fail(operation, L"Cannot save in binary format: the file would be larger than 4 GB!");
    return 1;
}

// Walks the tree twice: first to add up the file size, which the header needs before any record is
// written, then to put out the records in list order.
int INIBinarySaveData(const SINIFilePool* file, ByteSink* target)
{
    if (file == nullptr || target == nullptr)
        return Fail(L"CINIFile::SaveBinaryData()", L"Invalid param(s) passed to function!");
    // Must add up the same bytes as the record loop writes, since the reader refuses a file whose
    // length differs from this field. 32 bits suffice only for a tree that passed the check.
    uint32_t size = kHeaderBytes;
    for (const SINISectionPool* section = file->firstSection; section != nullptr; section = section->next) {
        size += static_cast<uint32_t>(kSectionFixedBytes + section->nameLength);
        for (const SINIValueNode* value = section->firstValue; value != nullptr; value = value->next)
            size += static_cast<uint32_t>(kValueFixedBytes + value->nameLength +
                                          static_cast<size_t>(value->count) * ElementSize(value->type));
    }

    // Zero-filled, so the reserved bytes 24 to 31 need no writing of their own.
    unsigned char header[kHeaderBytes] = {};
    for (size_t i = 0; i < 3; ++i) {
        header[kDesc0Offset + i] = static_cast<unsigned char>(kDesc0[i]);
        // "INB" (0x49 0x4E 0x42) becomes 0x08 0x0D 0x01; the reader adds 0x41 back and compares.
        header[kDesc1Offset + i] = static_cast<unsigned char>(kDesc0[i] - kDesc1Delta);
    }
    WriteBe32(header + kSizeOffset, size);
    header[kStamp1Offset] = kStamp1;
    header[kStamp2Offset] = kStamp2;
    WriteBe16(header + kStamp3Offset, kStamp3);
    WriteBe16(header + kVersionOffset, kVersion);
    for (size_t i = 0; i < 3; ++i)
        WriteBe16(header + kReservedWordsOffset + 2 * i, file->reserved[i]);
    WriteBe16(header + kSectionCountOffset, static_cast<uint16_t>(file->sectionCount));

    OutputBuffer output(*target);
    output.Put(header, sizeof header);
    unsigned char field[2];
    for (const SINISectionPool* section = file->firstSection; section != nullptr; section = section->next) {
        // The length byte alone delimits the name; no terminator follows it.
        output.Put(static_cast<char>(section->nameLength));
        output.Put(section->Name(), section->nameLength);
        WriteBe16(field, static_cast<uint16_t>(section->valueCount));
        output.Put(field, 2);
        for (const SINIValueNode* value = section->firstValue; value != nullptr; value = value->next) {
            output.Put(static_cast<char>(value->type));
            output.Put(static_cast<char>(value->nameLength));
            output.Put(value->Name(), value->nameLength);
            WriteBe16(field, static_cast<uint16_t>(value->count));
            output.Put(field, 2);
            // Elements go out in memory order, unlike the big-endian counts.
            output.Put(const_cast<SINIValueNode*>(value)->Data(), static_cast<size_t>(value->count) * ElementSize(value->type));
        }
    }
    // The results of the writes are not examined here; a failure has to be asked of the target.
    return 1;
}

} // namespace ini
