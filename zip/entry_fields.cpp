// entry_fields.cpp -- attributes from a record's host and external attributes; times from the
// DOS stamp and the extended-timestamp extra block.
#include "zip/entry_fields.h"

#include "zip/bytes.h"
#include "zip/extra_field.h"
#include "zip/format.h"
#include "zip/times.h"

namespace loomkit::zip {

namespace f = format;

// Makes the attributes and times of a ZIPENTRY64 from raw record values; the two functions share
// no state. The high byte of versionMadeBy picks the layout of external: 0x0B17 means host 11 and
// DOS bits in the low byte, while hosts outside the list are read as Unix, where 0x81240000 (mode
// 0444) gives a read-only file with the archive bit.
DWORD AttributesFromExternal(uint16_t versionMadeBy, uint32_t external)
{
    unsigned host = versionMadeBy >> 8;
    bool readOnly, hidden, system, directory, archive;
    if (host == 0 || host == 7 || host == 11 || host == 14) {
        readOnly = external & 0x01;
        hidden = external & 0x02;
        system = external & 0x04;
        directory = external & 0x10;
        archive = external & 0x20;
    } else {
        readOnly = (external & 0x00800000) == 0;     // no owner-write bit in the Unix mode
        directory = (external & 0x40000000) != 0;
        archive = true;
        hidden = system = false;
    }
    return (directory ? FILE_ATTRIBUTE_DIRECTORY : 0) | (archive ? FILE_ATTRIBUTE_ARCHIVE : 0) |
           (hidden ? FILE_ATTRIBUTE_HIDDEN : 0) | (readOnly ? FILE_ATTRIBUTE_READONLY : 0) |
           (system ? FILE_ATTRIBUTE_SYSTEM : 0);
}

void DescribeTimes(uint32_t dosStamp, const uint8_t* extra, size_t extraLength, ZIPENTRY64* entry)
{
    FILETIME stamp = {};
    DosStampToFileTime(dosStamp, &stamp);   // an impossible date leaves 1601-01-01
    entry->accessTime = entry->creationTime = entry->writeTime = stamp;

    ExtraBlock block;
    // Without a usable block all three times keep the DOS stamp.
    if (!FindExtraBlock(extra, extraLength, f::kTimestampId, &block) || block.size == 0)
        return;
    uint8_t flags = block.data[0];
    size_t at = 1;
    struct Slot {
        uint8_t bit;
        FILETIME* time;
    } slots[] = {{f::kTimestampWrite, &entry->writeTime},
                 {f::kTimestampAccess, &entry->accessTime},
                 {f::kTimestampCreation, &entry->creationTime}};
    for (const Slot& slot : slots) {
        if ((flags & slot.bit) == 0)
            continue;
        // The values lie packed in slot order, so once one is missing no later one can follow.
        // With flags 7 and size 5 only the write time is replaced, and the other two keep the DOS
        // stamp.
        if (at + 4 > block.size)
            break;
        *slot.time = UnixTimeToFileTime(static_cast<int32_t>(Get32(block.data + at)));
        at += 4;
    }
}

} // namespace loomkit::zip
