// demo.h -- the demo host's sections and its output helpers.
// Each subsystem's demo file registers one section with a static Section object; main runs
// the sections in the order of their numbers.
#pragma once

#include <framework/cstring.h>

#include <functional>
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

// Saves a snapshot of a screen area under a state name (nothing without a snapshot folder).
using ScreenSnapshot = std::function<void(const wchar_t* state, const RECT& screenArea)>;
// Likewise for a whole window, frame and children included, repainted first.
using WindowSnapshot = std::function<void(const wchar_t* state, HWND window)>;
struct Snapshots {
    ScreenSnapshot screen; // what is on the screen: popups over windows
    WindowSnapshot window; // a window's own pixels, whatever covers it
};

// Prints formatted wide text to standard output as UTF-8.
void Print(const wchar_t* format, ...);

// The folder of the demo executable, which is also the data folder it sets up (no backslash).
std::wstring HomeFolder();

} // namespace demo
