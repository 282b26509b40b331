// io.h (native build) -- msvcrt's low-level file calls that the format code uses.
#pragma once

#include <cstdio>

int _fileno(FILE* stream);
// The length of the open file behind a descriptor; -1 when it has none.
long long _filelengthi64(int descriptor);
