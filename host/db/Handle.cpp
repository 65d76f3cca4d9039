// Hexadecimal spelling of handles.
#include "host/db/Handle.h"

#include <charconv>

namespace db {

std::string Handle::to_hex() const
{
    char digits[16];
    auto const result = std::to_chars(digits, digits + sizeof digits, value, 16);
    std::string text(digits, result.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::optional<Handle> Handle::from_hex(std::string_view text)
{
    // Sixteen digits fill the value exactly, so the loop cannot overflow. A loop of its own, since
    // every object of a file gives a handle or two and the library's general parser costs more.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char const c : text) {
        char const lower = static_cast<char>(c | 0x20);
        std::uint64_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint64_t>(c - '0');
        else if (lower >= 'a' && lower <= 'f')
            digit = static_cast<std::uint64_t>(lower - 'a' + 10);
        else
            return std::nullopt;
        value = value << 4 | digit;
    }
    return Handle { value };
}

}
