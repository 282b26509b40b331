// entry_fields.h -- the ZIPENTRY fields made from a central record: attributes and times.
#pragma once

#include "loomkit/zip.h"

#include <cstddef>
#include <cstdint>

namespace loomkit::zip {

// DOS bits from a DOS-like host (0, 7, 11, 14); otherwise from the Unix mode in the high half.
DWORD AttributesFromExternal(uint16_t versionMadeBy, uint32_t external);

// Fills all three times from the DOS stamp, then takes what an extended-timestamp block of
// the local extra field holds.
void DescribeTimes(uint32_t dosStamp, const uint8_t* extra, size_t extraLength, ZIPENTRY64* entry);

} // namespace loomkit::zip
