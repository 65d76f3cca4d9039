// Reading pixels of device-independent bitmaps at every supported depth.
#include "host/win/Dib.h"

#include <string>

namespace win {

namespace {

// Reads and writes bitmap pixels in their stored layout, where rows are padded and may run
// bottom-up. validate checks that a borrowed view's depth, size and palette fit together, and
// pixel relies on that without checking again. Dib owns its palette and pixels, and create runs
// the same check on its view before handing it out. Coordinates count from the top throughout and
// are turned into stored rows at the last moment.
bool is_indexed(int bits) { return bits == 1 || bits == 4 || bits == 8; }

}

base::ErrorOr<void> DibView::validate() const
{
    if (!is_indexed(bits_per_pixel) && bits_per_pixel != 24 && bits_per_pixel != 32)
        return base::Error::from_string("bitmap depth " + std::to_string(bits_per_pixel) + " is not 1, 4, 8, 24 or 32 bits per pixel");
    // Must come before the size calculation, where a negative width would turn into a huge
    // unsigned number.
    if (width < 0)
        return base::Error::from_string("bitmap width " + std::to_string(width) + " is negative");
    // Ten pixels at 24 bits are 240 bits, padded to 256, so a row takes 32 bytes and four rows
    // need 128.
    std::size_t const needed = std::size_t(stride(width, bits_per_pixel)) * std::size_t(rows());
    if (pixels.size() < needed)
        return base::Error::from_string("bitmap of " + std::to_string(width) + " x " + std::to_string(rows()) + " needs " + std::to_string(needed) + " pixel bytes, has " + std::to_string(pixels.size()));
    if (is_indexed(bits_per_pixel) && palette.empty())
        return base::Error::from_string("indexed bitmap without a palette");
    return {};
}

Color DibView::pixel(int x, int y) const
{
    // In a bottom-up bitmap of 10 rows, y 0 is stored row 9, the last one in memory.
    int const stored_row = height > 0 ? height - 1 - y : y;
    auto const* row = pixels.data() + std::size_t(stored_row) * stride(width, bits_per_pixel);
    auto from_palette = [&](unsigned index) -> Color {
        if (index >= palette.size())
            return {};
        auto const& e = palette[index];
        return { e.red, e.green, e.blue };
    };
    switch (bits_per_pixel) {
    case 1:
        // The leftmost pixel sits in the highest bit: x 10 is in byte 1, shifted down by 7 - 2 =
        // 5.
        return from_palette((row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        return from_palette((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
    case 8:
        return from_palette(row[x]);
    case 24:
        // Direct colours are stored blue first, so red is read from the last of the three bytes.
        return { row[x * 3 + 2], row[x * 3 + 1], row[x * 3] };
    default:
        return { row[x * 4 + 2], row[x * 4 + 1], row[x * 4] };
    }
}

Dib::Dib(int width, int height, int bits_per_pixel)
    : m_width(width)
    , m_height(height)
    , m_bits_per_pixel(bits_per_pixel)
    , m_palette(is_indexed(bits_per_pixel) ? std::size_t(1) << bits_per_pixel : 0)
    , m_pixels(std::size_t(DibView::stride(width, bits_per_pixel)) * std::size_t(height))
{
}

base::ErrorOr<Dib> Dib::create(int width, int height, int bits_per_pixel)
{
    // The limit also keeps the stride's int arithmetic small: 32768 * 32 bits is 1,048,576.
    if (width < 0 || height < 0 || width > (1 << 15) || height > (1 << 15))
        return base::Error::from_string("bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range 0 to 32768");
    Dib dib(width, height, bits_per_pixel);
    TRY(dib.view().validate());
    return dib;
}

void Dib::set_index(int x, int y, std::uint8_t index)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || !is_indexed(m_bits_per_pixel))
        return;
    auto& byte = m_pixels[std::size_t(m_height - 1 - y) * DibView::stride(m_width, m_bits_per_pixel) + std::size_t(x) * m_bits_per_pixel / 8];
    // At 4 bits, x 2 gives 8 - 4 - 0 = 4, the high half of byte 1, and x 3 gives 0, the low half.
    // The mask then leaves the neighbouring pixels alone and drops index bits beyond the depth.
    int const shift = m_bits_per_pixel == 8 ? 0 : 8 - m_bits_per_pixel - (x * m_bits_per_pixel) % 8;
    unsigned const mask = ((1u << m_bits_per_pixel) - 1) << shift;
    byte = std::uint8_t((byte & ~mask) | ((unsigned(index) << shift) & mask));
}

}
