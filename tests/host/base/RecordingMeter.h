// Test helper: a progress meter that keeps every call made to it.
#pragma once

#include "host/base/ProgressMeter.h"

#include <string>
#include <vector>

namespace base::testing {

struct RecordingMeter final : ProgressMeter {
    void start(std::string_view started, std::uint64_t of) override
    {
        label = started;
        total = of;
        ++starts;
    }
    void set_position(std::uint64_t position) override { positions.push_back(position); }
    void finish() override { ++finishes; }

    std::string label;
    std::uint64_t total { 0 };
    int starts { 0 };
    int finishes { 0 };
    std::vector<std::uint64_t> positions;
};

}
