// A single-line text.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

#include <string>

namespace db {

class TextStyleRecord;

// DXF group 72.
enum class TextHorizontal : std::int8_t { Left = 0, Center = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };
// DXF group 73.
enum class TextVertical : std::int8_t { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

class Text final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::Text;

    Text(base::Point3 insertion, double height, std::string contents)
        : Entity(object_type)
        , contents(std::move(contents))
        , insertion(insertion)
        , height(height)
    {
    }

    // UTF-8.
    std::string contents;
    // World coordinates. The alignment point matters when either alignment is not Left/Baseline.
    base::Point3 insertion;
    base::Point3 alignment_point {};
    double height;
    // Radians.
    double rotation { 0 };
    double width_factor { 1 };
    double oblique_angle { 0 };
    // Null until the text joins a database, which then gives it the current text style.
    TextStyleRecord* style { nullptr };
    TextHorizontal horizontal { TextHorizontal::Left };
    TextVertical vertical { TextVertical::Baseline };
};

}
