// What the benchmark programs share: stopping on a failed step, and timing a piece of work.
#pragma once

#include "host/base/ErrorOr.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

// A benchmark whose set-up fails measures nothing: it says why and stops.
template<typename T>
T must(base::ErrorOr<T> result)
{
    if (result.is_error()) {
        std::fprintf(stderr, "%s\n", result.error().message().c_str());
        std::exit(1);
    }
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

}
