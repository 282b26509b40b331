// demo_version.cpp -- the version of the loaded loomkit64.dll against the headers' version.
#include "demo.h"

#include <loomkit/version.h>

namespace demo {

namespace {

void RunVersion(const Options&)
{
    unsigned long dll = GetLoomkitVersion();
    Print(L"headers: loomkit %hs (LOOMKIT_VERSION_NUMBER 0x%06lx)\n", LOOMKIT_VERSION_STRING,
          static_cast<unsigned long>(LOOMKIT_VERSION_NUMBER));
    Print(L"GetLoomkitVersion() = 0x%06lx: DLL %lu.%lu.%lu, %s\n", dll, dll >> 16, (dll >> 8) & 0xFF, dll & 0xFF,
          dll == LOOMKIT_VERSION_NUMBER ? L"the headers' version" : L"another version than the headers'");
}

} // namespace

const Section kVersionSection(5, L"Version", RunVersion);

} // namespace demo
