// The --plot-size text: digits only, so "1e3", "-5" and "640x" are refused with the text quoted.
#include "host/plot/PlotOptions.h"

#include "host/base/AsciiCase.h"

#include <charconv>
#include <string>

namespace plot {

namespace {

// Turns the size and style texts of a plot request into typed values or an error that quotes the
// text. A size is split at its first "x" in either case, and each part goes through parse_side,
// which checks form and range, so both sides obey the same rules. Without a cross the height stays
// unset.
std::optional<int> parse_side(std::string_view digits)
{
    int value = 0;
    auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The empty test must come first, because front() on an empty view is undefined. A number too
    // large for int arrives as an error, and "12a" stops short of the end.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || error != std::errc {} || end != digits.data() + digits.size())
        return std::nullopt;
    if (value < 1 || value > max_picture_side)
        return std::nullopt;
    return value;
}

}

base::ErrorOr<PlotSize> parse_plot_size(std::string_view text)
{
    auto const refuse = [&] {
        return base::Error::from_string("plot size \"" + std::string(text) + "\" is not W or WxH in whole pixels from 1 to "
            + std::to_string(max_picture_side));
    };
    // "640x480x2" splits at index 3, so the height part is "480x2", which parse_side refuses;
    // "x480" fails on its empty width.
    std::size_t const cross = text.find_first_of("xX");
    auto const width = parse_side(text.substr(0, cross));
    if (!width)
        return refuse();
    if (cross == std::string_view::npos)
        return PlotSize { *width, std::nullopt };
    auto const height = parse_side(text.substr(cross + 1));
    if (!height)
        return refuse();
    return PlotSize { *width, *height };
}

base::ErrorOr<PlotStyle> parse_plot_style(std::string_view text)
{
    if (base::equals_ignoring_ascii_case(text, "colour") || base::equals_ignoring_ascii_case(text, "color"))
        return PlotStyle::Colour;
    if (base::equals_ignoring_ascii_case(text, "monochrome"))
        return PlotStyle::Monochrome;
    return base::Error::from_string("plot style \"" + std::string(text) + "\" is not colour or monochrome");
}

}
