// msvcrt.h (native build) -- the msvcrt calls beyond standard C that the format code makes,
// declared for the native fuzz build, which includes this file ahead of every source.
// msvcrt.cpp implements them with msvcrt's conventions, so that messages read the same:
// in a wide format %s and %c take wide arguments and %hs and %hc 8-bit ones, which are widened
// byte by byte, as msvcrt does in the "C" locale.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Characters of the message, without the terminator.
int _vscwprintf(const wchar_t* format, va_list args);
// Writes at most `count` characters, the terminator included when it fits; answers the length,
// or -1 when the message is longer than `count`.
int _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list args);
int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...);
// The same for 8-bit text.
int _snprintf(char* buffer, size_t count, const char* format, ...);

void _lock_file(FILE* stream);
void _unlock_file(FILE* stream);
