// Hexadecimal spelling of handles.
#include "host/db/Handle.h"

#include <array>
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

namespace {

constexpr std::uint8_t not_a_digit = 0xFF;

// The value of each byte as a hexadecimal digit of either case.
constexpr auto hex_digit_values = [] {
    std::array<std::uint8_t, 256> values {};
    values.fill(not_a_digit);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 6; ++i) {
        values['A' + i] = static_cast<std::uint8_t>(10 + i);
        values['a' + i] = static_cast<std::uint8_t>(10 + i);
    }
    return values;
}();

}

std::optional<Handle> Handle::from_hex(std::string_view text)
{
    // Sixteen digits fill the value exactly, so the loop cannot overflow. A loop of its own, since
    // every object of a file gives a handle or two and the library's general parser costs more.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char const c : text) {
        std::uint8_t const digit = hex_digit_values[static_cast<unsigned char>(c)];
        if (digit == not_a_digit)
            return std::nullopt;
        value = value << 4 | digit;
    }
    return Handle { value };
}

}
