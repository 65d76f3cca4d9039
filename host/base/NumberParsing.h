// Numbers from text in the "C" locale, the whole text or nothing: ASCII blanks around the number
// and a leading '+' are allowed, anything else left over is a failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

// Finite values only: "nan", "inf" and values beyond the double range fail.
std::optional<double> parse_real(std::string_view text);
std::optional<std::int64_t> parse_integer(std::string_view text);

}
