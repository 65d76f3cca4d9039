// The 32-bit raster's pixel access, fills and copies, all clipped to the canvas.
#include "host/win/Canvas.h"

#include <string>

namespace win {

// Keeps pixel access inside the raster: create() bounds the size, and the other operations test or
// clip against bounds() before they compute y * width + x. The row is widened to size_t first, so
// the product is not formed in int.
base::ErrorOr<Canvas> Canvas::create(IntSize size, Color fill)
{
    // Cairo addresses rows with a 32-bit stride, so the width is bounded by that, the area by memory.
    constexpr long long max_side = 1 << 15;
    // Zero is allowed and gives a canvas without pixels. The largest row is 32768 * 4 = 131072
    // bytes.
    if (size.width < 0 || size.height < 0 || size.width > max_side || size.height > max_side)
        return base::Error::from_string("canvas size " + std::to_string(size.width) + " x " + std::to_string(size.height) + " is out of range 0 to 32768");
    return Canvas(size.width, size.height, fill);
}

Color Canvas::pixel(int x, int y) const
{
    if (!bounds().contains({ x, y }))
        return {};
    return Color::from_pixel(m_pixels[std::size_t(y) * m_width + x]);
}

void Canvas::set_pixel(int x, int y, Color color)
{
    if (bounds().contains({ x, y }))
        m_pixels[std::size_t(y) * m_width + x] = color.to_pixel();
}

void Canvas::fill_rect(IntRect rect, Color color)
{
    IntRect const area = rect.intersected(bounds());
    std::uint32_t const value = color.to_pixel();
    for (int y = area.top; y < area.bottom; ++y) {
        auto* row = m_pixels.data() + std::size_t(y) * m_width;
        std::fill(row + area.left, row + area.right, value);
    }
}

void Canvas::copy_from(Canvas const& source, IntRect source_rect, IntPoint dest)
{
    IntRect const from = source_rect.intersected(source.bounds());
    // Taken from the unclipped rectangle, so cutting the source does not move the rest. Copying
    // columns 0 to 10 to x = -3 gives a shift of -3, target columns 0 to 7, read from source
    // column 3.
    IntPoint const shift = dest - source_rect.top_left();
    IntRect const to = from.translated(shift).intersected(bounds());
    for (int y = to.top; y < to.bottom; ++y) {
        auto const* in = source.m_pixels.data() + std::size_t(y - shift.y) * source.m_width + (to.left - shift.x);
        std::copy(in, in + to.width(), m_pixels.data() + std::size_t(y) * m_width + to.left);
    }
}

}
