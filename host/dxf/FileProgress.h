// When loads and saves of drawings show their progress.
#pragma once

#include <cstdint>

namespace dxf {

// Drawings up to this size load and save too soon to need a progress bar.
constexpr std::uint64_t progress_shown_above_bytes = 50'000'000;

}
