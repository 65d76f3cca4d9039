// Where curves cross: lines, polylines (bulges as arcs), arcs and circles, bounded or extended.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/ArcGeometry.h"
#include "host/db/Entity.h"

#include <vector>

namespace db {

// One straight or circular piece of a curve in the drawing plane.
struct CurvePiece {
    bool is_arc { false };
    // A straight piece.
    base::Point2 start {};
    base::Point2 end {};
    // A circular piece (counter-clockwise; equal angles are a whole circle).
    CircularArc arc {};
};

// The pieces of a line, light-weight polyline, arc or circle; none for any other entity.
std::vector<CurvePiece> curve_pieces(Entity const& entity);

// The points where the two curves meet, in the order the first curve's pieces are walked, each
// once. An extended curve counts its straight pieces as whole lines and its arcs as whole circles.
// Curves that overlap along a stretch meet in no single point there and give none for it.
std::vector<base::Point2> curve_intersections(std::vector<CurvePiece> const& first, bool extend_first, std::vector<CurvePiece> const& second, bool extend_second);

}
