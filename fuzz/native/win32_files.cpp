// win32_files.cpp (native build) -- the file, handle, mapping and time calls of the ZIP code over
// the C library: a HANDLE is a file descriptor, a page-file mapping anonymous memory, and local
// time the C library's time zone as it stands now (as Windows converts file times).
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A FILETIME counts steps of 100 nanoseconds, ten million to the second.
constexpr long long kTicksPerSecond = 10000000LL;
// This is 134774 days of 86400 seconds.
constexpr long long kUnixEpochSeconds = 11644473600LL;     // 1601-01-01 to 1970-01-01

int Descriptor(HANDLE handle)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

HANDLE FromDescriptor(int descriptor)
{
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(descriptor));
}

std::string Narrow(const wchar_t* path)
{
    std::string narrow;
    // The first call only measures. A length of -1 makes the count include the terminator, so the
    // result's size() is one more than the path's length; use it through c_str(). If the
    // conversion fails, the result holds a single zero byte and reads as an empty path.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
    narrow.resize(bytes > 0 ? static_cast<size_t>(bytes) : 1);
    WideCharToMultiByte(CP_UTF8, 0, path, -1, &narrow[0], bytes, nullptr, nullptr);
    return narrow;
}

long long Ticks(const FILETIME& time)
{
    // The halves are joined unsigned and then made signed, so a time with its top bit set comes
    // out negative, which FileTimeToSystemTime refuses.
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
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    year -= month <= 2;
    long long era = year / 400;
    long long yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 31 for April (m = 1), 61
    // for May (m = 2).
    long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days. For 1601-01-01 the year becomes 1600, so the era is 4 and the
    // day of the era 306; 4 * 146097 + 306 - 584694 = 0.
    return era * 146097 + dayOfEra - 584694;     // 584694: days from 0000-03-01 to 1601-01-01
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The offset of local time from UTC now, in ticks.
long long LocalBias()
{
    // The offset is today's, not that of the date being converted. Two hours east of UTC gives
    // 72000000000 ticks, for a winter date as for a summer one.
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    return static_cast<long long>(local.tm_gmtoff) * kTicksPerSecond;
}

// Each thread has its own value, and a call that succeeds does not clear it, so it means something
// only right after a failure.
thread_local DWORD g_lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return g_lastError;
}

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD attributes,
                   HANDLE templateFile)
{
    int mode = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    // Any other disposition opens a file that must already exist. The mode 0644 below matters only
    // when this branch lets open create the file.
    if (disposition == CREATE_ALWAYS)
        mode |= O_CREAT | O_TRUNC;
    int descriptor = open(Narrow(path).c_str(), mode | O_CLOEXEC, 0644);
    return descriptor >= 0 ? FromDescriptor(descriptor) : INVALID_HANDLE_VALUE;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD bytes, DWORD* read, void* overlapped)
{
    // At the end of the file read gives 0, which is reported as success with `*read` 0. Fewer
    // bytes than asked for is also a success, so callers must look at `*read`.
    ssize_t got = ::read(Descriptor(file), buffer, bytes);
    *read = got > 0 ? static_cast<DWORD>(got) : 0;
    if (got < 0)
        g_lastError = static_cast<DWORD>(errno);
    return got >= 0;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written, void* overlapped)
{
    ssize_t put = ::write(Descriptor(file), buffer, bytes);
    *written = put > 0 ? static_cast<DWORD>(put) : 0;
    // A partial write counts as success too; only `*written` tells how much was stored.
    return put >= 0;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* position, DWORD method)
{
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    off_t now = lseek(Descriptor(file), static_cast<off_t>(distance.QuadPart), whence);
    if (now < 0)
        return FALSE;
    // The caller may pass null when it does not need the new position. After a failed seek
    // `position` is left as it was.
    if (position != nullptr)
        position->QuadPart = now;
    return TRUE;
}

