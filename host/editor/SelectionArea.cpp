// Rectangle tests: exact for straight segments, by extents for the rest.
#include "host/editor/SelectionArea.h"

#include "host/db/Extents.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/editor/FrameBox.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace editor {

namespace {

using base::Point2;

// The entity's geometry as a path of straight segments in world coordinates; nothing when it has curves.
std::optional<std::vector<Point2>> straight_path(db::Entity const& entity)
{
    if (entity.type() == db::ObjectType::Line) {
        auto const& line = static_cast<db::Line const&>(entity);
        return std::vector<Point2> { line.start.xy(), line.end.xy() };
    }
    if (entity.type() != db::ObjectType::LwPolyline)
        return std::nullopt;
    auto const& polyline = static_cast<db::LwPolyline const&>(entity);
    std::vector<Point2> path;
    for (size_t i = 0; i < polyline.vertices.size(); ++i) {
        // The last vertex of an open polyline starts no segment, so its bulge is ignored: with
        // three vertices, only the bulges of the first two count.
        bool const has_segment = polyline.closed || i + 1 < polyline.vertices.size();
        if (has_segment && polyline.vertices[i].bulge != 0)
            return std::nullopt;
        path.push_back(polyline.vertices[i].point);
    }
    // The first point is repeated so that the closing side is tested like the others; four
    // vertices give five points.
    if (polyline.closed && !path.empty())
        path.push_back(path.front());
    return path;
}

bool contains(db::Box2 const& box, Point2 p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
}

bool contains(db::Box2 const& outer, db::Box2 const& inner)
{
    return !inner.is_empty() && contains(outer, inner.min) && contains(outer, inner.max);
}

// Whether the segment from a to b has a point in the box (Liang-Barsky clipping).
bool segment_meets(Point2 a, Point2 b, db::Box2 const& box)
{
    // The part of the segment still inside is kept as a range of t, 0 at a and 1 at b. From (-2,
    // 1) to (2, 1) against a box from (0, 0) to (1, 2), the left edge raises enter to 0.5 and the
    // right edge lowers leave to 0.75, so they meet.
    double enter = 0, leave = 1;
    auto const clip = [&](double direction, double room) {
        // Parallel to this edge, the segment is wholly on one side of it, and dividing would be by
        // zero.
        if (direction == 0)
            return room >= 0;
        double const t = room / direction;
        if (direction < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    double const dx = b.x - a.x, dy = b.y - a.y;
    return clip(-dx, a.x - box.min.x) && clip(dx, box.max.x - a.x) && clip(-dy, a.y - box.min.y) && clip(dy, box.max.y - a.y);
}

}

bool SelectionArea::encloses(db::Entity const& entity, db::ExtentsCalculator& extents) const
{
    auto const path = straight_path(entity);
    if (!path)
        return contains(m_rectangle, box_in_frame(extents.entity_extents(entity), m_frame));
    // A rectangle is convex, so segments whose ends are inside lie inside throughout. An empty
    // path is ruled out first, since all_of would accept it.
    return !path->empty() && std::all_of(path->begin(), path->end(), [&](Point2 p) { return contains(m_rectangle, m_frame.to_frame(base::Point3(p)).xy()); });
}

bool SelectionArea::meets(db::Entity const& entity, db::ExtentsCalculator& extents) const
{
    auto const path = straight_path(entity);
    if (!path)
        return box_in_frame(extents.entity_extents(entity), m_frame).intersects(m_rectangle);
    std::vector<Point2> shown;
    for (Point2 p : *path)
        shown.push_back(m_frame.to_frame(base::Point3(p)).xy());
    // A lone vertex has no segment for the loop below to test.
    if (shown.size() == 1)
        return contains(m_rectangle, shown.front());
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        if (segment_meets(shown[i], shown[i + 1], m_rectangle))
            return true;
    return false;
}

}
