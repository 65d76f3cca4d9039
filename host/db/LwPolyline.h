// A light-weight polyline: 2D vertices with bulges at one elevation.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

#include <vector>

namespace db {

struct LwVertex {
    base::Point2 point;
    // Tangent of a quarter of the arc's included angle to the next vertex; 0 is straight,
    // positive turns counter-clockwise.
    double bulge { 0 };
    // Widths at this vertex and at the next (DXF groups 40, 41); 0 uses the constant width.
    double start_width { 0 };
    double end_width { 0 };

    constexpr bool operator==(LwVertex const&) const = default;
};

class LwPolyline final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::LwPolyline;

    explicit LwPolyline(std::vector<LwVertex> vertices = {}, bool closed = false)
        : Entity(object_type)
        , vertices(std::move(vertices))
        , closed(closed)
    {
    }

    // Points of the polyline's own plane; for the usual extrusion (0, 0, 1) that is the world XY plane.
    std::vector<LwVertex> vertices;
    bool closed;
    // The bits of DXF group 70 besides closed (1), kept as read so that a save writes them back:
    // 128 generates the linetype pattern over the whole polyline instead of per segment.
    int other_flags { 0 };
    double constant_width { 0 };
    double elevation { 0 };
};

}
