// Alignment offsets run along the baseline's direction, so a turned text keeps its alignment point.
#include "host/db/TextPlacement.h"

#include "host/base/AsciiCase.h"
#include "host/base/CodePage.h"
#include "host/db/Text.h"

#include <algorithm>

#include <cmath>

namespace db {

namespace {

// Works out a text's baseline and its surrounding box without drawing anything. place_text takes
// the width at height 1, which estimated_advance can supply, scales it to the text and finds the
// baseline's start, angle and length. text_corners turns that line into a box. displayed_text
// replaces the control codes, which would otherwise be counted as letters in the width.
constexpr double narrow_advance = 0.6;

constexpr char32_t first_wide_code_point = 0x1100;

// Gives the shift along the baseline from the alignment point to the left end: a centred text of
// length 10 starts at -5.
double horizontal_offset(TextHorizontal alignment, double length)
{
    switch (alignment) {
    case TextHorizontal::Center:
    case TextHorizontal::Middle:
        return -length / 2;
    case TextHorizontal::Right:
        return -length;
    default:
        return 0;
    }
}

double vertical_offset(Text const& text)
{
    // Horizontal Middle centres the height too, whatever the vertical alignment says.
    if (text.horizontal == TextHorizontal::Middle)
        return -text.height / 2;
    switch (text.vertical) {
    case TextVertical::Bottom:
        return text.height * text_descent_ratio;
    case TextVertical::Middle:
        return -text.height / 2;
    case TextVertical::Top:
        return -text.height;
    default:
        return 0;
    }
}

}

TextLine place_text(Text const& text, double advance)
{
    // An advance of 3 at height 2.5 and width factor 1 gives a length of 7.5.
    TextLine line { text.insertion.xy(), text.rotation, text.height, text.width_factor, advance * text.height * text.width_factor };
    bool const fitted = text.horizontal == TextHorizontal::Aligned || text.horizontal == TextHorizontal::Fit;
    if (fitted) {
        base::Vector2 const run = text.alignment_point.xy() - text.insertion.xy();
        double const run_length = run.length();
        // Coinciding points give no direction, and an empty text has no length to divide by; the
        // line then keeps the text's own rotation and size.
        if (run_length == 0 || line.length == 0)
            return line;
        line.angle = std::atan2(run.y, run.x);
        // Length is proportional to both height and width factor, so scaling either one fits the
        // run. With length 7.5 and a run of 15, Aligned doubles the height and Fit the width
        // factor.
        if (text.horizontal == TextHorizontal::Aligned)
            line.height *= run_length / line.length;
        else
            line.width_factor *= run_length / line.length;
        line.length = run_length;
        return line;
    }
    if (text.horizontal == TextHorizontal::Left && text.vertical == TextVertical::Baseline)
        return line;
    // The offsets are measured along and across an unturned baseline, so they are rotated before
    // being added to the alignment point.
    base::Vector2 const offset = base::Vector2 { horizontal_offset(text.horizontal, line.length), vertical_offset(text) }.rotated(line.angle);
    line.start = text.alignment_point.xy() + offset;
    return line;
}

std::string displayed_text(std::string_view contents)
{
    std::string shown;
    shown.reserve(contents.size());
    std::size_t i = 0;
    while (i < contents.size()) {
        // A code needs a character after "%%"; a "%%" that ends the text is copied as it stands.
        if (contents.substr(i, 2) != "%%" || i + 2 >= contents.size()) {
            shown += contents[i++];
            continue;
        }
        char const code = base::ascii_lower(contents[i + 2]);
        std::string_view const digits = contents.substr(i + 2, 3);
        // Three digits are tried before the letters and take five characters in all: "%%065"
        // becomes "A". The digit test also keeps stoi from throwing, and the value is at most 999.
        if (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            base::append_utf8(shown, static_cast<char32_t>(std::stoi(std::string(digits))));
            i += 5;
            continue;
        }
        switch (code) {
        case 'd':
            shown += "°";
            break;
        case 'p':
            shown += "±";
            break;
        case 'c':
            shown += "⌀";
            break;
        case '%':
            shown += '%';
            break;
        case 'u':
        case 'o':
            break;
        default:
            shown += contents.substr(i, 3);
            break;
        }
        i += 3;
    }
    return shown;
}

double estimated_advance(std::string_view utf8)
{
    double advance = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        auto const lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length, and the mask below drops its length bits. For
        // "°", bytes C2 B0, the length is 2, C2 & 1F leaves 2, and adding the low six bits of B0
        // gives U+00B0, which counts 0.6.
        int const length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
        // The bound on i + k stops a sequence cut off at the end from reading past the text.
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code_point = (code_point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        advance += code_point >= first_wide_code_point ? 1.0 : narrow_advance;
        i += static_cast<std::size_t>(length);
    }
    return advance;
}

std::array<base::Point2, 4> text_corners(TextLine const& line)
{
    base::Vector2 const along = base::Vector2 { 1, 0 }.rotated(line.angle);
    // The direction turned a quarter counter-clockwise. At height 2.5 the box runs from 0.5 below
    // the baseline to 2.5 above it, 3 in all.
    base::Vector2 const up { -along.y, along.x };
    base::Point2 const bottom_left = line.start - up * (line.height * text_descent_ratio);
    base::Point2 const bottom_right = bottom_left + along * line.length;
    return { bottom_left, bottom_right, bottom_right + up * (line.height * (1 + text_descent_ratio)),
        bottom_left + up * (line.height * (1 + text_descent_ratio)) };
}

}
