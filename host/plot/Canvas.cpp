// Gathering by pen matters at a million entities: neighbours usually differ in colour, and one
// cairo stroke per figure costs far more than its geometry (and an SVG element each).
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

std::uint64_t pen_key(Pen pen)
{
    // Pens whose widths round to the same quarter pixel share a batch and the first one's width.
    auto const width = static_cast<std::uint64_t>(std::llround(pen.width * 4)) & ((std::uint64_t(1) << 40) - 1);
    return (width << 24) | pen.rgb.to_pixel();
}

// Large enough to gather a whole picture's worth of small figures, small enough to bound memory.
constexpr std::size_t max_pending_steps = 1 << 20;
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
    if (m_pending_steps >= max_pending_steps)
        flush();
    if (!m_batch || m_batch->pen != pen) {
        auto [found, added] = m_batch_of_pen.try_emplace(pen_key(pen), m_batches.size());
        if (added)
            m_batches.push_back(Batch { pen, {}, {}, {} });
        m_batch = &m_batches[found->second];
    }
    m_batch->steps.push_back(Step::Begin);
    ++m_pending_steps;
}

base::Point2 Canvas::snapped(base::Point2 point) const
{
    if (m_batch->pen.width > 0)
        return point;
    // Rounding noise of a turned view must not push a point on a pixel edge into the pixel before.
    constexpr double edge_tolerance = 1e-6;
    return { std::floor(point.x + edge_tolerance) + 0.5, std::floor(point.y + edge_tolerance) + 0.5 };
}

void Canvas::add_point(Step step, base::Point2 point)
{
    m_batch->steps.push_back(step);
    m_batch->points.push_back(snapped(point));
    ++m_pending_steps;
}

void Canvas::move_to(base::Point2 point) { add_point(Step::Move, point); }
void Canvas::line_to(base::Point2 point) { add_point(Step::Line, point); }

void Canvas::close_figure()
{
    m_batch->steps.push_back(Step::Close);
    ++m_pending_steps;
}

void Canvas::arc(db::Affine2 const& to_pixels, base::Point2 centre, double radius, double start, double end, Turn turn)
{
    // cairo refuses a singular matrix by putting the whole context into an error state.
    if (to_pixels.mean_scale() == 0)
        return;
    m_batch->steps.push_back(turn == Turn::CounterClockwise ? Step::Arc : Step::ArcNegative);
    m_batch->arcs.push_back({ to_pixels, centre, radius, start, end });
    ++m_pending_steps;
}

void Canvas::dot(Rgb rgb, base::Point2 point)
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
    m_batch->steps.push_back(Step::Move);
    m_batch->points.push_back({ x, y + 0.5 });
    m_batch->steps.push_back(Step::Line);
    m_batch->points.push_back({ x + 1, y + 0.5 });
    m_pending_steps += 2;
}

void Canvas::stroke(Batch const& batch)
{
    cairo_set_source_rgb(m_context, batch.pen.rgb.red / 255.0, batch.pen.rgb.green / 255.0, batch.pen.rgb.blue / 255.0);
    cairo_set_line_width(m_context, batch.pen.width > 0 ? batch.pen.width : 1.0);
    auto point = batch.points.begin();
    auto arc = batch.arcs.begin();
    for (Step step : batch.steps) {
        switch (step) {
        case Step::Begin:
            cairo_new_sub_path(m_context);
            break;
        case Step::Move:
            cairo_move_to(m_context, point->x, point->y);
            ++point;
            break;
        case Step::Line:
            cairo_line_to(m_context, point->x, point->y);
            ++point;
            break;
        case Step::Close:
            cairo_close_path(m_context);
            break;
        case Step::Arc:
        case Step::ArcNegative:
            cairo_save(m_context);
            set_matrix(m_context, arc->to_pixels);
            if (step == Step::Arc)
                cairo_arc(m_context, arc->centre.x, arc->centre.y, arc->radius, arc->start, arc->end);
            else
                cairo_arc_negative(m_context, arc->centre.x, arc->centre.y, arc->radius, arc->start, arc->end);
            cairo_restore(m_context);
            ++arc;
            break;
        }
    }
    cairo_stroke(m_context);
}

void Canvas::flush()
{
    for (auto& batch : m_batches) {
        if (batch.steps.empty())
            continue;
        stroke(batch);
        batch.steps.clear();
        batch.points.clear();
        batch.arcs.clear();
    }
    m_pending_steps = 0;
}

}
