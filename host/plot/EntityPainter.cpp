// Each entity is resolved (layer, colour), boxed in pixels, culled or dotted, and only then drawn.
#include "host/plot/EntityPainter.h"

#include "host/db/Arc.h"
#include "host/db/ArcGeometry.h"
#include "host/db/BlockNesting.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/PolylineSegments.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"
#include "host/plot/FontFaces.h"

namespace plot {

namespace {

// One non-zero width at the vertex is enough to override the constant width: a segment from 0 to 4
// is drawn 2 wide.
double segment_width(db::LwPolyline const& polyline, db::LwVertex const& vertex)
{
    // Tapered segments are drawn at their mean width.
    if (vertex.start_width != 0 || vertex.end_width != 0)
        return (vertex.start_width + vertex.end_width) / 2;
    return polyline.constant_width;
}

// Expects the canvas's current point to be at segment.from already, and leaves it at the segment's
// end; the caller makes the first move_to.
void add_segment(Canvas& canvas, db::Affine2 const& to_pixels, db::PolylineSegment const& segment)
{
    if (!segment.is_arc()) {
        canvas.line_to(to_pixels.apply(segment.to));
        return;
    }
    db::CircularArc const arc = segment.arc();
    // A positive bulge runs counter-clockwise from the start angle to the end angle. Otherwise the
    // angles are swapped and the turn reversed, so that the arc still begins at segment.from and
    // joins the path without a stray line across it.
    if (segment.from.bulge > 0)
        canvas.arc(to_pixels, arc.centre, arc.radius, arc.start_angle, arc.end_angle, Canvas::Turn::CounterClockwise);
    else
        canvas.arc(to_pixels, arc.centre, arc.radius, arc.end_angle, arc.start_angle, Canvas::Turn::Clockwise);
}

}

EntityPainter::EntityPainter(Canvas& canvas, TextPainter& texts, PaperPens const& pens, db::Affine2 to_pixels)
    : m_canvas(canvas)
    , m_texts(texts)
    , m_pens(pens)
    , m_to_pixels(to_pixels)
    , m_picture { { 0, 0 }, { double(canvas.width()), double(canvas.height()) } }
{
}

void EntityPainter::paint_model_space(db::Database const& database)
{
    // The default Inherited stands for being outside any block: no layer to hand down, colour 7,
    // default lineweight, depth 0. The flush afterwards strokes what is still gathered, so the
    // caller needs none of its own.
    paint_block(database.model_space(), m_to_pixels, Inherited {});
    m_canvas.flush();
}

void EntityPainter::paint_block(db::BlockRecord const& block, db::Affine2 const& to_pixels, Inherited const& inherited)
{
    for (db::Entity const* entity : block.entities())
        paint_entity(*entity, to_pixels, inherited);
}

void EntityPainter::paint_entity(db::Entity const& entity, db::Affine2 const& to_pixels, Inherited const& inherited)
{
    db::LayerRecord const* layer = entity.layer();
    // Must come before the visibility test and the ByLayer lookups below, which all use the
    // replaced layer. In model space there is no inherited layer, and layer "0" stands for itself.
    if (inherited.layer && layer && layer->name() == db::layer_zero_name)
        layer = inherited.layer;
    if (!layer || !db::is_shown_or_passes_through(entity, *layer))
        return;
    // The result is never ByBlock through inheritance: each reference hands down the colour it
    // resolved for itself, starting from 7 in model space. Lineweight follows the same steps.
    int colour = entity.colour();
    if (colour == db::colour_by_layer)
        colour = layer->colour();
    else if (colour == db::colour_by_block)
        colour = inherited.colour;
    Rgb const rgb = m_pens.colour(colour);
    int lineweight = entity.lineweight();
    if (lineweight == db::lineweight_by_layer)
        lineweight = layer->lineweight();
    else if (lineweight == db::lineweight_by_block)
        lineweight = inherited.lineweight;
    Pen const pen = m_pens.pen(rgb, lineweight);

    // The extents are in the coordinates of the block that holds the entity, and to_pixels already
    // includes every reference around it. For a block reference this one test can drop its whole
    // content.
    db::Box2 const box = to_pixels.apply(m_extents.entity_extents(entity));
    if (!box.intersects(m_picture))
        return;
    // Both sides must be below a pixel; a long horizontal line has no height but is still drawn as
    // a line. A block reference this small becomes one dot in its own colour, without a look at
    // its content.
    if (box.width() < 1 && box.height() < 1) {
        // A layer that is off can get this far, because the test above also lets through entities
        // that merely pass their content on.
        if (layer->is_on())
            m_canvas.dot(rgb, box.centre());
        return;
    }

    switch (entity.type()) {
    case db::ObjectType::Line: {
        auto const& line = static_cast<db::Line const&>(entity);
        m_canvas.use_pen(pen);
        m_canvas.move_to(to_pixels.apply(line.start.xy()));
        m_canvas.line_to(to_pixels.apply(line.end.xy()));
        return;
    }
    case db::ObjectType::LwPolyline:
        paint_polyline(static_cast<db::LwPolyline const&>(entity), to_pixels, rgb, lineweight);
        return;
    case db::ObjectType::Circle: {
        auto const& circle = static_cast<db::Circle const&>(entity);
        m_canvas.use_pen(pen);
        // No move_to is needed before an arc: use_pen begins a new sub-path, so no line leads here
        // from the figure before.
        m_canvas.arc(to_pixels, circle.centre.xy(), circle.radius, 0, 2 * base::pi);
        return;
    }
    case db::ObjectType::Arc: {
        auto const& arc = static_cast<db::Arc const&>(entity);
        m_canvas.use_pen(pen);
        m_canvas.arc(to_pixels, arc.centre.xy(), arc.radius, arc.start_angle, arc.end_angle);
        return;
    }
    case db::ObjectType::Point:
        m_canvas.dot(rgb, to_pixels.apply(static_cast<db::PointEntity const&>(entity).position.xy()));
        return;
    case db::ObjectType::Text: {
        auto const& text = static_cast<db::Text const&>(entity);
        std::string_view const family = text.style ? font_family_for_style(text.style->font_file, text.style->big_font_file) : base::sans_family;
        m_texts.draw(m_canvas, to_pixels, text, family, rgb);
        return;
    }
    case db::ObjectType::BlockReference: {
        // Depth counts the references around this entity and grows by one with each entered below,
        // so this check can stop the mutual recursion of paint_block and paint_entity.
        if (!db::enters_reference_at(inherited.depth))
            return;
        auto const& reference = static_cast<db::BlockReference const&>(entity);
        // The block's own transform applies first, then the one to pixels. Layer, colour and
        // lineweight go down as resolved here, so ByBlock works through several levels of nesting.
        paint_block(reference.block(), to_pixels.after(db::block_to_parent(reference)), { layer, colour, lineweight, inherited.depth + 1 });
        return;
    }
    default:
        return;
    }
}

void EntityPainter::paint_polyline(db::LwPolyline const& polyline, db::Affine2 const& to_pixels, Rgb rgb, int lineweight)
{
    // Never empty: a polyline without vertices has no extents, so it is not painted.
    db::LwVertex const& first = polyline.vertices.front();
    double const first_width = segment_width(polyline, first);
    bool uniform = true;
    // Compares every segment's width with the first vertex's; a single different one sends the
    // polyline down the path of separate figures.
    db::for_each_segment(polyline, [&](db::PolylineSegment const& segment) { uniform = uniform && segment_width(polyline, segment.from) == first_width; });

    // Widths are in drawing units: 2 units at a mean scale of 10 ask for 20 pixels, and the pen
    // takes the wider of that and the lineweight.
    auto const pen = [&](double width) { return m_pens.pen(rgb, lineweight, width * to_pixels.mean_scale()); };
    if (uniform) {
        // One figure, so that wide corners are mitred.
        m_canvas.use_pen(pen(first_width));
        m_canvas.move_to(to_pixels.apply(first.point));
        db::for_each_segment(polyline, [&](db::PolylineSegment const& segment) { add_segment(m_canvas, to_pixels, segment); });
        // Closing joins the last corner like the others; merely returning to the first point would
        // leave two butt ends there.
        if (polyline.closed)
            m_canvas.close_figure();
        return;
    }
    // Each segment is a figure with its own move_to, since a change of pen may put it into another
    // batch, which has no current point from the segment before.
    db::for_each_segment(polyline, [&](db::PolylineSegment const& segment) {
        m_canvas.use_pen(pen(segment_width(polyline, segment.from)));
        m_canvas.move_to(to_pixels.apply(segment.from.point));
        add_segment(m_canvas, to_pixels, segment);
    });
}

}
