// bench_ini.cpp -- the typed INI engine on a generated ~20 MB text file in the full grammar.
//   text Load MB/s, and its ratio to a plain 64 KiB fread + memchr line count (the ceiling)
//   binary Load of the same tree, as MB/s and as a share of the text Load time
//   SaveAs MB/s in both formats
//   linear cost: one section of 100,000 values and 100,000 sections, as MB/s against the big file
//   memory: working-set growth of one loaded tree against the file's size
#include "bench_files.h"
#include "bench_timer.h"
#include "ini_corpus.h"

#include <loomkit/ini.h>

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string OneBigSection()
{
    std::string text = "[Everything]\n";
    bench::AppendIniValues(text, 1, 100000);
    return text;
}

std::string ManySections()
{
    std::string text;
    char line[96];
    for (int s = 0; s < 100000; ++s) {
        snprintf(line, sizeof line, "[Machine_%06d]\nSpeed = %d\nName = \"Unit %d\"\n", s, 400 + s % 800, s);
        text += line;
    }
    return text;
}

// Best of `rounds` loads, each into a fresh object; the tree's release is not timed.
double TimeLoad(const std::wstring& path, int rounds)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        CINIFile file;
        double start = bench::Now();
        if (!file.Load(path.c_str()))
            printf("load of %ls failed\n", path.c_str());
        double took = bench::Now() - start;
        best = took < best ? took : best;
    }
    return best;
}

double TimeLineCount(const std::wstring& path, int rounds, size_t* lines)
{
    static char chunk[64 * 1024];
    return bench::BestOf(rounds, [&] {
        FILE* file = _wfopen(path.c_str(), L"rb");
        size_t count = 0, got;
        while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
            for (const char* p = chunk; (p = static_cast<const char*>(memchr(p, '\n', chunk + got - p))) != nullptr; ++p)
                ++count;
        fclose(file);
        *lines = count;
    });
}

double WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize);
}

double Mb(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

} // namespace

int main()
{
    const int rounds = 15;     // best of many: the machine is shared
    std::wstring textPath = bench::TempPath(L"loomkit_bench.ini");
    std::wstring binaryPath = bench::TempPath(L"loomkit_bench.inb");
    std::wstring savedText = bench::TempPath(L"loomkit_bench_saved.ini");
    std::wstring oneSection = bench::TempPath(L"loomkit_bench_one_section.ini");
    std::wstring manySections = bench::TempPath(L"loomkit_bench_many_sections.ini");
    bench::WriteBytes(textPath, bench::BigIniFile());
    bench::WriteBytes(oneSection, OneBigSection());
    bench::WriteBytes(manySections, ManySections());
    long long textBytes = bench::FileSize(textPath);

    bench::QuietStream quiet(2);     // the engine reports each load's summary on standard error
    // Memory first, before other loads have grown the heap.
    double before = WorkingSet();
    CINIFile tree;
    tree.Load(textPath.c_str());
    double treeBytes = WorkingSet() - before;
    int sections = tree.GetCount();

    // The ceiling and the text load take turns, so that both see the same machine.
    size_t lines = 0;
    double ceiling = 1e300, textLoad = 1e300;
    for (int i = 0; i < rounds; ++i) {
        ceiling = std::min(ceiling, TimeLineCount(textPath, 1, &lines));
        textLoad = std::min(textLoad, TimeLoad(textPath, 1));
    }
    double saveText = bench::BestOf(rounds, [&] { tree.SaveAs(savedText.c_str(), 0); });
    double saveBinary = bench::BestOf(rounds, [&] { tree.SaveAs(binaryPath.c_str(), 1); });
    long long binaryBytes = bench::FileSize(binaryPath);
    long long savedTextBytes = bench::FileSize(savedText);
    double binaryLoad = TimeLoad(binaryPath, rounds);
    double oneLoad = TimeLoad(oneSection, rounds);
    double manyLoad = TimeLoad(manySections, rounds);
    double textRate = Mb(textBytes) / textLoad;
    double oneRate = Mb(bench::FileSize(oneSection)) / oneLoad;
    double manyRate = Mb(bench::FileSize(manySections)) / manyLoad;

    printf("text file: %.1f MB, %zu lines, %d sections\n", Mb(textBytes), lines, sections);
    printf("ceiling (64 KiB fread + memchr line count): %.0f MB/s\n", Mb(textBytes) / ceiling);
    printf("text Load: %.0f MB/s (%.1f ms), ratio to the ceiling %.2f (goal >= 0.30)\n", textRate, textLoad * 1e3,
           ceiling / textLoad);
    printf("binary Load of the same tree: %.1f MB in %.1f ms, %.0f MB/s, %.2f of the text Load time (goal <= 0.33)\n",
           Mb(binaryBytes), binaryLoad * 1e3, Mb(binaryBytes) / binaryLoad, binaryLoad / textLoad);
    printf("SaveAs text: %.0f MB/s (%.1f MB in %.1f ms); SaveAs binary: %.0f MB/s (%.1f MB in %.1f ms)\n",
           Mb(savedTextBytes) / saveText, Mb(savedTextBytes), saveText * 1e3, Mb(binaryBytes) / saveBinary,
           Mb(binaryBytes), saveBinary * 1e3);
    printf("one section of 100,000 values: %.0f MB/s, %.2f of the big file's rate (goal >= 0.5)\n", oneRate,
           oneRate / textRate);
    printf("100,000 sections: %.0f MB/s, %.2f of the big file's rate (goal >= 0.5)\n", manyRate, manyRate / textRate);
    printf("memory: a loaded tree takes %.1f MB, %.2f times the file's size (goal <= about 2)\n", treeBytes / (1024.0 * 1024.0),
           treeBytes / static_cast<double>(textBytes));

    for (const std::wstring& path : {textPath, binaryPath, savedText, oneSection, manySections})
        DeleteFileW(path.c_str());
    return 0;
}
