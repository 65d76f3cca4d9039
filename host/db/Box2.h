// An axis-aligned box in the drawing plane, empty until a point is added.
#pragma once

#include "host/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace db {

// Starts as an inverted infinite box, so the first point added sets both corners and emptiness
// needs no flag of its own. Points widen the box, and another box is merged through its two
// corners.
struct Box2 {
    base::Point2 min { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity() };
    base::Point2 max { -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() };

    static Box2 around(base::Point2 centre, double half_size)
    {
        return { { centre.x - half_size, centre.y - half_size }, { centre.x + half_size, centre.y + half_size } };
    }

    // A single point makes min equal max, which is not empty: the size is zero, yet the box can
    // intersect others.
    bool is_empty() const { return min.x > max.x || min.y > max.y; }
    double width() const { return is_empty() ? 0 : max.x - min.x; }
    double height() const { return is_empty() ? 0 : max.y - min.y; }
    // Needs a box that is not empty: infinity plus minus infinity is NaN.
    base::Point2 centre() const { return { (min.x + max.x) / 2, (min.y + max.y) / 2 }; }

    void add(base::Point2 point)
    {
        min = { std::min(min.x, point.x), std::min(min.y, point.y) };
        max = { std::max(max.x, point.x), std::max(max.y, point.y) };
    }
    void add(Box2 const& other)
    {
        // The infinite corners of an empty box would stretch this one without bound.
        if (other.is_empty())
            return;
        add(other.min);
        add(other.max);
    }
    bool intersects(Box2 const& other) const
    {
        // Bounds are closed, so boxes sharing just an edge or a corner intersect.
        return !is_empty() && !other.is_empty() && min.x <= other.max.x && other.min.x <= max.x
            && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool operator==(Box2 const&) const = default;
};

}
