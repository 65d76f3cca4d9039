// The drawing colour index: the standard 256-entry palette and how its colours show on white paper.
#pragma once

#include <cstdint>

namespace plot {

struct Rgb {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };

    // cairo's RGB24 pixel: 0x00RRGGBB in a native 32-bit word.
    constexpr std::uint32_t to_pixel() const { return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue; }
    constexpr bool operator==(Rgb const&) const = default;
};


// The palette colour of an index 1..255; VERIFY fails outside that range
// (0 ByBlock and 256 ByLayer are resolved before a colour is looked up).
Rgb color_index_rgb(int index);

// The colour an index prints in on white paper: as the palette, except 7,
// which is white on a dark screen and black on paper.
Rgb paper_rgb(int index);

}
