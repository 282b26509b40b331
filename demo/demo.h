// demo.h -- the demo host's sections and its output helpers.
// Each subsystem's demo file registers one section with a static Section object; main runs
// the sections in the order of their numbers.
#pragma once

#include <framework/cstring.h>

#include <string>

namespace demo {

struct Options {
    std::wstring snapshotDir;   // --snapshots DIR: save PNG snapshots of the GUI parts there
    bool interactive = false;   // --interactive: the gallery stays open until its user closes it
};

class Section {
public:
    using Run = void (*)(const Options&);
    Section(int order, const wchar_t* title, Run run);
};

// Prints formatted wide text to standard output as UTF-8.
void Print(const wchar_t* format, ...);

// The folder of the demo executable, which is also the data folder it sets up (no backslash).
std::wstring HomeFolder();

} // namespace demo
