// bench_timer.h -- wall-clock timing for the benchmarks (QueryPerformanceCounter).
#pragma once

#include <functional>

namespace bench {

// Seconds since an arbitrary start.
double Now();

// The best of `rounds` timings of `work`, in seconds: the least disturbed run.
double BestOf(int rounds, const std::function<void()>& work);

} // namespace bench
