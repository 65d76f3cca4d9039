// Bulge arcs: the centre lies on the chord's perpendicular bisector, left of the chord for a positive bulge.
#include "host/db/ArcGeometry.h"

#include "host/base/Verify.h"

#include <cmath>

namespace db {

CircularArc arc_from_bulge(base::Point2 from, base::Point2 to, double bulge)
{
    VERIFY(bulge != 0);
    base::Vector2 const chord = to - from;
    double const length = chord.length();
    VERIFY(length > 0);
    base::Vector2 const left_normal { -chord.y / length, chord.x / length };
    base::Point2 const middle = from + chord * 0.5;
    // The factor is the signed distance from the chord to the centre. A bulge of 1 from (0,0) to
    // (2,0) gives 0, so the centre is (1,0) and the radius 1; above 1 it turns negative and the
    // centre crosses the chord.
    base::Point2 const centre = middle + left_normal * (length / 2 * (1 - bulge * bulge) / (2 * bulge));
    double const radius = length / 2 * (1 + bulge * bulge) / (2 * std::fabs(bulge));
    double const from_angle = std::atan2(from.y - centre.y, from.x - centre.x);
    double const to_angle = std::atan2(to.y - centre.y, to.x - centre.x);
    if (bulge > 0)
        return { centre, radius, from_angle, to_angle };
    return { centre, radius, to_angle, from_angle };
}

Box2 arc_bounds(CircularArc const& arc)
{
    double const start = base::normalized_angle(arc.start_angle);
    double sweep = base::normalized_angle(arc.end_angle - arc.start_angle);
    // Ends at the same angle mean a full circle, not an empty arc.
    if (sweep == 0)
        sweep = 2 * base::pi;
    auto at = [&](double angle) {
        return base::Point2 { arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle) };
    };
    Box2 box;
    box.add(at(start));
    box.add(at(start + sweep));
    // Two turns of axes, since start + sweep may pass one turn: 350° to 10° runs to 370° and takes
    // in 360° at quarter 4.
    for (int quarter = 0; quarter < 8; ++quarter) {
        double const axis = quarter * base::pi / 2;
        if (axis > start && axis < start + sweep)
            box.add(at(axis));
    }
    return box;
}

}
