// Circles, arcs and points lie in the world XY plane at the height of their first point.
#include "host/editor/commands/ShapeCommands.h"

#include "host/db/Arc.h"
#include "host/db/Circle.h"
#include "host/db/PointEntity.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/NewEntity.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace editor {

// The centre stays in the UCS while it serves as base for the distance prompts and is converted to
// world only for the finished circle.
void run_circle(CommandContext const& context)
{
    auto const centre = context.input.get_point("\n指定圆的圆心:");
    if (centre.status != InputStatus::Normal)
        return;
    context.input.init_get(NoNullInput | NoZero | NoNegative, "Diameter");
    auto radius = context.input.get_distance("\n指定圆的半径或 [直径(D)]:", centre.value);
    if (radius.status == InputStatus::Keyword) {
        context.input.init_get(NoNullInput | NoZero | NoNegative, "");
        radius = context.input.get_distance("\n指定圆的直径:", centre.value);
        // Both ways end with a radius: a diameter of 10 becomes 5. Halving before the status check
        // is harmless, as a value without Normal status is dropped below.
        radius.value /= 2;
    }
    if (radius.status != InputStatus::Normal)
        return;
    add_drawn(context.database(), std::make_unique<db::Circle>(context.to_world(centre.value), radius.value));
}

namespace {

struct CircleThrough {
    base::Point2 centre;
    double radius;
};

// Nothing when the points lie on one line (or two of them coincide).
std::optional<CircleThrough> circle_through(base::Point2 a, base::Point2 b, base::Point2 c)
{
    // Four times the signed area of the triangle abc, so it is zero when the points lie on one
    // line. For (1,0), (0,1), (-1,0) it is 4.
    double const d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    // The area grows with the square of the lengths, so the tolerance does too and the test works
    // alike for tiny and huge arcs. The comparison includes equality to catch three identical
    // points, where both sides are 0.
    double const scale = std::max({ (b - a).length(), (c - a).length(), (c - b).length() });
    if (std::abs(d) <= 1e-12 * scale * scale)
        return std::nullopt;
    double const a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    // The point equally far from all three. For the points above, a2, b2 and c2 are all 1, the
    // terms cancel and the centre is (0,0) with radius 1.
    base::Point2 const centre { (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
        (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d };
    return CircleThrough { centre, centre.distance_to(a) };
}

}

void run_arc(CommandContext const& context)
{
    auto const start = context.input.get_point("\n指定圆弧的起点:");
    if (start.status != InputStatus::Normal)
        return;
    auto const second = context.input.get_point("\n指定圆弧的第二个点:", start.value);
    if (second.status != InputStatus::Normal)
        return;
    auto const end = context.input.get_point("\n指定圆弧的端点:", second.value);
    if (end.status != InputStatus::Normal)
        return;
    auto const a = context.to_world(start.value), b = context.to_world(second.value), c = context.to_world(end.value);
    // Only the XY positions count: points at different heights still give a flat arc, placed at
    // the height of the first.
    auto const circle = circle_through(a.xy(), b.xy(), c.xy());
    if (!circle) {
        context.print("\n三点在一条直线上，无法绘制圆弧。");
        return;
    }
    auto const angle_of = [&](base::Point3 p) { return base::normalized_angle(std::atan2(p.y - circle->centre.y, p.x - circle->centre.x)); };
    // An arc runs counter-clockwise: a clockwise pick of the three points swaps its ends.
    bool const counter_clockwise = (b.xy() - a.xy()).cross(c.xy() - b.xy()) > 0;
    // Picking (1,0), (0,1), (-1,0) has a cross product of 2 and runs from 0 to pi. The reverse
    // order gives -2, the ends are swapped, and the same upper half results, still passing through
    // the second point.
    double const from = angle_of(counter_clockwise ? a : c), to = angle_of(counter_clockwise ? c : a);
    add_drawn(context.database(), std::make_unique<db::Arc>(base::Point3(circle->centre, a.z), circle->radius, from, to));
}

void run_point(CommandContext const& context)
{
    auto const position = context.input.get_point("\n指定点:");
    if (position.status == InputStatus::Normal)
        add_drawn(context.database(), std::make_unique<db::PointEntity>(context.to_world(position.value)));
}

}
