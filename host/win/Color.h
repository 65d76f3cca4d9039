// Colours of the painter and the system colours of the classic scheme.
#pragma once

#include <cstdint>

namespace win {

struct Color {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };

    // The canvas pixel format: 0x00RRGGBB in a native 32-bit word, as cairo's RGB24 stores it.
    constexpr std::uint32_t to_pixel() const { return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue; }
    static constexpr Color from_pixel(std::uint32_t p) { return { std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p) }; }
    constexpr bool operator==(Color const&) const = default;
};

// The window system's colour indexes keep their public numbers so that callers may pass them through.
enum class SystemColor {
    Desktop = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Window = 5,
    WindowFrame = 6,
    WindowText = 8,
    CaptionText = 9,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    ButtonDarkShadow = 21,
    ButtonLight = 22,
    GradientActiveCaption = 27,
};

// Colours of the classic scheme; an index the scheme does not define gives black.
Color system_color(SystemColor);

}
