// Counting a value's characters: UTF-8 continuation bytes add none, nor does the letter after a caret.
#include "host/dxf/ValueLimits.h"

namespace dxf {

namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// The letters that follow a caret in the written form of a control character, "^@" to "^_".
bool is_caret_letter(char c) { return c >= '@' && c <= '_'; }

}

std::size_t value_characters(std::string_view utf8)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (is_continuation(utf8[i]))
            continue;
        if (utf8[i] == '^' && i + 1 < utf8.size() && is_caret_letter(utf8[i + 1]))
            ++i;
        ++characters;
    }
    return characters;
}

}
