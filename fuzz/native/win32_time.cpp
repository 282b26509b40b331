// win32_time.cpp (native build) -- the time conversions of the ZIP code over the C library:
// calendar fields and file times of the proleptic Gregorian calendar, and local time in the C
// library's time zone as it stands now (as Windows converts file times).
#include <windows.h>

#include <ctime>

namespace {

constexpr long long kTicksPerSecond = 10000000LL;

long long Ticks(const FILETIME& time)
{
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

FILETIME FromTicks(long long ticks)
{
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(static_cast<unsigned long long>(ticks) & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<unsigned long long>(ticks) >> 32);
    return time;
}

// Days from 1601-01-01 to the date, of the proleptic Gregorian calendar.
long long DaysFrom1601(int year, int month, int day)
{
    year -= month <= 2;
    long long era = year / 400;
    long long yearOfEra = year - era * 400;
    long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 584694;     // 584694: days from 0000-03-01 to 1601-01-01
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The offset of local time from UTC now, in ticks.
long long LocalBias()
{
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    return static_cast<long long>(local.tm_gmtoff) * kTicksPerSecond;
}

} // namespace

BOOL SystemTimeToFileTime(const SYSTEMTIME* fields, FILETIME* time)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = fields->wYear, month = fields->wMonth, day = fields->wDay;
    if (year < 1601 || year > 30827 || month < 1 || month > 12 || day < 1 ||
        day > kDays[month - 1] + (month == 2 && IsLeap(year)) || fields->wHour > 23 || fields->wMinute > 59 ||
        fields->wSecond > 59 || fields->wMilliseconds > 999)
        return FALSE;
    long long seconds = DaysFrom1601(year, month, day) * 86400 + fields->wHour * 3600 + fields->wMinute * 60 + fields->wSecond;
    *time = FromTicks(seconds * kTicksPerSecond + fields->wMilliseconds * 10000LL);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields)
{
    long long ticks = Ticks(*time);
    if (ticks < 0)
        return FALSE;
    long long days = ticks / (86400 * kTicksPerSecond);
    long long rest = ticks % (86400 * kTicksPerSecond);
    // The civil date of a day count (days from 0000-03-01 after the shift).
    long long z = days + 584694;
    long long era = z / 146097;
    long long dayOfEra = z - era * 146097;
    long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    long long monthIndex = (5 * dayOfYear + 2) / 153;
    int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    fields->wYear = static_cast<WORD>(yearOfEra + era * 400 + (month <= 2));
    fields->wMonth = static_cast<WORD>(month);
    fields->wDay = static_cast<WORD>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    fields->wDayOfWeek = static_cast<WORD>((days + 1) % 7);         // 1601-01-01 was a Monday
    fields->wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
    fields->wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond) % 60);
    fields->wSecond = static_cast<WORD>(rest / kTicksPerSecond % 60);
    fields->wMilliseconds = static_cast<WORD>(rest / 10000 % 1000);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc)
{
    *utc = FromTicks(Ticks(*local) - LocalBias());
    return TRUE;
}
