// bcrypt.h (native build) -- the system's random bytes, as the ZIP writer asks for them.
#pragma once

#include <windows.h>

typedef LONG NTSTATUS;
#define BCRYPT_USE_SYSTEM_PREFERRED_RNG 0x00000002
#define BCRYPT_SUCCESS(status) ((status) >= 0)

NTSTATUS BCryptGenRandom(void* algorithm, unsigned char* buffer, ULONG bytes, ULONG flags);
