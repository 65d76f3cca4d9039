// Circular arcs as entities and polyline bulges describe them, and the boxes around them.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Box2.h"

namespace db {

// Counter-clockwise from start to end angle (radians); the end is taken past the start by whole turns.
struct CircularArc {
    base::Point2 centre;
    double radius { 0 };
    double start_angle { 0 };
    double end_angle { 0 };
};

// The arc a polyline segment with this bulge (tangent of a quarter of the included angle,
// positive counter-clockwise) draws from `from` to `to`. A clockwise bulge gives the same arc
// from `to` back to `from`. The bulge must not be 0 and the points must differ.
CircularArc arc_from_bulge(base::Point2 from, base::Point2 to, double bulge);

// The tight box: both ends and every axis crossing the arc passes.
Box2 arc_bounds(CircularArc const& arc);

}
