// Coordinates as typed on the command line: "x,y" or "x,y,z".
#pragma once

#include "host/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace editor {

// Each coordinate is a decimal distance; a missing z is 0. Nothing for anything else.
std::optional<base::Point3> parse_point_text(std::string_view text);

// The shortest text that reads back as the same number, as a user would type it.
std::string number_text(double value);
// "x,y,z", or "x,y" without z; each coordinate as number_text writes it.
std::string point_text(base::Point3 point, bool with_z = true);

}
