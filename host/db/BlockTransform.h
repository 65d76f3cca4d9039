// Plane affine transforms, and the one that places a block's entities where a reference shows them.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Box2.h"

namespace db {

class BlockReference;

// x' = xx·x + xy·y + x0, y' = yx·x + yy·y + y0 (the layout cairo's matrices use).
struct Affine2 {
    double xx { 1 };
    double yx { 0 };
    double xy { 0 };
    double yy { 1 };
    double x0 { 0 };
    double y0 { 0 };

    base::Point2 apply(base::Point2 p) const { return { xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0 }; }
    // This transform applied after `inner`.
    Affine2 after(Affine2 const& inner) const;
    // How much lengths grow, on average over directions: the root of the determinant's size.
    double mean_scale() const;
    // The box around the four transformed corners.
    Box2 apply(Box2 const& box) const;
};

// Block coordinates to the coordinates of the block the reference lies in: moved from the
// block's base point to the reference's position, scaled in x and y, then turned by its rotation.
Affine2 block_to_parent(BlockReference const& reference);

}
