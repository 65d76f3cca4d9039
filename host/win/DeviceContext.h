// A device context: paints into a canvas through an origin and a clip, with the current text colour,
// background mode, font and stretch mode. Window contexts paint into a window's picture; memory
// contexts into the bitmap selected into them.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Canvas.h"
#include "host/win/DibBlit.h"
#include "host/win/Font.h"

#include <memory>
#include <string_view>

namespace win {

enum class BackgroundMode {
    Transparent = 1,
    Opaque = 2,
};

// Two-pixel three-dimensional borders of the classic look.
enum class Edge {
    Raised, // light outside top-left, dark shadow outside bottom-right
    Sunken, // the reverse
    Etched, // a groove: shadow outside, highlight inside
};

// Text layout flags; the values are the window system's own.
namespace text_format {
constexpr unsigned left = 0x0;
constexpr unsigned center = 0x1;
constexpr unsigned right = 0x2;
constexpr unsigned vcenter = 0x4;
constexpr unsigned bottom = 0x8;
// Wraps lines at word ends to the rectangle's width.
constexpr unsigned word_break = 0x10;
constexpr unsigned single_line = 0x20;
// Shows '&' as it is instead of underlining the character after it.
constexpr unsigned no_prefix = 0x800;
}

class DeviceContext {
public:
    // Paints into target with the context's (0, 0) at origin on the canvas, only inside clip (canvas coordinates).
    DeviceContext(std::shared_ptr<Canvas> target, IntPoint origin, IntRect clip, std::shared_ptr<Font const> font);
    // A memory context: it paints into whatever bitmap is selected; until then into a 1 x 1 placeholder.
    static DeviceContext memory(std::shared_ptr<Font const> font);

    // Selects a bitmap into a memory context and returns the one it held; the context's clip becomes the bitmap.
    std::shared_ptr<Canvas> select_bitmap(std::shared_ptr<Canvas>);
    std::shared_ptr<Canvas> const& target() const { return m_target; }
    IntSize size() const { return m_clip.size(); }

    std::shared_ptr<Font const> select_font(std::shared_ptr<Font const>);
    Font const& font() const { return *m_font; }
    Color set_text_color(Color);
    Color text_color() const { return m_text_color; }
    Color set_background_color(Color);
    BackgroundMode set_background_mode(BackgroundMode);
    StretchMode set_stretch_mode(StretchMode);
    StretchMode stretch_mode() const { return m_stretch_mode; }

    Color pixel(IntPoint) const;
    void set_pixel(IntPoint, Color);
    void fill_rect(IntRect, Color);
    // A line one pixel wide along the inside of the rectangle's edges.
    void frame_rect(IntRect, Color);
    void draw_edge(IntRect, Edge);
    // A dotted rectangle of alternating pixels, as keyboard focus is shown.
    void draw_focus_rect(IntRect);
    // Draws text in the rectangle by the text_format flags; returns the height of the text drawn.
    int draw_text(std::string_view text, IntRect, unsigned format);
    // Copies a whole bitmap with its top-left corner at to.
    void draw_bitmap(IntPoint to, Canvas const& bitmap);
    // Copies size pixels from the source context at from to to here.
    void blit(IntPoint to, IntSize size, DeviceContext const& source, IntPoint from);
    // A bitmap's source rectangle (y from its top) into target, scaled by the stretch mode.
    base::ErrorOr<void> stretch_dib(IntRect target, IntRect source, DibView const&);

private:
    IntRect to_canvas(IntRect r) const { return r.translated(m_origin); }

    std::shared_ptr<Canvas> m_target;
    IntPoint m_origin;
    IntRect m_clip;
    std::shared_ptr<Font const> m_font;
    Color m_text_color {};
    Color m_background_color { 255, 255, 255 };
    BackgroundMode m_background_mode { BackgroundMode::Opaque };
    StretchMode m_stretch_mode { StretchMode::BlackOnWhite };
};

}
