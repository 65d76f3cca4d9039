// Where a single-line text's letters lie, from its points, height, width factor and alignment.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Box2.h"

#include <array>
#include <string>
#include <string_view>

namespace db {

class Text;

// The part of the height below the baseline that descenders reach, as a fraction of the height.
constexpr double text_descent_ratio = 0.2;

// A text's baseline as drawn: its left end, its direction, and the letters' size along it.
struct TextLine {
    base::Point2 start;
    // Radians counter-clockwise from the X axis.
    double angle { 0 };
    // The height of the letters above the baseline.
    double height { 0 };
    double width_factor { 1 };
    // The baseline's length: the advance times height and width factor.
    double length { 0 };
};

// `advance` is the text's width at height 1 and width factor 1, from real fonts or from
// estimated_advance. Left on the baseline starts at the insertion point; Aligned scales the height
// and Fit the width factor so that the text runs from the insertion point to the alignment point
// (both fall back to Left when the points coincide); every other alignment puts the named spot of
// the text (Middle: the centre of its height) on the alignment point.
TextLine place_text(Text const& text, double advance);

// The characters a text shows: its control codes %%d (°), %%p (±), %%c (⌀), %%% (%) and %%nnn
// (the character of that decimal code) replaced, the underline and overline toggles %%u and %%o
// dropped, letters in any case. Anything else after %% stays as written.
std::string displayed_text(std::string_view contents);

// The advance a text's characters take without asking a font: a full em for East Asian
// wide characters (code points from U+1100), 0.6 em for the others.
double estimated_advance(std::string_view utf8);

// The corners of the box from the descenders' bottom to the letters' top, counter-clockwise from the start.
std::array<base::Point2, 4> text_corners(TextLine const& line);

}
