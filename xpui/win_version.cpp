// win_version.cpp -- the running Windows' version class, computed once.
#include "loomkit/xpui.h"

namespace {

// Maps the platform and version numbers Windows reports to a small class number and keeps the
// first successful answer for later calls. The numbers are labels, not a scale: 5.1 gives 8 while
// 10.0 gives 5, so they must not be compared by size.
int ClassOf(const OSVERSIONINFOW& version)
{
    const DWORD major = version.dwMajorVersion, minor = version.dwMinorVersion;
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        return 1;
    case VER_PLATFORM_WIN32_WINDOWS:
        if (major == 4 && minor == 10)
            return 3;
        if (major == 4 && minor == 90)
            return 4;
        return 2;
    default:
        if (major == 4)
            return 6;
        if (major == 5 && minor == 0)
            return 7;
        if (major == 5 && minor == 1)
            return 8;
        return 5; // 5.2 and every later version
    }
}

int g_versionClass = 0; // 0 until a query succeeds

} // namespace

int GetWinVersionClass()
{
    if (g_versionClass)
        return g_versionClass;
    OSVERSIONINFOW version = {};
    // GetVersionExW requires the size to be set beforehand: five 4-byte fields and 128 wide
    // characters make 276.
    version.dwOSVersionInfoSize = sizeof version; // 276 bytes
    static_assert(sizeof(OSVERSIONINFOW) == 276, "the query takes the plain structure");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // A failure is not stored, so the next call asks again.
    if (!::GetVersionExW(&version))
        return 0;
#pragma GCC diagnostic pop
    g_versionClass = ClassOf(version);
    return g_versionClass;
}
