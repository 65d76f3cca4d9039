// Layouts are shaped at a fixed reference size with unhinted metrics, then scaled by cairo,
// so a text's advance is the same at every zoom and matches its placement.
#include "host/plot/TextPainter.h"

#include "host/db/Text.h"
#include "host/db/TextPlacement.h"
#include "host/plot/FontFaces.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace plot {

namespace {

// Draws one text at a time, either as shaped glyphs or as a plain bar, chosen by its height in
// pixels. For glyphs, the shared pango layout yields an advance, place_text turns that into a
// start, angle, height and width factor, and a chain of cairo transforms carries the layout there.
// For bars, an estimated advance goes through the same place_text and the canvas draws a single
// line.
constexpr double reference_em_pixels = 64;
constexpr double greek_below_pixels = 3;

}

base::ErrorOr<TextPainter> TextPainter::create(cairo_t* context)
{
    PangoLayoutPtr layout { pango_cairo_create_layout(context) };
    if (!layout)
        return base::Error::from_string("cannot create a text layout for the plot");
    FontOptions options { cairo_font_options_create() };
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options.get());
    // The layout already exists when its context gets new font options, so it must be told to drop
    // what it computed with the old ones.
    pango_layout_context_changed(layout.get());
    // A line break inside the contents must not start a second line, since placement and baseline
    // assume one.
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    return TextPainter(std::move(layout));
}

TextPainter::TextPainter(PangoLayoutPtr layout)
    : m_layout(std::move(layout))
{
}

void TextPainter::use_family(std::string_view family)
{
    if (family == m_family)
        return;
    // The family is copied before use because a string view need not end in the null that pango
    // expects.
    m_family = family;
    FontDescription description { pango_font_description_new() };
    pango_font_description_set_family(description.get(), m_family.c_str());
    pango_font_description_set_absolute_size(description.get(), reference_em_pixels * PANGO_SCALE);
    pango_layout_set_font_description(m_layout.get(), description.get());
}

void TextPainter::draw(Canvas& canvas, db::Affine2 const& to_pixels, db::Text const& text, std::string_view family, Rgb rgb)
{
    if (text.contents.empty() || text.height <= 0)
        return;
    double const pixel_height = text.height * to_pixels.mean_scale();

    std::string const shown = db::displayed_text(text.contents);
    // A text 2 units high at a scale of 1.4 is 2.8 pixels high and becomes a bar; at exactly 3
    // pixels it is shaped.
    if (pixel_height < greek_below_pixels) {
        draw_greeked(canvas, to_pixels, text, shown, rgb, pixel_height);
        return;
    }

    use_family(family.empty() ? base::sans_family : family);
    pango_layout_set_text(m_layout.get(), shown.data(), static_cast<int>(shown.size()));
    PangoRectangle logical;
    pango_layout_get_extents(m_layout.get(), nullptr, &logical);
    // The advance is in ems, independent of the text's height: a logical width of 131072 pango
    // units is 128 layout pixels, or 2 ems of 64.
    double const advance = logical.width / double(PANGO_SCALE) / reference_em_pixels;
    double const baseline = pango_layout_get_baseline(m_layout.get()) / double(PANGO_SCALE);
    db::TextLine const line = db::place_text(text, advance);
    // cairo refuses a flattening matrix by putting the whole context into an error state.
    if (line.width_factor == 0 || !std::isfinite(line.width_factor * line.height))
        return;
    double const units_per_layout_pixel = line.height / reference_em_pixels;

    canvas.flush();
    cairo_t* context = canvas.context();
    cairo_save(context);
    set_matrix(context, to_pixels);
    // Each cairo call acts before the ones above it, so a layout point is shifted to the baseline,
    // flipped and scaled, slanted, rotated and then moved to the start. Changing the order would,
    // for example, slant along the page instead of along the text.
    cairo_translate(context, line.start.x, line.start.y);
    cairo_rotate(context, line.angle);
    cairo_matrix_t slant;
    // Adds y times the tangent to x, so the baseline stays put; at 45 degrees a point 10 units up
    // moves 10 to the right.
    cairo_matrix_init(&slant, 1, 0, std::tan(text.oblique_angle), 1, 0, 0);
    cairo_transform(context, &slant);
    // Layout y runs down from the top of the line; the text's y runs up from the baseline.
    cairo_scale(context, units_per_layout_pixel * line.width_factor, -units_per_layout_pixel);
    // With a baseline 50 layout pixels down, the top of the line goes to -50, which the flip turns
    // into 50 above the baseline.
    cairo_translate(context, 0, -baseline);
    cairo_set_source_rgb(context, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
    pango_cairo_show_layout(context, m_layout.get());
    cairo_restore(context);
}

void TextPainter::draw_greeked(Canvas& canvas, db::Affine2 const& to_pixels, db::Text const& text, std::string_view shown, Rgb rgb, double pixel_height)
{
    // The estimate replaces shaping, so this path leaves the pango layout and its current family
    // untouched.
    db::TextLine const line = db::place_text(text, db::estimated_advance(shown));
    base::Vector2 const along = base::Vector2 { 1, 0 }.rotated(line.angle);
    base::Vector2 const up { -along.y, along.x };
    base::Point2 const middle_start = line.start + up * (line.height / 2);
    // The bar is half the text's height: 2 pixels give a pen of 1, while anything under one pixel
    // passes a width of 0.
    canvas.use_pen({ rgb, pixel_height >= 1 ? pixel_height / 2 : 0 });
    canvas.move_to(to_pixels.apply(middle_start));
    canvas.line_to(to_pixels.apply(middle_start + along * line.length));
}

}
