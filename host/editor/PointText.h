// Coordinates as typed on the command line: "x,y" or "x,y,z".
#pragma once

#include "host/base/Geometry.h"

#include <optional>
#include <string_view>

namespace editor {

// Each coordinate is a decimal distance; a missing z is 0. Nothing for anything else.
std::optional<base::Point3> parse_point_text(std::string_view text);

}
