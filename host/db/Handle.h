// Object ids of a drawing, which are also its DXF handles: unique, never reused, 0 is none.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace db {

struct Handle {
    std::uint64_t value { 0 };

    constexpr bool is_null() const { return value == 0; }
    constexpr explicit operator bool() const { return value != 0; }
    constexpr auto operator<=>(Handle const&) const = default;

    // Upper-case hexadecimal without leading zeros, as DXF writes handles; "0" for the null handle.
    std::string to_hex() const;
    // One to sixteen hexadecimal digits of either case; nothing else, not even spaces.
    // Inline: every object of a file gives a handle or two, and a call returns the optional
    // through memory.
    static std::optional<Handle> from_hex(std::string_view text);
};

namespace handle_digits {

constexpr std::uint8_t not_a_digit = 0xFF;

// The value of each byte as a hexadecimal digit of either case.
constexpr auto values = [] {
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

inline std::optional<Handle> Handle::from_hex(std::string_view text)
{
    // Sixteen digits fill the value exactly, so the loop cannot overflow.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char const c : text) {
        std::uint8_t const digit = handle_digits::values[static_cast<unsigned char>(c)];
        if (digit == handle_digits::not_a_digit)
            return std::nullopt;
        value = value << 4 | digit;
    }
    return Handle { value };
}

}

template<>
struct std::hash<db::Handle> {
    std::size_t operator()(db::Handle handle) const noexcept { return std::hash<std::uint64_t> {}(handle.value); }
};
