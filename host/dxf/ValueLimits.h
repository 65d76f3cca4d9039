// How long a value of a drawing may be: counted in the characters it holds, which loading and
// saving keep, and in the bytes of its line, which the writer's escapes make longer.
#pragma once

#include <cstddef>
#include <string_view>

namespace dxf {

constexpr std::size_t max_value_characters = 64 * 1024;
// Text (1, 3) and extended-data strings (1000) of some writers hold whole paragraphs.
constexpr std::size_t max_long_text_characters = 16 * 1024 * 1024;
// The longest written form of one character: a pair of escapes, "\U+D83D\U+DE00", for one beyond
// the basic plane. A value within its character limit is therefore written on a line the reader
// takes, however many of its characters the written code page lacks.
constexpr std::size_t max_written_bytes_per_character = 14;

constexpr std::size_t max_characters_for(int code)
{
    return code == 1 || code == 3 || code == 1000 ? max_long_text_characters : max_value_characters;
}

constexpr std::size_t max_line_bytes_for(int code) { return max_characters_for(code) * max_written_bytes_per_character; }

// The characters of a UTF-8 value as the limits count them: each code point once, and a caret
// pair ("^I"), the written form of one control character, once as well, so that a value read back
// after a save counts what it counted before.
std::size_t value_characters(std::string_view utf8);

// Whether a value is within its limit; long values alone are counted.
inline bool fits_value_limit(int code, std::string_view utf8)
{
    return utf8.size() <= max_characters_for(code) || value_characters(utf8) <= max_characters_for(code);
}

}
