// Conversions between what the user types and sees and what the drawing keeps.
#include "host/editor/commands/CommandContext.h"

#include "host/editor/CommandLine.h"
#include "host/editor/Conversions.h"
#include "host/editor/DrawingState.h"
#include "host/editor/PointText.h"

#include <algorithm>
#include <cmath>

namespace editor {

// Gives the commands their access to the open drawing: handles become entities, points pass
// between the UCS and the world, and numbers become text. coordinates_text() and angle_text() both
// rely on length_text(), so they follow the same precision and zero suppression. The UCS and the
// header are read at each call, so a change to them shows at once.
db::Database& CommandContext::database() const { return drawing.database(); }

void CommandContext::print(std::string_view text) const { line.print(text); }

std::vector<db::Entity*> CommandContext::entities(std::vector<db::Handle> const& handles) const
{
    std::vector<db::Entity*> found;
    for (db::Handle const handle : handles) {
        // A handle that finds no object, or one that is not an entity, is left out, so the result
        // can be shorter than the list of handles.
        if (db::Object* const object = database().find(handle); object && db::Entity::is_entity_type(object->type()))
            found.push_back(static_cast<db::Entity*>(object));
    }
    return found;
}

base::Point3 CommandContext::to_world(base::Point3 ucs_point) const { return drawing.ucs().to_world(ucs_point); }

base::Point3 CommandContext::to_ucs(base::Point3 world_point) const { return drawing.ucs().to_frame(world_point); }

double CommandContext::ucs_angle() const
{
    auto const x_axis = drawing.ucs().x_axis;
    // The result lies between -pi and pi: an X axis of (0, -1) gives -pi / 2. run_insert()
    // normalizes the sum it makes from it.
    return std::atan2(x_axis.y, x_axis.x);
}

std::string CommandContext::length_text(double length) const
{
    auto const& header = database().header();
    // A drawing may come with a $LUPREC beyond the eight places lengths are shown with.
    auto text = format_real(length, { .precision = std::clamp(header.linear_precision, 0, 8), .dimzin = header.dimension_zero_suppression });
    // A length that format_real() refuses still gets a text, so callers have no error to handle.
    return text.is_error() ? number_text(length) : text.release_value();
}

std::string CommandContext::coordinates_text(base::Point3 world_point) const
{
    auto const p = to_ucs(world_point);
    return "X = " + length_text(p.x) + "     Y = " + length_text(p.y) + "     Z = " + length_text(p.z);
}

std::string CommandContext::angle_text(double radians) const
{
    // Degrees borrow the number format of lengths: pi / 2 is formatted as 90.
    return length_text(radians * 180 / base::pi);
}

}
