// Decimal formatting with the host's rounding, distance parsing and two-point angles.
#include "host/editor/Conversions.h"

#include "host/base/Blanks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace editor {

namespace {

// Turns doubles into command line text and typed distances back into doubles. format_real works on
// decimal text: decimal_digits_of yields 16 digits and an exponent, scaled_integer_digits rounds
// them at the wanted place, and the string is then split where the point belongs. parse_distance
// strips blanks and one sign, then to_unsigned_distance tries a fraction, a plain number and a
// mixed number in that order. The functions share no state, so they can be called in any order.
constexpr int significant_digits = 16;

// The value's decimal digits (16 significant) and the power of ten of the first digit.
struct DecimalDigits {
    std::string digits;
    int exponent { 0 };
};

DecimalDigits decimal_digits_of(double magnitude)
{
    // The longest text, one digit, a point, 15 digits and an exponent such as e-308, takes 22
    // characters, so to_chars cannot run out of room.
    char buffer[64];
    // The precision argument counts digits after the point, hence the minus one. 1.005, stored
    // slightly below that value, comes out as 1.005000000000000e+00, which is what lets it round
    // up later.
    auto const result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant_digits - 1);
    std::string_view const text(buffer, result.ptr);
    auto const e = text.find('e');
    DecimalDigits out;
    for (char c : text.substr(0, e))
        if (c != '.')
            out.digits.push_back(c);
    out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return out;
}

// Rounds the digits, half away from zero, to keep only those down to 10^-precision.
// Returns the digits of the integer value × 10^precision.
std::string scaled_integer_digits(DecimalDigits const& decimal, int precision)
{
    // The count of leading digits that survive: 1.005 at two places has exponent 0 and keeps 3, so
    // "100" is kept and the next digit, 5, rounds it to "101".
    int const kept = decimal.exponent + 1 + precision;
    // A negative count means the value is below a tenth of the last place, too small to round up.
    // A count of zero must go on: 0.05 at one place keeps no digit, but its 5 still rounds up to
    // "1".
    if (kept < 0)
        return "0";
    std::string digits = decimal.digits;
    // Large values have fewer digits than places to fill: 1e20 at precision 0 needs 21, so five
    // zeros follow the 16 digits.
    if (kept >= static_cast<int>(digits.size())) {
        digits.append(static_cast<size_t>(kept) - digits.size(), '0');
        return digits;
    }
    bool const round_up = digits[static_cast<size_t>(kept)] >= '5';
    digits.resize(static_cast<size_t>(kept));
    if (round_up) {
        // The carry runs left through nines. 9.996 at two places turns "999" into "000", passes
        // the front and gets a new leading 1, giving "1000" for 10.00.
        int i = kept - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
            digits[static_cast<size_t>(i)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<size_t>(i)];
    }
    return digits.empty() ? "0" : digits;
}

}

