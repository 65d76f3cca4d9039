// Device-context state and the painting operations that do not involve text.
#include "host/win/DeviceContext.h"

#include "host/win/TextPainter.h"

#include <utility>

namespace win {

// Translates painting calls from the context's own coordinates to a shared canvas: the origin is
// added, the result is cut to m_clip, and the canvas or the text and stretch painters do the work.
// m_clip is in canvas coordinates and lies within the target's bounds, which the constructor and
// select_bitmap() both see to. The select and set methods return the previous value, so a caller
// can put it back afterwards.
DeviceContext::DeviceContext(std::shared_ptr<Canvas> target, IntPoint origin, IntRect clip, std::shared_ptr<Font const> font)
    : m_target(std::move(target))
    , m_origin(origin)
    , m_clip(clip.intersected(m_target->bounds()))
    , m_font(std::move(font))
{
}

DeviceContext DeviceContext::memory(std::shared_ptr<Font const> font)
{
    // The one-pixel canvas gives the context a valid target until a bitmap is selected; the size
    // is in range, so the value can be taken without a check.
    auto placeholder = std::make_shared<Canvas>(Canvas::create({ 1, 1 }).release_value());
    return DeviceContext(std::move(placeholder), {}, { 0, 0, 1, 1 }, std::move(font));
}

std::shared_ptr<Canvas> DeviceContext::select_bitmap(std::shared_ptr<Canvas> bitmap)
{
    // Origin and clip are reset to the whole bitmap and the old ones are not returned, so
    // selecting the previous canvas again does not bring them back. The bitmap must not be null,
    // and its bounds are read before it is moved from.
    m_origin = {};
    m_clip = bitmap->bounds();
    return std::exchange(m_target, std::move(bitmap));
}

std::shared_ptr<Font const> DeviceContext::select_font(std::shared_ptr<Font const> font) { return std::exchange(m_font, std::move(font)); }
Color DeviceContext::set_text_color(Color c) { return std::exchange(m_text_color, c); }
Color DeviceContext::set_background_color(Color c) { return std::exchange(m_background_color, c); }
BackgroundMode DeviceContext::set_background_mode(BackgroundMode m) { return std::exchange(m_background_mode, m); }
StretchMode DeviceContext::set_stretch_mode(StretchMode m) { return std::exchange(m_stretch_mode, m); }

Color DeviceContext::pixel(IntPoint p) const
{
    IntPoint const at = p + m_origin;
    // A point outside the clip reads as black even where the canvas has a pixel.
    return m_clip.contains(at) ? m_target->pixel(at.x, at.y) : Color {};
}

void DeviceContext::set_pixel(IntPoint p, Color c)
{
    IntPoint const at = p + m_origin;
    if (m_clip.contains(at))
        m_target->set_pixel(at.x, at.y, c);
}

// The move to canvas coordinates comes before the cut, because the clip is held in those.
void DeviceContext::fill_rect(IntRect r, Color c) { m_target->fill_rect(to_canvas(r).intersected(m_clip), c); }

void DeviceContext::frame_rect(IntRect r, Color c)
{
    // Right and bottom are exclusive, so the one-pixel frame lies wholly inside the rectangle.
    fill_rect({ r.left, r.top, r.right, r.top + 1 }, c);
    fill_rect({ r.left, r.bottom - 1, r.right, r.bottom }, c);
    fill_rect({ r.left, r.top, r.left + 1, r.bottom }, c);
    fill_rect({ r.right - 1, r.top, r.right, r.bottom }, c);
}

void DeviceContext::draw_edge(IntRect r, Edge edge)
{
    struct Ring {
        SystemColor top_left;
        SystemColor bottom_right;
    };
    auto draw_ring = [&](IntRect ring, Ring colors) {
        Color const light = system_color(colors.top_left);
        Color const dark = system_color(colors.bottom_right);
        // The light sides stop one pixel short, leaving the top-right and bottom-left corners to
        // the dark sides: in a ring 10 wide, light covers columns 0 to 8 of the top row.
        fill_rect({ ring.left, ring.top, ring.right - 1, ring.top + 1 }, light);
        fill_rect({ ring.left, ring.top, ring.left + 1, ring.bottom - 1 }, light);
        fill_rect({ ring.left, ring.bottom - 1, ring.right, ring.bottom }, dark);
        fill_rect({ ring.right - 1, ring.top, ring.right, ring.bottom }, dark);
    };
    Ring outer {}, inner {};
    switch (edge) {
    case Edge::Raised:
        outer = { SystemColor::ButtonLight, SystemColor::ButtonDarkShadow };
        inner = { SystemColor::ButtonHighlight, SystemColor::ButtonShadow };
        break;
    case Edge::Sunken:
        outer = { SystemColor::ButtonShadow, SystemColor::ButtonHighlight };
        inner = { SystemColor::ButtonDarkShadow, SystemColor::ButtonLight };
        break;
    case Edge::Etched:
        // The inner ring swaps the outer one's colours, which makes the line look like a groove.
        outer = { SystemColor::ButtonShadow, SystemColor::ButtonHighlight };
        inner = { SystemColor::ButtonHighlight, SystemColor::ButtonShadow };
        break;
    }
    draw_ring(r, outer);
    draw_ring(r.inflated(-1), inner);
}

void DeviceContext::draw_focus_rect(IntRect r)
{
    // The dots invert what lies under them, so a second call removes the frame again.
    auto invert = [&](int x, int y) {
        Color const c = pixel({ x, y });
        set_pixel({ x, y }, { std::uint8_t(255 - c.red), std::uint8_t(255 - c.green), std::uint8_t(255 - c.blue) });
    };
    // Each dot must be inverted just once, or it would vanish. So the vertical loop starts two
    // below the top and stops before the bottom row, and the tests skip the opposite side when it
    // is the same line.
    for (int x = r.left; x < r.right; x += 2) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top)
            invert(x, r.bottom - 1);
    }
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        invert(r.left, y);
        if (r.right - 1 > r.left)
            invert(r.right - 1, y);
    }
}

