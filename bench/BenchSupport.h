// What the benchmark programs share: stopping on a failed step, timing a piece of work, and the
// figures they print.
#pragma once

#include "host/base/ErrorOr.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

// A benchmark whose set-up or check fails measures nothing: it says why and stops.
[[noreturn]] inline void fail(char const* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::exit(1);
}

template<typename T>
T must(base::ErrorOr<T> result)
{
    if (result.is_error())
        fail(result.error().message().c_str());
    return result.release_value();
}

// Wall-clock seconds that run takes.
template<typename F>
double seconds(F&& run)
{
    auto const start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The most memory the process has held so far.
inline long peak_rss_bytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// The memory the process holds now, which unlike the peak can go down again.
inline long resident_bytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The line that bench/run reads from a benchmark started for one measurement: the measured step's
// seconds and, where the step writes or reads a file, its bytes.
inline void print_measurement(double seconds, long bytes = -1)
{
    if (bytes < 0)
        std::printf("measurement seconds=%.6f\n", seconds);
    else
        std::printf("measurement seconds=%.6f bytes=%ld\n", seconds, bytes);
}

// One line of a benchmark that walks entities: the step, its time and the time per entity.
inline void report_per_entity(char const* what, double seconds, long entities)
{
    std::printf("%-48s %8.3f s  %7.1f ns per entity\n", what, seconds, seconds * 1e9 / static_cast<double>(entities));
}

}
