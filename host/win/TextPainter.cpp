// Text layout and painting: prefixes, alignment in the rectangle and the clipped cairo drawing.
#include "host/win/TextPainter.h"

#include "host/base/CodePage.h"
#include "host/win/DeviceContext.h"

#include <pango/pangocairo.h>

#include <memory>

namespace win {

namespace {

// Lays out text with Pango and draws it straight into a canvas's pixels through cairo. paint_text
// first resolves the ampersand marks with strip_prefixes, then builds and measures a layout,
// aligns it in the rectangle and draws what the clip leaves. The deleters release the library
// objects on every return path.
struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}

// The mark's position is a byte offset into the stripped text. "是(&Y)" becomes "是(Y)" with 4
// underlined, as 是 takes three bytes; "A&&B" becomes "A&B" with none. A lone ampersand at the end
// is kept, and only the first mark counts.
PrefixedText strip_prefixes(std::string_view text)
{
    PrefixedText result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && result.underlined == std::string::npos)
                result.underlined = result.text.size();
        }
        std::size_t const n = base::utf8_character_length(text, i);
        // Copies a whole character, so a multibyte one is never split; the loop's own increment
        // makes up the last byte.
        result.text.append(text.substr(i, n));
        i += n - 1;
    }
    return result;
}

int paint_text(Canvas& canvas, IntRect clip, IntRect rect, std::string_view text, unsigned format, TextStyle const& style)
{
    PrefixedText const shown = (format & text_format::no_prefix) ? PrefixedText { std::string(text) } : strip_prefixes(text);
    std::unique_ptr<PangoLayout, LayoutDeleter> layout(pango_layout_new(style.font.pango_context()));
    pango_layout_set_font_description(layout.get(), style.font.pango_description());
    pango_layout_set_text(layout.get(), shown.text.data(), int(shown.text.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    // An underlined font already underlines the whole text, so the mark needs no attribute of its
    // own.
    if (style.font.description().underline) {
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    } else if (shown.underlined != std::string::npos) {
        PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        underline->start_index = unsigned(shown.underlined);
        // Pango counts attribute ranges in bytes with the end exclusive, hence the length of the
        // marked character.
        underline->end_index = unsigned(shown.underlined + base::utf8_character_length(shown.text, shown.underlined));
        pango_attr_list_insert(attributes, underline);
    }
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference, so the one from creation is given up here.
    pango_attr_list_unref(attributes);
    bool const single_line = format & text_format::single_line;
    // Pango takes the width in its own units, PANGO_SCALE to the pixel. With no width set, lines
    // break only at line ends in the text.
    if (!single_line && (format & text_format::word_break))
        pango_layout_set_width(layout.get(), rect.width() * PANGO_SCALE);
    int width = 0;
    int height = 0;
    // Measured only now, because attributes and wrapping width affect the size.
    pango_layout_get_pixel_size(layout.get(), &width, &height);

    IntPoint at = rect.top_left();
    if (format & text_format::right)
        at.x = rect.right - width;
    else if (format & text_format::center)
        at.x = rect.left + (rect.width() - width) / 2;
    if (single_line && (format & text_format::vcenter))
        at.y = rect.top + (rect.height() - height) / 2;
    else if (single_line && (format & text_format::bottom))
        at.y = rect.bottom - height;

    // The text may be larger than the rectangle, so all drawing is limited to this area. The
    // height is returned even when nothing is visible.
    IntRect const painted = rect.intersected(clip).intersected(canvas.bounds());
    if (painted.is_empty())
        return height;
    // Fills only the box the text takes up, not the whole rectangle.
    if (style.background)
        canvas.fill_rect(IntRect::from_size(at, { width, height }).intersected(painted), *style.background);
    // The surface borrows the canvas's memory, so drawing needs no copy back, but the canvas must
    // outlive it.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_RGB24, canvas.width(), canvas.height(), canvas.stride_bytes()));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    cairo_rectangle(cr.get(), painted.left, painted.top, painted.width(), painted.height());
    cairo_clip(cr.get());
    cairo_set_source_rgb(cr.get(), style.color.red / 255.0, style.color.green / 255.0, style.color.blue / 255.0);
    cairo_move_to(cr.get(), at.x, at.y);
    pango_cairo_show_layout(cr.get(), layout.get());
    // Makes cairo finish pending drawing before others read the pixels directly.
    cairo_surface_flush(surface.get());
    return height;
}

}
