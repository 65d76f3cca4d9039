// Lays out and paints text with pango into a canvas rectangle.
#pragma once

#include "host/win/Canvas.h"
#include "host/win/Font.h"

#include <optional>
#include <string>
#include <string_view>

namespace win {

struct TextStyle {
    Font const& font;
    Color color;
    // Filled behind the text's extent when set.
    std::optional<Color> background;
};

// Text with its mnemonic prefixes taken out: "&&" stands for '&', "&x" underlines x.
struct PrefixedText {
    std::string text;
    // Byte offset of the underlined character, or npos.
    std::size_t underlined { std::string::npos };
};
PrefixedText strip_prefixes(std::string_view);

// Paints text into rect (canvas coordinates) by the text_format flags, painting only inside clip;
// returns the height of the laid-out text.
int paint_text(Canvas&, IntRect clip, IntRect rect, std::string_view text, unsigned format, TextStyle const&);

}
