// main.cpp -- the demo host: loads loomkit64.dll and runs each subsystem's section in turn.
#include "demo.h"

#include <algorithm>
#include <vector>

namespace demo {

namespace {

// Section constructors add entries to one shared list; wmain reads the options, sorts the list by
// order and runs the entries in turn with the same options.
struct Entry {
    int order;
    const wchar_t* title;
    Section::Run run;
};

// Built on the first call, so a Section constructed during static initialisation finds the list
// ready.
std::vector<Entry>& Sections()
{
    static std::vector<Entry> sections;
    return sections;
}

} // namespace

Section::Section(int order, const wchar_t* title, Run run) { Sections().push_back({order, title, run}); }

} // namespace demo

int wmain(int argc, wchar_t** argv)
{
    demo::Options options;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        // A trailing --snapshots with no folder after it falls through to the usage message and
        // exit code 2.
        if (arg == L"--snapshots" && i + 1 < argc) {
            options.snapshotDir = argv[++i];
        } else if (arg == L"--interactive") {
            options.interactive = true;
        } else {
            demo::Print(L"usage: loomkit_demo [--snapshots DIR] [--interactive]\n");
            return 2;
        }
    }
    auto& sections = demo::Sections();
    // Stable: sections of equal order keep their registration order.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    demo::Print(L"loomkit demo host: %d sections\n", static_cast<int>(sections.size()));
    for (const auto& section : sections) {
        demo::Print(L"\n== %s ==\n", section.title);
        section.run(options);
    }
    return 0;
}
