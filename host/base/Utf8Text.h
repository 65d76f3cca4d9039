// Reading UTF-8 text a character at a time, for what goes to a terminal and into messages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The code point starting at `at` and its length in bytes; nothing when the bytes there are not
// a well-formed UTF-8 character (a stray continuation byte, an overlong form, a surrogate).
struct Utf8Character {
    char32_t code_point;
    std::size_t length;
};
std::optional<Utf8Character> decode_utf8_at(std::string_view text, std::size_t at);

bool is_valid_utf8(std::string_view text);

// Columns a terminal gives the text: two for East Asian wide characters, none for combining ones.
std::size_t display_width(std::string_view utf8);

// The text with control characters and bytes that are not UTF-8 written as escapes ("\e", "\x07",
// "\x9B"), so that a name from a drawing cannot move the cursor or retitle the terminal. Line ends
// and tabs pass when keep_line_ends says so.
std::string shown_safely(std::string_view text, bool keep_line_ends = false);

// The text shown safely, cut after max_characters characters with "..." to say so: how a message
// quotes a name or a line that may be of any length.
constexpr std::size_t quoted_length_limit = 200;
std::string excerpt(std::string_view text, std::size_t max_characters = quoted_length_limit);

}
