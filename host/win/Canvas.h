// A 32-bit raster: the surface every device context, dialog picture and plot paints into.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Color.h"
#include "host/win/Rect.h"

#include <cstdint>
#include <vector>

namespace win {

class Canvas {
public:
    // Fails for a negative size or one too large to address.
    static base::ErrorOr<Canvas> create(IntSize, Color fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    IntSize size() const { return { m_width, m_height }; }
    IntRect bounds() const { return { 0, 0, m_width, m_height }; }

    // Pixels outside the canvas read as black and ignore writes.
    Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color);
    void fill_rect(IntRect, Color);
    // Copies the source rectangle to dest; parts outside either canvas are left out.
    void copy_from(Canvas const& source, IntRect source_rect, IntPoint dest);

    // Row-major 0x00RRGGBB words, width() per row.
    std::uint32_t* data() { return m_pixels.data(); }
    std::uint32_t const* data() const { return m_pixels.data(); }
    int stride_bytes() const { return m_width * 4; }

private:
    Canvas(int width, int height, Color fill)
        : m_width(width)
        , m_height(height)
        , m_pixels(std::size_t(width) * std::size_t(height), fill.to_pixel())
    {
    }

    int m_width { 0 };
    int m_height { 0 };
    std::vector<std::uint32_t> m_pixels;
};

}
