// windows.h (native build) -- the Win32 types and calls that the framework's string code and
// the format code use, for the native fuzz build. Only what that code needs is here: win32.cpp
// makes the string calls behave as they do for the DLL, win32_time.cpp the time conversions of
// the ZIP code. The integer types have the DLL's widths; wchar_t stays the C library's 32 bits,
// each holding one UTF-16 unit.
#pragma once

#include <cstddef>
#include <cstdint>

typedef std::int32_t BOOL;
typedef std::uint32_t UINT;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef wchar_t WCHAR;
typedef std::uint16_t WORD;
typedef std::int64_t LONGLONG;
typedef void* HANDLE;
typedef void* LPVOID;

static_assert(sizeof(DWORD) == 4 && sizeof(LONG) == 4 && sizeof(ULONG) == 4 && sizeof(WORD) == 2 &&
                  sizeof(LONGLONG) == 8 && sizeof(HANDLE) == 8,
              "the DLL's widths (LLP64)");

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct SYSTEMTIME {
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};


#define FILE_ATTRIBUTE_READONLY 0x01
#define FILE_ATTRIBUTE_HIDDEN 0x02
#define FILE_ATTRIBUTE_SYSTEM 0x04
#define FILE_ATTRIBUTE_DIRECTORY 0x10
#define FILE_ATTRIBUTE_ARCHIVE 0x20

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define CP_ACP 0
#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3

LONG InterlockedIncrement(LONG volatile* value);
LONG InterlockedDecrement(LONG volatile* value);

// CP_ACP is Windows-1252 here, the code page the DLL runs with under Wine on these machines.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int bytes, wchar_t* out, int capacity);
int CompareStringOrdinal(const wchar_t* a, int aLength, const wchar_t* b, int bLength, BOOL ignoreCase);
DWORD CharUpperBuffW(wchar_t* text, DWORD length);
DWORD CharLowerBuffW(wchar_t* text, DWORD length);

BOOL SystemTimeToFileTime(const SYSTEMTIME* fields, FILETIME* time);
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);
