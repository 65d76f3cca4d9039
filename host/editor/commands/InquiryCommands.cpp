// Coordinates are shown in the current UCS and lengths as LUPREC and DIMZIN have them.
#include "host/editor/commands/InquiryCommands.h"

#include "host/db/Arc.h"
#include "host/db/BlockRecord.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"

#include <cmath>

namespace editor {

namespace {

// Prints facts about the drawing without changing it: LIST describes the chosen entities, ID a
// single point and DIST the span between two points. LIST passes each entity to an EntityListing,
// which prints the lines common to all types and then chooses the geometry by type. Entities hold
// world coordinates, while typed points come in the UCS, so the two reach the shared formatting of
// CommandContext by different ways.
std::string colour_text(int colour)
{
    if (colour == db::colour_by_layer)
        return "BYLAYER";
    if (colour == db::colour_by_block)
        return "BYBLOCK";
    return std::to_string(colour);
}

// Prints one entity at a time through the context. The small helpers each print one labelled line,
// so a point, length or angle looks the same for every type.
class EntityListing {
public:
    explicit EntityListing(CommandContext const& context)
        : m_context(context)
    {
    }

    // The common lines come first, so an entity whose type geometry() does not know is still
    // listed with its layer, colour and handle.
    void list(db::Entity const& entity)
    {
        print_line(std::string(db::dxf_type_name(entity)) + "   图层: \"" + entity.layer()->name() + "\"");
        print_line("          空间: 模型空间");
        print_line("          颜色: " + colour_text(entity.colour()) + "   句柄 = " + entity.handle().to_hex());
        geometry(entity);
    }

private:
    // The line break goes in front of the text, so each entry starts on a line of its own.
    void print_line(std::string_view text) { m_context.print("\n" + std::string(text)); }
    // Takes a world point; coordinates_text() converts it to the UCS, so callers must not convert
    // it first.
    void point(std::string_view label, base::Point3 world) { print_line("  " + std::string(label) + " " + m_context.coordinates_text(world)); }
    void length(std::string_view label, double value) { print_line("  " + std::string(label) + " " + m_context.length_text(value)); }
    void angle(std::string_view label, double radians) { print_line("  " + std::string(label) + " " + m_context.angle_text(radians)); }

    // The type tag decides the cast, so each case must cast to the class that belongs to its tag.
    void geometry(db::Entity const& entity)
    {
        switch (entity.type()) {
        case db::ObjectType::Line: {
            auto const& line = static_cast<db::Line const&>(entity);
            point("起点", line.start);
            point("端点", line.end);
            // Measured in space, so z counts: from (0, 0, 0) to (3, 4, 12) the length is 13.
            length("长度 =", line.start.distance_to(line.end));
            return;
        }
        case db::ObjectType::LwPolyline: {
            auto const& polyline = static_cast<db::LwPolyline const&>(entity);
            print_line(polyline.closed ? "  闭合" : "  打开");
            length("固定宽度", polyline.constant_width);
            // Vertices have no z of their own. Each gets the polyline's elevation, without which
            // the conversion to the UCS would start from the wrong world point.
            for (auto const& vertex : polyline.vertices)
                point("于端点", base::Point3(vertex.point, polyline.elevation));
            return;
        }
        case db::ObjectType::Circle: {
            auto const& circle = static_cast<db::Circle const&>(entity);
            point("圆心点", circle.centre);
            length("半径", circle.radius);
            // Worked out from the radius at each listing: a radius of 10 gives a circumference of
            // about 62.83 and an area of about 314.16.
            length("周长", 2 * base::pi * circle.radius);
            length("面积", base::pi * circle.radius * circle.radius);
            return;
        }
        case db::ObjectType::Arc: {
            auto const& arc = static_cast<db::Arc const&>(entity);
            point("圆心点", arc.centre);
            length("半径", arc.radius);
            angle("起点角度", arc.start_angle);
            angle("端点角度", arc.end_angle);
            return;
        }
        case db::ObjectType::Text: {
            auto const& text = static_cast<db::Text const&>(entity);
            // A text may have no style, and its name is then shown as empty quotes.
            print_line("  样式 = \"" + (text.style ? text.style->name() : std::string()) + "\"");
            point("起点", text.insertion);
            length("高度", text.height);
            print_line("  文字 " + text.contents);
            angle("旋转角度", text.rotation);
            return;
        }
        case db::ObjectType::Point:
            point("于点", static_cast<db::PointEntity const&>(entity).position);
            return;
        case db::ObjectType::BlockReference: {
            auto const& reference = static_cast<db::BlockReference const&>(entity);
            print_line("  块名: \"" + reference.block().name() + "\"");
            point("于点", reference.position);
            // A scale factor is a plain number, printed with length() for its format.
            length("X 比例因子", reference.scale.x);
            length("Y 比例因子", reference.scale.y);
            angle("旋转角度", reference.rotation);
            return;
        }
        // Other types add nothing to the common lines.
        default:
            return;
        }
    }

    // Held by reference, so the context must outlive the listing. In run_list() it does, as the
    // listing is a local there.
    CommandContext const& m_context;
};

}

void run_list(CommandContext const& context)
{
    auto const chosen = context.input.select("\n选择对象:");
    if (chosen.status != InputStatus::Normal)
        return;
    // One listing serves the whole selection, as it keeps nothing from one entity to the next.
    EntityListing listing(context);
    for (db::Entity const* entity : context.entities(chosen.value))
        listing.list(*entity);
}

void run_id(CommandContext const& context)
{
    auto const point = context.input.get_point("\n指定点:");
    // The typed point goes to the world because coordinates_text() expects that; it converts the
    // point back, so the UCS coordinates are what the user sees.
    if (point.status == InputStatus::Normal)
        context.print("\n" + context.coordinates_text(context.to_world(point.value)));
}

void run_dist(CommandContext const& context)
{
    auto const first = context.input.get_point("\n指定第一点:");
    if (first.status != InputStatus::Normal)
        return;
    // The first point is passed along as the base for the second.
    auto const second = context.input.get_point("\n指定第二点:", first.value);
    if (second.status != InputStatus::Normal)
        return;
    // Both points are in the UCS and stay there, so the increments and angles below are measured
    // along its axes.
    base::Vector3 const d = second.value - first.value;
    // The length of the span seen from above, needed for both angles.
    double const in_plane = std::hypot(d.x, d.y);
    // Points straight above each other have no direction in the plane, so 0 is shown for them.
    double const direction = in_plane > 0 ? base::normalized_angle(std::atan2(d.y, d.x)) : 0;
    // The second angle is the rise out of the plane. For d = (3, 4, 5) the distance is about 7.07,
    // the direction about 53.13 degrees and the rise atan2(5, 5), which is 45 degrees. As in_plane
    // is never negative, the rise stays between -90 and 90.
    context.print("\n距离 = " + context.length_text(d.length()) + "，XY 平面中的倾角 = " + context.angle_text(direction)
        + "，与 XY 平面的夹角 = " + context.angle_text(std::atan2(d.z, in_plane)));
    // The increments keep their sign, so picking the points in the other order turns each of them
    // round.
    context.print("\nX 增量 = " + context.length_text(d.x) + "，Y 增量 = " + context.length_text(d.y) + "，Z 增量 = " + context.length_text(d.z));
}

}
