// Single-line texts and the text styles they use.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"

#include <string>

class ArxText {
public:
    // Alignment codes of Arx_CreateText: where the position lies on the text.
    enum Alignment {
        kLeftBaseline = 0,
        kMiddleLeft = 1,
        kMiddleCenter = 2,
        kMiddleRight = 3,
    };
    // A text in model space on the current layer in the current text style, at the world position
    // (the point the alignment names: with kMiddleRight a label ends at it), height in drawing
    // units, rotation in radians. Null for an unknown alignment code.
    static AcDbObjectId Arx_CreateText(AcGePoint3d const& position, std::string const& text, double height, double rotation, int alignment, int colorIndex);
    // Finds the style by name or creates it with a font that shows Chinese text, and makes it the
    // current text style. Null for a name the table refuses.
    static AcDbObjectId Arx_GetTextStyle(std::string const& styleName);
};
