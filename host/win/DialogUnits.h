// Dialog units to pixels by the base units of a dialog's font.
#pragma once

#include "host/win/DialogTemplate.h"
#include "host/win/Font.h"
#include "host/win/Rect.h"

namespace win {

struct DialogBaseUnits {
    int x { 0 };
    int y { 0 };

    static DialogBaseUnits of(Font const& font) { return { font.metrics().average_char_width, font.metrics().height() }; }
    // x pixels = units * base x / 4 and y pixels = units * base y / 8, halves rounded away from zero.
    int to_pixels_x(int units) const;
    int to_pixels_y(int units) const;
    // Each edge is converted on its own, so adjacent rectangles stay adjacent.
    IntRect to_pixels(DialogUnitRect) const;
};

// Pixels of a font size in points on the 96 dpi screen.
int points_to_pixels(int points);

}
