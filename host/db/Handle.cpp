// Hexadecimal spelling of handles.
#include "host/db/Handle.h"

#include <charconv>

namespace db {

// Writes the value with std::to_chars, then raises its lower-case letters: 171 gives "ab", then
// "AB".
std::string Handle::to_hex() const
{
    // A 64-bit value needs at most sixteen hexadecimal digits, so to_chars cannot run out of room.
    char digits[16];
    auto const result = std::to_chars(digits, digits + sizeof digits, value, 16);
    std::string text(digits, result.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}
