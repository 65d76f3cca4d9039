// Drawing on a cairo surface in picture pixels, with strokes gathered into one path per pen.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/BlockTransform.h"
#include "host/plot/ColorIndex.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plot {

// Makes the transform the context's user-to-pixel matrix.
void set_matrix(cairo_t* context, db::Affine2 const& transform);

// A stroke's colour and width in pixels; width 0 is a hairline, one pixel wide and kept
// on pixel centres, so that a horizontal or vertical line covers exactly one row or column.
struct Pen {
    Rgb rgb;
    double width { 0 };
    constexpr bool operator==(Pen const&) const = default;
};

// Figures are gathered per pen and stroked together when flushed, pens always in the order of
// their first use in the plot; so where figures of different pens overlap, the pen used first lies
// below, everywhere in the picture. Anything drawn on the context directly (texts) keeps its
// place in the drawing order after a flush().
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
    void dot(Rgb rgb, base::Point2 point);

    // Strokes everything gathered; call before drawing on the context directly.
    void flush();

private:
    enum class Step : std::uint8_t { Begin, Move, Line, Close, Arc, ArcNegative };
    struct ArcStep {
        db::Affine2 to_pixels;
        base::Point2 centre;
        double radius;
        double start;
        double end;
    };
    // The figures of one pen: steps in order, their points and arcs in their own arrays.
    struct Batch {
        Pen pen;
        std::vector<Step> steps;
        std::vector<base::Point2> points;
        std::vector<ArcStep> arcs;
    };

    base::Point2 snapped(base::Point2 point) const;
    void add_point(Step step, base::Point2 point);
    void stroke(Batch const& batch);

    cairo_t* m_context;
    int m_width;
    int m_height;
    std::vector<Batch> m_batches;
    std::unordered_map<std::uint64_t, std::size_t> m_batch_of_pen;
    Batch* m_batch { nullptr };
    std::size_t m_pending_steps { 0 };
    std::vector<bool> m_dotted;
};

}
