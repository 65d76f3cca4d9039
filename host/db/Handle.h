// Object ids of a drawing, which are also its DXF handles: unique, never reused, 0 is none.
#pragma once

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
    static std::optional<Handle> from_hex(std::string_view text);
};

}

template<>
struct std::hash<db::Handle> {
    std::size_t operator()(db::Handle handle) const noexcept { return std::hash<std::uint64_t> {}(handle.value); }
};
