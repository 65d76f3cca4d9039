// Device-independent bitmaps: palette bitmaps of 1, 4 and 8 bits and direct-colour ones of 24 and 32 bits,
// kept apart from the 32-bit canvas and only ever blitted into it.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace win {

// A palette entry in the stored order: blue, green, red, reserved.
struct PaletteEntry {
    std::uint8_t blue { 0 };
    std::uint8_t green { 0 };
    std::uint8_t red { 0 };
    std::uint8_t reserved { 0 };
};

// Borrowed bitmap bits as a caller keeps them in memory.
struct DibView {
    int width { 0 };
    // Positive: rows stored bottom-up; negative: top-down.
    int height { 0 };
    int bits_per_pixel { 0 };
    std::span<PaletteEntry const> palette;
    std::span<std::uint8_t const> pixels;

    // Bytes per stored row, padded to 32 bits.
    static int stride(int width, int bits_per_pixel) { return ((width * bits_per_pixel + 31) / 32) * 4; }
    int rows() const { return height < 0 ? -height : height; }
    // Fails on an unsupported depth, pixel bytes shorter than the rows need, or an indexed bitmap without a palette.
    base::ErrorOr<void> validate() const;
    // The colour at x, y counted from the top; an index beyond the palette gives black. The view must be valid.
    Color pixel(int x, int y) const;
};

// An owned bitmap of the same layout.
class Dib {
public:
    // Palette and pixels start zeroed; indexed depths get the full palette of 2, 16 or 256 entries.
    static base::ErrorOr<Dib> create(int width, int height, int bits_per_pixel);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int bits_per_pixel() const { return m_bits_per_pixel; }
    std::vector<PaletteEntry>& palette() { return m_palette; }
    std::vector<PaletteEntry> const& palette() const { return m_palette; }
    // Stored bottom-up, DibView::stride bytes per row.
    std::vector<std::uint8_t>& pixels() { return m_pixels; }
    // Writes the palette index of an indexed bitmap at x, y from the top; ignored outside.
    void set_index(int x, int y, std::uint8_t index);
    DibView view() const { return { m_width, m_height, m_bits_per_pixel, m_palette, m_pixels }; }

private:
    Dib(int width, int height, int bits_per_pixel);

    int m_width;
    int m_height;
    int m_bits_per_pixel;
    std::vector<PaletteEntry> m_palette;
    std::vector<std::uint8_t> m_pixels;
};

}
