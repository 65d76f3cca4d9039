// A text style: font files and default text geometry.
#pragma once

#include "host/db/SymbolRecord.h"

namespace db {

// DXF group 70: the record names a shape file (font_file) for SHAPE entities and complex linetypes.
constexpr int text_style_flag_shape_file = 1;

class TextStyleRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::TextStyleRecord;

    explicit TextStyleRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }

    // A shape-file record commonly has an empty name: it is found by its handle, never by name.
    bool is_shape_file() const { return (flags() & text_style_flag_shape_file) != 0; }

    // File names as stored in the drawing ("txt", "gbcbig.shx"); the big-font file may be empty.
    std::string font_file;
    std::string big_font_file;
    // 0 means each text gives its own height.
    double height { 0 };
    double width_factor { 1 };
    // Radians.
    double oblique_angle { 0 };
    // The height last used with this style (DXF group 42).
    double last_height { 2.5 };
    // Bits of DXF group 71: 2 backwards, 4 upside down.
    int generation_flags { 0 };
};

}