base::ErrorOr<std::string> format_real(double value, RealFormat format)
{
    if (!std::isfinite(value))
        return base::Error::from_string("cannot format a value that is not a finite number");
    if (format.precision < 0 || format.precision > 8)
        return base::Error::from_string("precision " + std::to_string(format.precision) + " is outside 0 to 8");

    std::string scaled = value == 0 ? "0" : scaled_integer_digits(decimal_digits_of(std::fabs(value)), format.precision);
    size_t const width = static_cast<size_t>(format.precision) + 1;
    // Left padding guarantees at least one integer digit before the split: 0.05 at two places is
    // "5", becomes "005" and splits into "0" and "05".
    if (scaled.size() < width)
        scaled.insert(0, width - scaled.size(), '0');
    std::string integer_part = scaled.substr(0, scaled.size() - static_cast<size_t>(format.precision));
    std::string fraction = scaled.substr(integer_part.size());

    bool const is_zero = scaled.find_first_not_of('0') == std::string::npos;
    // When the fraction is all zeros the search gives npos, and npos + 1 wraps to 0, so the whole
    // fraction goes.
    if (format.dimzin & 8)
        fraction.erase(fraction.find_last_not_of('0') + 1);
    // Runs after the trailing zeros are gone, so that zero with both bits set still reads "0" and
    // not an empty text.
    if ((format.dimzin & 4) && integer_part == "0" && !fraction.empty())
        integer_part.clear();

    std::string text = (value < 0 && !is_zero) ? "-" : "";
    text += integer_part;
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

namespace {

// Consumes leading decimal digits; returns how many there were.
size_t skip_digits(std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

// The length of a decimal number at the start of text ("1", "1.5", ".5", "5.", "1e3"), 0 if none.
size_t decimal_number_length(std::string_view text)
{
    size_t at = skip_digits(text, 0);
    size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        size_t const fraction = skip_digits(text, at + 1);
        digits += fraction;
        at += 1 + fraction;
    }
    // A lone "." has no digit on either side and is no number.
    if (digits == 0)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent_at = at + 1;
        if (exponent_at < text.size() && (text[exponent_at] == '+' || text[exponent_at] == '-'))
            ++exponent_at;
        size_t const exponent_digits = skip_digits(text, exponent_at);
        // An unfinished exponent such as "1e" or "1e+" makes the whole text invalid instead of
        // being read as 1.
        if (exponent_digits == 0)
            return 0;
        at = exponent_at + exponent_digits;
    }
    return at;
}

std::optional<double> to_double(std::string_view text)
{
    double value = 0;
    auto const result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text exactly; 1e400 is refused here through the range error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "n/d" with whole numbers and d not zero.
std::optional<double> to_fraction(std::string_view text)
{
    size_t const numerator = skip_digits(text, 0);
    if (numerator == 0 || numerator >= text.size() || text[numerator] != '/')
        return std::nullopt;
    size_t const denominator = skip_digits(text, numerator + 1);
    if (denominator == 0 || numerator + 1 + denominator != text.size())
        return std::nullopt;
    auto const n = to_double(text.substr(0, numerator));
    auto const d = to_double(text.substr(numerator + 1));
    if (!n || !d || *d == 0)
        return std::nullopt;
    return *n / *d;
}

// The fraction goes first because decimal_number_length sees only the "1" of "1/2", which would
// then fail as a mixed number.
std::optional<double> to_unsigned_distance(std::string_view text)
{
    if (auto const fraction = to_fraction(text))
        return fraction;
    size_t const length = decimal_number_length(text);
    if (length == 0)
        return std::nullopt;
    if (length == text.size())
        return to_double(text);
    // A mixed number: whole part, blanks, fraction.
    size_t const whole = skip_digits(text, 0);
    size_t const fraction_at = text.find_first_not_of(' ', whole);
    // The leading number must be whole digits followed by a blank: "1 1/2" passes and gives 1.5,
    // while "1.5 1/2" has length 3 but only 1 whole digit and fails.
    if (whole != length || whole == text.size() || text[whole] != ' ' || fraction_at == std::string_view::npos)
        return std::nullopt;
    auto const integer = to_double(text.substr(0, whole));
    auto const fraction = to_fraction(text.substr(fraction_at));
    if (!integer || !fraction)
        return std::nullopt;
    return *integer + *fraction;
}

}

base::ErrorOr<double> parse_distance(std::string_view text)
{
    std::string_view trimmed = base::without_outer_blanks(text);
    // The sign is taken once and applied to the whole result, so "-1 1/2" is -1.5. A second sign,
    // or a blank after the sign, is refused.
    double sign = 1;
    if (!trimmed.empty() && (trimmed.front() == '+' || trimmed.front() == '-')) {
        sign = trimmed.front() == '-' ? -1 : 1;
        trimmed.remove_prefix(1);
    }
    auto const value = to_unsigned_distance(trimmed);
    if (!value)
        return base::Error::from_string("'" + std::string(text) + "' is not a distance");
    return sign * *value;
}

double angle_between(base::Point3 from, base::Point3 to)
{
    // atan2 answers within half a turn either side of zero, so directions below the X axis come
    // out negative until normalized. Coincident points give 0.
    return base::normalized_angle(std::atan2(to.y - from.y, to.x - from.x));
}

}
