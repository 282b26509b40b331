// bench_timer.cpp -- wall-clock timing for the benchmarks.
#include "bench_timer.h"

#include <windows.h>

namespace bench {

// Divides the performance counter by its frequency, queried once, to get seconds; BestOf subtracts
// two such readings per round and keeps the smallest difference.
double Now()
{
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency;
}

double BestOf(int rounds, const std::function<void()>& work)
{
    // Far above a real timing, so the first round replaces it; with zero rounds it is what comes
    // back.
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        double start = Now();
        work();
        double took = Now() - start;
        if (took < best)
            best = took;
    }
    return best;
}

} // namespace bench
