// Nearest points on bounded curves (segments, circles, arcs, light-weight polylines): a curve is never extended.
#pragma once

#include "host/base/Geometry.h"
#include "host/base/Verify.h"
#include "host/db/PolylineSegments.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace db {

inline base::Point3 closest_point_on_segment(base::Point3 start, base::Point3 end, base::Point3 p)
{
    base::Vector3 const along = end - start;
    double const length_squared = along.dot(along);
    if (length_squared == 0)
        return start;
    double const t = std::clamp((p - start).dot(along) / length_squared, 0.0, 1.0);
    return start + along * t;
}

// The circle lies in the plane z = centre.z; p is projected onto that plane first.
// A point at the centre is equally near everywhere and gets the point at angle 0.
inline base::Point3 closest_point_on_circle(base::Point3 centre, double radius, base::Point3 p)
{
    base::Vector2 const towards = p.xy() - centre.xy();
    double const distance = towards.length();
    base::Vector2 const unit = distance == 0 ? base::Vector2 { 1, 0 } : towards * (1 / distance);
    return { centre.x + unit.x * radius, centre.y + unit.y * radius, centre.z };
}

// Counter-clockwise from start_angle to end_angle (radians); equal angles are a full circle.
inline base::Point3 closest_point_on_arc(base::Point3 centre, double radius, double start_angle, double end_angle, base::Point3 p)
{
    double const sweep = base::normalized_angle(end_angle - start_angle);
    base::Point3 const on_circle = closest_point_on_circle(centre, radius, p);
    if (sweep == 0 || base::normalized_angle(std::atan2(on_circle.y - centre.y, on_circle.x - centre.x) - start_angle) <= sweep)
        return on_circle;
    auto const at = [&](double angle) { return base::Point3 { centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z }; };
    base::Point3 const start = at(start_angle), end = at(end_angle);
    return p.distance_to(start) <= p.distance_to(end) ? start : end;
}

// In the polyline's own plane; the polyline must have a vertex. A closed polyline has a last
// segment back to its first vertex.
inline base::Point2 closest_point_on_polyline(LwPolyline const& polyline, base::Point2 p)
{
    VERIFY(!polyline.vertices.empty());
    auto const on_segment = [&](PolylineSegment const& segment) {
        if (!segment.is_arc())
            return closest_point_on_segment(base::Point3(segment.from.point), base::Point3(segment.to), base::Point3(p)).xy();
        CircularArc const arc = segment.arc();
        return closest_point_on_arc(base::Point3(arc.centre), arc.radius, arc.start_angle, arc.end_angle, base::Point3(p)).xy();
    };
    base::Point2 best = polyline.vertices.front().point;
    for_each_segment(polyline, [&](PolylineSegment const& segment) {
        base::Point2 const candidate = on_segment(segment);
        if (p.distance_to(candidate) < p.distance_to(best))
            best = candidate;
    });
    return best;
}

}
