// Integer pixel geometry of the window system: points, sizes and rectangles whose right and bottom edges are exclusive.
#pragma once

#include <algorithm>

namespace win {

// Gives the windows and painters shared value types for pixel positions, extents and areas.
// Operations return new values and are constexpr, so nothing here holds state or needs an order of
// calls. IntRect stores edges, and from_size converts from an origin and an extent.
struct IntPoint {
    int x { 0 };
    int y { 0 };

    constexpr IntPoint operator+(IntPoint o) const { return { x + o.x, y + o.y }; }
    constexpr IntPoint operator-(IntPoint o) const { return { x - o.x, y - o.y }; }
    constexpr bool operator==(IntPoint const&) const = default;
};

struct IntSize {
    int width { 0 };
    int height { 0 };

    constexpr bool operator==(IntSize const&) const = default;
};

struct IntRect {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };

    // Origin (11, 11) with size 32 by 32 gives right and bottom 43, the first column and row
    // outside.
    static constexpr IntRect from_size(IntPoint origin, IntSize size)
    {
        return { origin.x, origin.y, origin.x + size.width, origin.y + size.height };
    }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr IntSize size() const { return { width(), height() }; }
    constexpr IntPoint top_left() const { return { left, top }; }
    // Integer division drops the half: edges 0 and 75 give 37.
    constexpr IntPoint center() const { return { (left + right) / 2, (top + bottom) / 2 }; }
    // Inverted edges count as empty too, which intersected relies on.
    constexpr bool is_empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(IntPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr IntRect translated(IntPoint d) const { return { left + d.x, top + d.y, right + d.x, bottom + d.y }; }
    // Grows by d on every side; a negative d shrinks.
    constexpr IntRect inflated(int d) const { return { left - d, top - d, right + d, bottom + d }; }
    constexpr IntRect intersected(IntRect o) const
    {
        IntRect r { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom) };
        // Disjoint areas give all zeros: spans 0 to 10 and 20 to 30 would leave left 20 and right
        // 10.
        return r.is_empty() ? IntRect {} : r;
    }
    constexpr bool operator==(IntRect const&) const = default;
};

}
