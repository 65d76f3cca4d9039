// Whole-text number parsing with std::from_chars, which never consults the locale.
#include "host/base/NumberParsing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace base {

namespace {

std::string_view trimmed_number(std::string_view text)
{
    auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

// Decimals as drawings write them ("12.5", "-0.25", "137"): digits with at most one point, no
// exponent. When the digits fit the 53 bits of a double's mantissa and the power of ten is exact
// (10^22 is the largest), one correctly rounded division gives the value from_chars gives (Clinger's
// fast path), at a fraction of its cost: reals are most of a drawing's tags. False for any other
// form, which from_chars reads. The value comes back through a reference: an optional returned
// from here went through memory and stalled every real.
bool simple_decimal(std::string_view text, double& value)
{
    static constexpr double powers_of_ten[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    constexpr std::uint64_t max_exact_mantissa = std::uint64_t { 1 } << 53;
    // 10^19 - 1 fits 64 bits: a mantissa of more digits has wrapped, and from_chars reads it.
    constexpr std::size_t max_digits = 19;
    char const* next = text.data();
    char const* const end = next + text.size();
    bool const negative = next != end && *next == '-';
    next += negative ? 1 : 0;
    std::uint64_t mantissa = 0;
    auto take_digits = [&] {
        char const* const start = next;
        for (; next != end && static_cast<unsigned>(*next - '0') < 10; ++next)
            mantissa = mantissa * 10 + static_cast<unsigned>(*next - '0');
        return static_cast<std::size_t>(next - start);
    };
    std::size_t const integer_digits = take_digits();
    std::size_t fraction_digits = 0;
    if (next != end && *next == '.') {
        ++next;
        fraction_digits = take_digits();
    }
    std::size_t const digits = integer_digits + fraction_digits;
    if (next != end || digits == 0 || digits > max_digits || mantissa > max_exact_mantissa)
        return false;
    double const magnitude = static_cast<double>(mantissa) / powers_of_ten[fraction_digits];
    value = negative ? -magnitude : magnitude;
    return true;
}

}

std::optional<double> parse_real(std::string_view text)
{
    double value;
    // Most values come without blanks or a plus sign, and need no trimming.
    if (simple_decimal(text, value))
        return value;
    text = trimmed_number(text);
    if (simple_decimal(text, value))
        return value;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parse_integer(std::string_view text)
{
    text = trimmed_number(text);
    std::int64_t value;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}
