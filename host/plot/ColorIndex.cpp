// The palette is generated rather than tabulated: indexes 10-249 are 24 hues of 15 degrees,
// each in five brightness levels, full and half saturation, which reproduces the standard table exactly.
#include "host/plot/ColorIndex.h"

#include "host/base/Verify.h"

#include <array>

namespace plot {

namespace {

// Subscripted by the colour index itself, which is why entry 0 has to be present.
constexpr std::array<Rgb, 10> named_colors { {
    { 0, 0, 0 }, // 0 is ByBlock and never looked up
    { 255, 0, 0 },
    { 255, 255, 0 },
    { 0, 255, 0 },
    { 0, 255, 255 },
    { 0, 0, 255 },
    { 255, 0, 255 },
    { 255, 255, 255 },
    { 128, 128, 128 },
    { 192, 192, 192 },
} };

// Indexes 250 to 255, darkest first.
constexpr std::array<std::uint8_t, 6> gray_levels { 51, 80, 105, 130, 190, 255 };
constexpr std::array<double, 5> brightness_levels { 255, 165, 127, 76, 38 };

// Channels are truncated, not rounded, as the standard table is.
std::uint8_t channel(double value) { return static_cast<std::uint8_t>(value); }

// Index 30 is hue 2, variant 0: high 255, low 0, fraction 0.5, so rising is 127.5 and the colour
// 255, 127, 0. Index 31 has the odd variant, which lifts low to 127.5 and gives 255, 191, 127.
Rgb hue_color(int index)
{
    int const hue = (index - 10) / 10;
    int const variant = (index - 10) % 10;
    double const high = brightness_levels[variant / 2];
    double const low = (variant % 2 == 1) ? high / 2 : 0;
    double const fraction = (hue % 4) / 4.0;
    double const rising = low + (high - low) * fraction;
    double const falling = low + (high - low) * (1 - fraction);
    auto rgb = [](double r, double g, double b) { return Rgb { channel(r), channel(g), channel(b) }; };
    // Each case spans four hues, 60 degrees: one channel stays high, one low, and the third moves
    // between them. The default takes hues 20 to 23, the last before index 250.
    switch (hue / 4) {
    case 0:
        return rgb(high, rising, low);
    case 1:
        return rgb(falling, high, low);
    case 2:
        return rgb(low, high, rising);
    case 3:
        return rgb(low, falling, high);
    case 4:
        return rgb(rising, low, high);
    default:
        return rgb(high, low, falling);
    }
}

}

Rgb color_index_rgb(int index)
{
    VERIFY(index >= 1 && index <= 255);
    if (index < 10)
        return named_colors[index];
    if (index >= 250) {
        std::uint8_t const level = gray_levels[index - 250];
        return { level, level, level };
    }
    return hue_color(index);
}

Rgb on_paper(Rgb rgb)
{
    double const luma = (0.299 * rgb.red + 0.587 * rgb.green + 0.114 * rgb.blue) / 255;
    if (luma <= max_paper_luma)
        return rgb;
    // Yellow 2 has luma 0.886, so the factor is about 0.564 and 255 becomes 143. Truncation can
    // only darken further, never lift a colour back over the limit.
    double const factor = max_paper_luma / luma;
    auto darker = [factor](std::uint8_t value) { return static_cast<std::uint8_t>(value * factor); };
    return { darker(rgb.red), darker(rgb.green), darker(rgb.blue) };
}

Rgb paper_rgb(int index)
{
    // Index 7 is white in the palette, and on_paper alone would turn it into a middle grey.
    return index == 7 ? Rgb { 0, 0, 0 } : on_paper(color_index_rgb(index));
}

}
