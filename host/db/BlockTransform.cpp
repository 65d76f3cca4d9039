// Extents and plots share these transforms, so a reference lands in both at the same place.
#include "host/db/BlockTransform.h"

#include "host/db/BlockRecord.h"
#include "host/db/BlockReference.h"

#include <cmath>

namespace db {

// Composes plane transforms, carries boxes through them and derives the one that places a block
// reference. block_to_parent covers a single level of nesting; deeper levels are joined with
// after, the outer transform on the left.
Affine2 Affine2::after(Affine2 const& inner) const
{
    return {
        xx * inner.xx + xy * inner.yx,
        yx * inner.xx + yy * inner.yx,
        xx * inner.xy + xy * inner.yy,
        yx * inner.xy + yy * inner.yy,
        xx * inner.x0 + xy * inner.y0 + x0,
        yx * inner.x0 + yy * inner.y0 + y0,
    };
}

double Affine2::mean_scale() const { return std::sqrt(std::fabs(xx * yy - xy * yx)); }

Box2 Affine2::apply(Box2 const& box) const
{
    Box2 result;
    // Infinite corners times a zero coefficient would give NaN.
    if (box.is_empty())
        return result;
    result.add(apply(box.min));
    result.add(apply(box.max));
    // Turned by 45 degrees, a unit square's min and max both land on x = 0; these two corners give
    // its width.
    result.add(apply(base::Point2 { box.min.x, box.max.y }));
    result.add(apply(base::Point2 { box.max.x, box.min.y }));
    return result;
}

Affine2 block_to_parent(BlockReference const& reference)
{
    double const c = std::cos(reference.rotation), s = std::sin(reference.rotation);
    double const sx = reference.scale.x, sy = reference.scale.y;
    Affine2 const turn_and_scale { c * sx, s * sx, -s * sy, c * sy, 0, 0 };
    base::Point2 const base_point = reference.block().origin().xy();
    base::Point2 const moved_base = turn_and_scale.apply(base_point);
    Affine2 placed = turn_and_scale;
    // Base point (2, 0) at scale 3 without rotation moves to (6, 0), so position (10, 0) needs x0
    // = 4.
    placed.x0 = reference.position.x - moved_base.x;
    placed.y0 = reference.position.y - moved_base.y;
    return placed;
}

}