int DeviceContext::draw_text(std::string_view text, IntRect r, unsigned format)
{
    // Transparent mode passes no background colour at all. The font is dereferenced here, so the
    // context needs one before it draws text.
    TextStyle const style { *m_font, m_text_color, m_background_mode == BackgroundMode::Opaque ? std::optional(m_background_color) : std::nullopt };
    return paint_text(*m_target, m_clip, to_canvas(r), text, format, style);
}

void DeviceContext::blit(IntPoint to, IntSize size, DeviceContext const& source, IntPoint from)
{
    // Cut to the source's clip first, then shifted and cut to this one's. With a shift of 12 and a
    // clip from x = 15, source columns 0 to 20 become 12 to 32, then 15 to 32, and are read from
    // column 3.
    IntRect const from_rect = IntRect::from_size(from, size).translated(source.m_origin).intersected(source.m_clip);
    IntPoint const shift = (to + m_origin) - (from + source.m_origin);
    IntRect const to_rect = from_rect.translated(shift).intersected(m_clip);
    m_target->copy_from(*source.m_target, to_rect.translated({ -shift.x, -shift.y }), to_rect.top_left());
}

void DeviceContext::draw_bitmap(IntPoint to, Canvas const& bitmap)
{
    IntRect const target = IntRect::from_size(to + m_origin, bitmap.size()).intersected(m_clip);
    IntPoint const shift = to + m_origin;
    // Shifting the clipped target back gives the part of the bitmap that is still visible.
    m_target->copy_from(bitmap, target.translated({ -shift.x, -shift.y }), target.top_left());
}

base::ErrorOr<void> DeviceContext::stretch_dib(IntRect target, IntRect source, DibView const& dib)
{
    // The win:: prefix reaches the free function; the bare name would find this method. Only the
    // target is moved to canvas coordinates, while the source rectangle is passed on as given.
    return win::stretch_dib(*m_target, m_clip, to_canvas(target), source, dib, m_stretch_mode);
}

}
