// The segments of a light-weight polyline, straight or bulged, as extents, picks, intersections
// and plots walk them.
#pragma once

#include "host/db/ArcGeometry.h"
#include "host/db/LwPolyline.h"

#include <cstddef>

namespace db {

struct PolylineSegment {
    // The vertex the segment starts at: its bulge and widths belong to the segment.
    LwVertex const& from;
    base::Point2 to;

    // Bulged between distinct points; any other segment is straight.
    bool is_arc() const { return from.bulge != 0 && from.point != to; }
    // Worked out on request, as a walk that only looks at widths needs no arcs. Only for is_arc().
    CircularArc arc() const { return arc_from_bulge(from.point, to, from.bulge); }
};

// In order from the first vertex; a closed polyline ends with the segment back to its first
// vertex, so a closed one of a single vertex has one segment of no length.
template<typename Visit>
void for_each_segment(LwPolyline const& polyline, Visit&& visit)
{
    auto const& vertices = polyline.vertices;
    std::size_t const count = vertices.size();
    std::size_t const segments = count == 0 ? 0 : polyline.closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i)
        visit(PolylineSegment { vertices[i], vertices[(i + 1) % count].point });
}

}
