// Drawing on a cairo surface in picture pixels, with consecutive strokes of one pen batched into one path.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/BlockTransform.h"
#include "host/plot/ColorIndex.h"

#include <cairo.h>

#include <cstddef>
#include <vector>

namespace plot {

// Makes the transform the context's user-to-pixel matrix.
void set_matrix(cairo_t* context, db::Affine2 const& transform);

// A stroke's colour and width in pixels; width 0 is a hairline, one pixel wide and kept
// on pixel centres, so that a horizontal or vertical line covers exactly one row or column.
struct Pen {
    win::Color rgb;
    double width { 0 };
    constexpr bool operator==(Pen const&) const = default;
};

// Drawing order is kept: a path is stroked whenever the pen changes or something else is drawn.
// The caller owns the cairo context and must call flush() before finishing the surface.
class Canvas {
public:
    Canvas(cairo_t* context, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* context() const { return m_context; }

    // Starts a figure drawn with the pen; the path calls below add to it.
    void use_pen(Pen pen);
    void move_to(base::Point2 point);
    void line_to(base::Point2 point);
    void close_figure();
    // An arc in the local coordinates of a transform to pixels, from start to end angle (radians)
    // counter-clockwise there or clockwise, joined to the current point by a straight line.
    // Nothing is added under a transform that flattens the plane.
    enum class Turn { CounterClockwise, Clockwise };
    void arc(db::Affine2 const& to_pixels, base::Point2 centre, double radius, double start, double end, Turn turn = Turn::CounterClockwise);

    // One pixel of the colour at the point; each pixel is marked once per plot, so a million
    // entities that fall below a pixel cost a million bit tests, not a million figures.
    void dot(win::Color rgb, base::Point2 point);

    // Strokes what is pending; call before drawing on the context directly.
    void flush();

private:
    base::Point2 snapped(base::Point2 point) const;
    void count_element();

    cairo_t* m_context;
    int m_width;
    int m_height;
    Pen m_pen {};
    bool m_has_pen { false };
    std::size_t m_pending_elements { 0 };
    std::vector<bool> m_dotted;
};

}
