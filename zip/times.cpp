// times.cpp -- file time, DOS stamp and Unix time conversions.
#include "zip/times.h"

namespace loomkit::zip {

namespace {

// Converts between 64-bit file times, packed DOS stamps and Unix seconds. The Unix functions shift
// by the span between the two epochs and scale to 100 ns ticks; the DOS functions go through
// SYSTEMTIME, and only the one that reads a stamp applies the local time zone.
constexpr int64_t kUnixEpochSeconds = 11644473600LL;        // 1601-01-01 to 1970-01-01
constexpr int64_t kTicksPerSecond = 10000000LL;

int64_t Ticks(const FILETIME& time)
{
    return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

} // namespace

bool DosStampToFileTime(uint32_t stamp, FILETIME* utc)
{
    // 0x58214000 splits into date 0x5821 (year 44 + 1980 = 2024, month 1, day 1) and time 0x4000
    // (08:00:00). A zero stamp gives month 0, which SystemTimeToFileTime refuses.
    uint16_t timeWord = static_cast<uint16_t>(stamp);
    uint16_t dateWord = static_cast<uint16_t>(stamp >> 16);
    SYSTEMTIME fields = {};
    fields.wYear = static_cast<WORD>(((dateWord >> 9) & 0x7F) + 1980);
    fields.wMonth = static_cast<WORD>((dateWord >> 5) & 0x0F);
    fields.wDay = static_cast<WORD>(dateWord & 0x1F);
    fields.wHour = static_cast<WORD>((timeWord >> 11) & 0x1F);
    fields.wMinute = static_cast<WORD>((timeWord >> 5) & 0x3F);
    fields.wSecond = static_cast<WORD>((timeWord & 0x1F) * 2);
    FILETIME local;
    return SystemTimeToFileTime(&fields, &local) && LocalFileTimeToFileTime(&local, utc);
}

uint32_t FileTimeToDosStamp(const FILETIME& time)
{
    // A DOS stamp counts years 1980 to 2107; times outside are held at the nearest end, as
    // other tools do, rather than wrapping into the other end of the range.
    constexpr uint32_t kFirstStamp = 0x00210000;    // 1980-01-01 00:00:00
    constexpr uint32_t kLastStamp = 0xFF9FBF7D;     // 2107-12-31 23:59:58
    SYSTEMTIME fields = {};
    if (!FileTimeToSystemTime(&time, &fields))
        return kLastStamp;                          // past what a SYSTEMTIME holds (year 30828)
    if (fields.wYear < 1980)
        return kFirstStamp;
    if (fields.wYear > 2107)
        return kLastStamp;
    uint32_t dateWord = ((fields.wYear - 1980u) << 9) | (fields.wMonth << 5) | fields.wDay;
    uint32_t timeWord = (fields.wHour << 11) | (fields.wMinute << 5) | (fields.wSecond / 2u);
    return (dateWord << 16) | timeWord;
}

FILETIME UnixTimeToFileTime(int32_t seconds)
{
    // The sum is 64-bit, so negative seconds correctly give times before 1970.
    uint64_t ticks = static_cast<uint64_t>((seconds + kUnixEpochSeconds) * kTicksPerSecond);
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return time;
}

uint32_t FileTimeToUnixTime(const FILETIME& time)
{
    return static_cast<uint32_t>((Ticks(time) - kUnixEpochSeconds * kTicksPerSecond) / kTicksPerSecond);
}

} // namespace loomkit::zip
