// What a drafting command works with: the command line, its input requests and the open drawing.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

class CommandLine;
class DrawingState;
class EditorInput;

struct CommandContext {
    CommandLine& line;
    EditorInput& input;
    DrawingState& drawing;

    db::Database& database() const;
    void print(std::string_view text) const;
    // The live entities the handles of a selection name, in its order.
    std::vector<db::Entity*> entities(std::vector<db::Handle> const& handles) const;

    // The user gives points in the current UCS; the drawing keeps them in world coordinates.
    base::Point3 to_world(base::Point3 ucs_point) const;
    base::Point3 to_ucs(base::Point3 world_point) const;
    // The angle of the UCS X axis in the world XY plane, for angles the user gives from it.
    double ucs_angle() const;

    // A length as LUPREC and DIMZIN show it.
    std::string length_text(double length) const;
    // "X = 1.5  Y = 2  Z = 0", in the current UCS.
    std::string coordinates_text(base::Point3 world_point) const;
    // Degrees, as lengths are shown.
    std::string angle_text(double radians) const;
};

}
