// Splitting typed coordinates at their commas, and writing them so that they read back the same.
#include "host/editor/PointText.h"

#include "host/editor/Conversions.h"

#include <charconv>
#include <vector>

namespace editor {

// Converts between comma-separated coordinates and points. The parser hands each piece between
// commas to parse_distance and gives up at the first one refused; the writers join numbers with
// the same comma.
std::optional<base::Point3> parse_point_text(std::string_view text)
{
    std::vector<double> coordinates;
    size_t at = 0;
    while (true) {
        size_t const comma = text.find(',', at);
        auto const part = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        auto value = parse_distance(part);
        if (value.is_error())
            return std::nullopt;
        coordinates.push_back(value.value());
        if (comma == std::string_view::npos)
            break;
        at = comma + 1;
    }
    // The count is checked once all pieces are read, so both "1" and "1,2,3,4" give nothing.
    if (coordinates.size() < 2 || coordinates.size() > 3)
        return std::nullopt;
    return base::Point3 { coordinates[0], coordinates[1], coordinates.size() == 3 ? coordinates[2] : 0 };
}

std::string number_text(double value)
{
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string point_text(base::Point3 point, bool with_z)
{
    std::string text = number_text(point.x) + "," + number_text(point.y);
    if (with_z)
        text += "," + number_text(point.z);
    return text;
}

}
