// windows.h (native build) -- the few Win32 types and calls that the framework's string code and
// the format code use, for the native fuzz build. Only what that code needs is here; win32.cpp
// makes the calls behave as they do for the DLL.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef long LONG;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef wchar_t WCHAR;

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
