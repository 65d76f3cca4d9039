// Converting and checking the text of numeric fields.
#include "host/kit/NumericText.h"

#include <cstdio>

namespace kit {

// Both functions read text with the editor's distance parser, so what converts as a number also
// passes as one. Conversion hands back the original text on failure, while validation explains the
// failure.
std::string convert_number(std::string_view text, editor::RealFormat const& format)
{
    auto const value = editor::parse_distance(text);
    if (value.is_error())
        return std::string(text);
    auto shown = editor::format_real(value.value(), format);
    return shown.is_error() ? std::string(text) : shown.release_value();
}

base::ErrorOr<double> validate_number(std::string_view text, std::optional<NumericRange> const& range)
{
    // Blank text, spaces and tabs included, gets its own message before the parser sees it.
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return base::Error::from_string("the field is empty");
    auto const value = editor::parse_distance(text);
    if (value.is_error())
        return base::Error::from_string("'" + std::string(text) + "' is not a number");
    // With a range of 0 to 10, 10 passes and 10.5 fails.
    if (range && (value.value() < range->minimum || value.value() > range->maximum)) {
        char bounds[96];
        std::snprintf(bounds, sizeof bounds, "%g to %g", range->minimum, range->maximum);
        return base::Error::from_string("'" + std::string(text) + "' is outside the range " + bounds);
    }
    return value.value();
}

}