BOOL GetFileInformationByHandleEx(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, void* information, DWORD size)
{
    struct stat status;
    if (fstat(Descriptor(file), &status) != 0)
        return FALSE;
    if (kind == FileBasicInfo && size >= sizeof(FILE_BASIC_INFO)) {
        auto* basic = static_cast<FILE_BASIC_INFO*>(information);
        std::memset(basic, 0, sizeof *basic);
        basic->FileAttributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
        // Unix time 0 becomes 116444736000000000 ticks. The times are taken in whole seconds, so
        // any fraction is dropped.
        basic->LastWriteTime.QuadPart = (status.st_mtime + kUnixEpochSeconds) * kTicksPerSecond;
        basic->LastAccessTime.QuadPart = (status.st_atime + kUnixEpochSeconds) * kTicksPerSecond;
        // POSIX stat has no creation time, so the last write stands in for it.
        basic->CreationTime = basic->LastWriteTime;
        basic->ChangeTime = basic->LastWriteTime;
        return TRUE;
    }
    if (kind == FileStandardInfo && size >= sizeof(FILE_STANDARD_INFO)) {
        auto* standard = static_cast<FILE_STANDARD_INFO*>(information);
        std::memset(standard, 0, sizeof *standard);
        standard->EndOfFile.QuadPart = status.st_size;
        // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks are
        // 4096 bytes.
        standard->AllocationSize.QuadPart = static_cast<LONGLONG>(status.st_blocks) * 512;
        standard->NumberOfLinks = static_cast<DWORD>(status.st_nlink);
        standard->Directory = S_ISDIR(status.st_mode);
        return TRUE;
    }
    return FALSE;
}

BOOL CloseHandle(HANDLE handle)
{
    // Files and mappings are both descriptors, so one close serves both. A view that is already
    // mapped outlives its mapping's handle.
    return close(Descriptor(handle)) == 0;
}

DWORD GetCurrentDirectoryW(DWORD capacity, wchar_t* buffer)
{
    char narrow[4096];
    if (getcwd(narrow, sizeof narrow) == nullptr)
        return 0;
    DWORD length = static_cast<DWORD>(std::strlen(narrow));
    // When the buffer is too small the answer counts the terminator, on success it does not:
    // "/tmp" answers 5 for a capacity of 4, and 4 for a capacity of 5.
    if (length + 1 > capacity)
        return length + 1;
    for (DWORD i = 0; i <= length; ++i)
        buffer[i] = static_cast<wchar_t>(static_cast<unsigned char>(narrow[i]));
    return length;
}

// A page-file mapping is anonymous memory; the "handle" holds its size until it is mapped.
HANDLE CreateFileMappingW(HANDLE file, void* security, DWORD protection, DWORD sizeHigh, DWORD sizeLow, const wchar_t* name)
{
    // Only page-file mappings are made here, which callers ask for with INVALID_HANDLE_VALUE, and
    // their size must be above zero and fit the low 32 bits.
    if (file != INVALID_HANDLE_VALUE || sizeHigh != 0 || sizeLow == 0)
        return nullptr;
    // The memory file starts empty; ftruncate gives it its size, filled with zeros, and
    // MapViewOfFile can read that size back with fstat.
    int descriptor = memfd_create("zip-memory", MFD_CLOEXEC);
    if (descriptor < 0 || ftruncate(descriptor, sizeLow) != 0)
        return nullptr;
    return FromDescriptor(descriptor);
}

namespace {

// Views and their sizes, which UnmapViewOfFile is not told.
std::map<const void*, size_t>& Views()
{
    static std::map<const void*, size_t> views;
    return views;
}

} // namespace

LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t bytes)
{
    struct stat status;
    if (bytes == 0 && fstat(Descriptor(mapping), &status) == 0)
        bytes = static_cast<size_t>(status.st_size);
    // The mapping is shared, so several views of one handle show the same memory.
    void* view = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, Descriptor(mapping), 0);
    if (view == MAP_FAILED)
        return nullptr;
    Views()[view] = bytes;
    return view;
}

BOOL UnmapViewOfFile(const void* view)
{
    // Only the exact address that MapViewOfFile returned is found; a pointer into the middle of a
    // view answers FALSE.
    auto found = Views().find(view);
    if (found == Views().end())
        return FALSE;
    munmap(const_cast<void*>(view), found->second);
    Views().erase(found);
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* fields, FILETIME* time)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = fields->wYear, month = fields->wMonth, day = fields->wDay;
    // The month is checked before it indexes kDays. The year limit keeps the ticks within a signed
    // 64-bit number, and wDayOfWeek is not looked at.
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
    // Undoes DaysFrom1601. For day 0, z is 584694, which gives era 4, day 306 of the era, year 0
    // of the era and month index 10: January 1st, with the year raised from 1600 to 1601.
    long long era = z / 146097;
    long long dayOfEra = z - era * 146097;
    // The corrections keep a leap day in the year it ends: day 1460 gives (1460 - 1) / 365 = 3,
    // where a plain division would already give 4.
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

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local)
{
    *local = FromTicks(Ticks(*utc) + LocalBias());
    return TRUE;
}

void GetSystemTimeAsFileTime(FILETIME* time)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    *time = FromTicks((now.tv_sec + kUnixEpochSeconds) * kTicksPerSecond + now.tv_nsec / 100);
}
