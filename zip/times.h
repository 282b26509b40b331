// times.h -- conversions between Windows file times, MS-DOS date/time stamps and Unix time.
#pragma once

#include <windows.h>

#include <cstdint>

namespace loomkit::zip {

// The stamp holds the time word in its low 16 bits and the date word in its high 16 bits.
// Read as local time and returned in UTC; false when the stamp is no calendar date.
bool DosStampToFileTime(uint32_t stamp, FILETIME* utc);
// Calendar fields of `time` as they are, with no time-zone change; held at 1980-01-01 00:00:00
// and 2107-12-31 23:59:58, the ends of the range a stamp can hold.
uint32_t FileTimeToDosStamp(const FILETIME& time);

FILETIME UnixTimeToFileTime(int32_t seconds);
uint32_t FileTimeToUnixTime(const FILETIME& time);  // low 32 bits, truncated toward zero

} // namespace loomkit::zip
