// demo.h -- the demo host's sections, one per subsystem, and its output helpers.
#pragma once

#include <framework/cstring.h>

#include <string>

namespace demo {

// Prints formatted wide text to standard output as UTF-8.
void Print(const wchar_t* format, ...);
void Heading(const wchar_t* title);

// The folder of the demo executable, which is also the data folder it sets up (no backslash).
std::wstring HomeFolder();

void RunLanguage();

} // namespace demo
