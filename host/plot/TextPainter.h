// Single-line texts drawn with real fonts through pango, placed as the drawing's alignment places them.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/BlockTransform.h"
#include "host/plot/CairoPtr.h"
#include "host/plot/Canvas.h"

#include <string>
#include <string_view>

namespace db {
class Text;
}

namespace plot {

class TextPainter {
public:
    // The layout is made for the canvas's context and reused for every text.
    static base::ErrorOr<TextPainter> create(cairo_t* context);

    // `to_pixels` maps the text's coordinates (its block's) to pixels. The letters' em is the
    // text height, so CJK characters stand about as high as the height. Texts under a few
    // pixels high are drawn as a bar where their letters would be, as plots show them,
    // which also keeps a million small labels fast.
    void draw(Canvas& canvas, db::Affine2 const& to_pixels, db::Text const& text, std::string_view family, Rgb rgb);

private:
    explicit TextPainter(PangoLayoutPtr layout);
    void draw_greeked(Canvas& canvas, db::Affine2 const& to_pixels, db::Text const& text, std::string_view shown, Rgb rgb, double pixel_height);
    void use_family(std::string_view family);

    PangoLayoutPtr m_layout;
    std::string m_family;
};

}
