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
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    auto const result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (result.ec != std::errc {} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return Handle { value };
}

}
