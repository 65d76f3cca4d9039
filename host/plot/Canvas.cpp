// Batching matters at a million entities: one cairo stroke per figure costs far more than its geometry.
#include "host/plot/Canvas.h"

#include <cmath>

namespace plot {

void set_matrix(cairo_t* context, db::Affine2 const& transform)
{
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, transform.xx, transform.yx, transform.xy, transform.yy, transform.x0, transform.y0);
    cairo_set_matrix(context, &matrix);
}

namespace {
// Large enough to amortise a stroke, small enough to bound the path's memory.
constexpr std::size_t max_pending_elements = 1 << 16;
}

Canvas::Canvas(cairo_t* context, int width, int height)
    : m_context(context)
    , m_width(width)
    , m_height(height)
    , m_dotted(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false)
{
    cairo_set_line_cap(m_context, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(m_context, CAIRO_LINE_JOIN_MITER);
}

void Canvas::use_pen(Pen pen)
{
    if (m_has_pen && pen == m_pen && m_pending_elements < max_pending_elements) {
        cairo_new_sub_path(m_context);
        return;
    }
    flush();
    m_pen = pen;
    m_has_pen = true;
    cairo_set_source_rgb(m_context, pen.rgb.red / 255.0, pen.rgb.green / 255.0, pen.rgb.blue / 255.0);
    cairo_set_line_width(m_context, pen.width > 0 ? pen.width : 1.0);
}

base::Point2 Canvas::snapped(base::Point2 point) const
{
    if (m_pen.width > 0)
        return point;
    return { std::floor(point.x) + 0.5, std::floor(point.y) + 0.5 };
}

void Canvas::count_element() { ++m_pending_elements; }

void Canvas::move_to(base::Point2 point)
{
    base::Point2 const p = snapped(point);
    cairo_move_to(m_context, p.x, p.y);
    count_element();
}

void Canvas::line_to(base::Point2 point)
{
    base::Point2 const p = snapped(point);
    cairo_line_to(m_context, p.x, p.y);
    count_element();
}

void Canvas::close_figure()
{
    cairo_close_path(m_context);
    count_element();
}

void Canvas::arc(db::Affine2 const& to_pixels, base::Point2 centre, double radius, double start, double end, Turn turn)
{
    // cairo refuses a singular matrix by putting the whole context into an error state.
    if (to_pixels.mean_scale() == 0)
        return;
    cairo_save(m_context);
    set_matrix(m_context, to_pixels);
    if (turn == Turn::CounterClockwise)
        cairo_arc(m_context, centre.x, centre.y, radius, start, end);
    else
        cairo_arc_negative(m_context, centre.x, centre.y, radius, start, end);
    cairo_restore(m_context);
    // An arc becomes up to four curves per quarter turn.
    m_pending_elements += 8;
}

void Canvas::dot(win::Color rgb, base::Point2 point)
{
    double const x = std::floor(point.x), y = std::floor(point.y);
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    auto const index = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    if (m_dotted[index])
        return;
    m_dotted[index] = true;
    // A one-pixel hairline across the pixel's middle covers exactly that pixel.
    use_pen({ rgb, 0 });
    cairo_move_to(m_context, x, y + 0.5);
    cairo_line_to(m_context, x + 1, y + 0.5);
    count_element();
}

void Canvas::flush()
{
    if (m_pending_elements > 0)
        cairo_stroke(m_context);
    else
        cairo_new_path(m_context);
    m_pending_elements = 0;
}

}
