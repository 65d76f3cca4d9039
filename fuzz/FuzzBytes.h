// The fuzzer's input as the text a loader or a script reader takes, and how a target reports a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view as_text(std::uint8_t const* data, std::size_t size)
{
    return { reinterpret_cast<char const*>(data), size };
}

// A fault the sanitizers cannot see (a saved drawing that does not load again) still has to stop
// the run, so that the fuzzer keeps the input that caused it.
[[noreturn]] inline void finding(std::string const& what)
{
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

}
