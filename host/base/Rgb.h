// A colour of the window painter and of the plotter, both drawing onto cairo surfaces.
#pragma once

#include <cstdint>

namespace base {

struct Rgb {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };

    // cairo's RGB24 pixel: 0x00RRGGBB in a native 32-bit word.
    constexpr std::uint32_t to_pixel() const { return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue; }
    static constexpr Rgb from_pixel(std::uint32_t p) { return { std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p) }; }
    constexpr bool operator==(Rgb const&) const = default;
};

}
