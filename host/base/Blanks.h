// Blanks around words as drawings, scripts and typed answers write them.
#pragma once

#include <string_view>

namespace base {

// Spaces and tabs; a line end is not a blank.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// text without the blanks before and after it.
constexpr std::string_view without_outer_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}
