// Curve crossings: piece against piece, line with line and line with circle solved exactly, then kept to the pieces' bounds.
#include "host/db/CurveIntersection.h"

#include "host/db/Arc.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/PolylineSegments.h"

#include <algorithm>
#include <cmath>

namespace db {

namespace {

// Finds where two curves meet by splitting each into straight and circular pieces and crossing the
// pieces pair by pair. curve_pieces does the splitting; curve_intersections passes each pair to
// crossings, which treats the pieces as endless lines and whole circles. The points that come back
// are then held against each piece's bounds, unless its curve is extended, and repeats are
// dropped. Heights are ignored: the work is done in the XY plane.
constexpr double tolerance = 1e-9;

// Checks only the position along the segment, not the distance from it, because the points passed
// in come from crossings and already lie on its line.
bool on_segment(CurvePiece const& piece, base::Point2 p)
{
    base::Vector2 const along = piece.end - piece.start;
    double const length_squared = along.dot(along);
    double const t = length_squared == 0 ? 0 : (p - piece.start).dot(along) / length_squared;
    // The slack is a fraction of the length: on a segment 1000 units long it reaches 0.000001
    // units past each end.
    return t >= -tolerance && t <= 1 + tolerance;
}

bool on_arc(CircularArc const& arc, base::Point2 p)
{
    double const sweep = base::normalized_angle(arc.end_angle - arc.start_angle);
    if (sweep == 0)
        return true;
    // Measured from the start angle, so arcs across angle 0 need no special case: from 350 to 10
    // degrees the sweep is 20, and a point at 5 degrees has offset 15.
    double const offset = base::normalized_angle(std::atan2(p.y - arc.centre.y, p.x - arc.centre.x) - arc.start_angle);
    // An angle just short of a whole turn is the start itself, seen from below.
    return offset <= sweep + tolerance || offset >= 2 * base::pi - tolerance;
}

bool within(CurvePiece const& piece, bool extended, base::Point2 p)
{
    return extended || (piece.is_arc ? on_arc(piece.arc, p) : on_segment(piece, p));
}

std::vector<base::Point2> line_with_line(CurvePiece const& a, CurvePiece const& b)
{
    base::Vector2 const da = a.end - a.start, db = b.end - b.start;
    double const denominator = da.cross(db);
    // The cross product is both lengths times the sine of the angle between them, so scaling by
    // the lengths leaves a test of the angle alone. Parallel lines give nothing, even when they
    // overlap.
    if (std::fabs(denominator) < tolerance * da.length() * db.length())
        return {};
    // For a from (0, 0) to (4, 0) and b from (1, -1) to (1, 1) the denominator is 8 and t is 2 /
    // 8, which gives the point (1, 0).
    double const t = (b.start - a.start).cross(db) / denominator;
    return { a.start + da * t };
}

std::vector<base::Point2> line_with_circle(CurvePiece const& line, CircularArc const& circle)
{
    base::Vector2 const direction = line.end - line.start;
    double const length = direction.length();
    if (length == 0)
        return {};
    base::Vector2 const unit = direction * (1 / length);
    double const along = (circle.centre - line.start).dot(unit);
    // The foot is the point of the line nearest the centre; the crossings lie at equal distances
    // on either side of it.
    base::Point2 const foot = line.start + unit * along;
    double const distance = foot.distance_to(circle.centre);
    if (distance > circle.radius + tolerance)
        return {};
    // Radius 5 with the foot 3 from the centre gives 4. A line let through by the tolerance may
    // lie slightly outside the circle, and max keeps the root from a negative number.
    double const half_chord = std::sqrt(std::max(circle.radius * circle.radius - distance * distance, 0.0));
    if (half_chord < tolerance)
        return { foot };
    return { foot - unit * half_chord, foot + unit * half_chord };
}

std::vector<base::Point2> circle_with_circle(CircularArc const& a, CircularArc const& b)
{
    base::Vector2 const between = b.centre - a.centre;
    double const d = between.length();
    // Leaves out circles with a common centre (identical ones too), circles too far apart, and one
    // lying inside the other without touching it.
    if (d < tolerance || d > a.radius + b.radius + tolerance || d < std::fabs(a.radius - b.radius) - tolerance)
        return {};
    // Signed distance from a's centre to the chord through both crossings. Two radii of 5 with
    // centres 6 apart give along 3 and height 4; it turns negative when the chord lies behind a's
    // centre.
    double const along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2 * d);
    double const height = std::sqrt(std::max(a.radius * a.radius - along * along, 0.0));
    base::Vector2 const unit = between * (1 / d);
    base::Point2 const foot = a.centre + unit * along;
    base::Vector2 const normal { -unit.y, unit.x };
    if (height < tolerance)
        return { foot };
    return { foot + normal * height, foot - normal * height };
}

std::vector<base::Point2> crossings(CurvePiece const& a, CurvePiece const& b)
{
    if (!a.is_arc && !b.is_arc)
        return line_with_line(a, b);
    if (!a.is_arc)
        return line_with_circle(a, b.arc);
    if (!b.is_arc)
        return line_with_circle(b, a.arc);
    return circle_with_circle(a.arc, b.arc);
}

CurvePiece straight(base::Point2 start, base::Point2 end) { return { false, start, end, {} }; }
CurvePiece circular(CircularArc arc) { return { true, {}, {}, arc }; }

}

std::vector<CurvePiece> curve_pieces(Entity const& entity)
{
    switch (entity.type()) {
    case ObjectType::Line: {
        auto const& line = static_cast<Line const&>(entity);
        return { straight(line.start.xy(), line.end.xy()) };
    }
    case ObjectType::Arc: {
        auto const& arc = static_cast<Arc const&>(entity);
        return { circular({ arc.centre.xy(), arc.radius, arc.start_angle, arc.end_angle }) };
    }
    case ObjectType::Circle: {
        auto const& circle = static_cast<Circle const&>(entity);
        return { circular({ circle.centre.xy(), circle.radius, 0, 0 }) };
    }
    case ObjectType::LwPolyline: {
        auto const& polyline = static_cast<LwPolyline const&>(entity);
        std::vector<CurvePiece> pieces;
        // A single vertex is a point, not a curve, even when closed.
        if (polyline.vertices.size() < 2)
            return pieces;
        for_each_segment(polyline, [&](PolylineSegment const& segment) {
            pieces.push_back(segment.is_arc() ? circular(segment.arc()) : straight(segment.from.point, segment.to));
        });
        return pieces;
    }
    default:
        return {};
    }
}

std::vector<base::Point2> curve_intersections(std::vector<CurvePiece> const& first, bool extend_first, std::vector<CurvePiece> const& second, bool extend_second)
{
    std::vector<base::Point2> points;
    auto const seen = [&](base::Point2 p) {
        // A crossing at a shared vertex is found once for each adjoining piece, with slightly
        // different rounding, so this distance is wider than the tolerance used for the bounds.
        return std::any_of(points.begin(), points.end(), [&](base::Point2 q) { return q.distance_to(p) < 1e-7; });
    };
    for (CurvePiece const& a : first) {
        for (CurvePiece const& b : second) {
            for (base::Point2 const p : crossings(a, b)) {
                if (within(a, extend_first, p) && within(b, extend_second, p) && !seen(p))
                    points.push_back(p);
            }
        }
    }
    return points;
}

}
