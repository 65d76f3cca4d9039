// Whole-text number parsing with std::from_chars, which never consults the locale.
#include "host/base/NumberParsing.h"

#include <charconv>
#include <cmath>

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

}

std::optional<double> parse_real(std::string_view text)
{
    text = trimmed_number(text);
    double value;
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
