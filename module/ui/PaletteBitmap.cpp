// The palette bitmap's block: layout, pixel and palette access, blending and blitting.
#include "module/ui/PaletteBitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <span>

namespace {

// Rounds up to the next depth the block can hold: 5 gives 8, 16 gives 24, and zero or less gives
// 1. Anything above 24 comes down to 24.
int SupportedDepth(int bitsPerPixel)
{
    if (bitsPerPixel <= 1)
        return 1;
    if (bitsPerPixel <= 4)
        return 4;
    if (bitsPerPixel <= 8)
        return 8;
    return 24;
}

// Two to the power of the depth, so 256 entries at 8 bits; 24-bit pixels carry their own colours
// and need none.
WORD PaletteSize(int depth)
{
    return depth == 24 ? 0 : WORD(1u << depth);
}

// Weighted mean, truncated: 100 towards 200 by 25 percent is (7500 + 5000) / 100 = 125. The
// percentage must not exceed 100, or the unsigned 100 - percent wraps.
BYTE Blend(BYTE channel, BYTE towards, UINT percent)
{
    return BYTE((channel * (100 - percent) + towards * percent) / 100);
}

}

BYTE* CPaletteBitmap::Create(int width, int height, int bitsPerPixel)
{
    // Freed first, so that each failing return below leaves an empty bitmap.
    Free();
    int const depth = SupportedDepth(bitsPerPixel);
    // The row padding is computed in 64 bits so that no width overflows it.
    long long const lineWidth = ((static_cast<long long>(width) * depth + 31) / 32) * 4;
    // Rows are padded to four bytes: 10 pixels at 8 bits are 80 bits, giving 3 * 4 = 12 bytes. A
    // zero width or height passes and yields a block without pixels.
    if (width < 0 || height < 0 || lineWidth > std::numeric_limits<int>::max()
        || lineWidth * height > std::numeric_limits<DWORD>::max())
        return nullptr;

    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = WORD(depth);
    header.biSizeImage = DWORD(lineWidth * height);
    // The members must be set before the allocation, because BlockSize reads the image size and
    // the palette count from them.
    m_header = header;
    m_lineWidth = int(lineWidth);
    m_paletteEntries = PaletteSize(depth);
    try {
        // make_unique zeroes the array, which is what clears the palette and the pixels.
        m_block = std::make_unique<BYTE[]>(BlockSize());
    } catch (std::bad_alloc const&) {
        Free();
        return nullptr;
    }
    // The block needs its own header because Draw hands the block to the window system; the
    // accessors read m_header instead.
    std::memcpy(m_block.get(), &m_header, sizeof m_header);
    return m_block.get();
}

void CPaletteBitmap::Free()
{
    m_block.reset();
    m_header = BITMAPINFOHEADER {};
    m_lineWidth = 0;
    m_paletteEntries = 0;
}

std::size_t CPaletteBitmap::BlockSize() const
{
    return sizeof(BITMAPINFOHEADER) + std::size_t(m_paletteEntries) * sizeof(RGBQUAD) + m_header.biSizeImage;
}

RGBQUAD* CPaletteBitmap::Palette() const
{
    return reinterpret_cast<RGBQUAD*>(m_block.get() + sizeof(BITMAPINFOHEADER));
}

BYTE* CPaletteBitmap::Pixels() const
{
    return m_block.get() + sizeof(BITMAPINFOHEADER) + std::size_t(m_paletteEntries) * sizeof(RGBQUAD);
}

BYTE* CPaletteBitmap::PixelAt(int x, int y) const
{
    if (!m_block || m_header.biBitCount != 8 || x < 0 || y < 0 || x >= Width() || y >= Height())
        return nullptr;
    // Rows are stored bottom-up, so y = 0 is the last one: with height 10 and 12-byte rows, pixel
    // (3, 0) lies at 9 * 12 + 3 = 111.
    return Pixels() + std::size_t(Height() - 1 - y) * m_lineWidth + x;
}

BOOL CPaletteBitmap::Draw(CDC* dc, int x, int y) const
{
    if (!m_block || !dc || !dc->GetSafeHdc())
        return FALSE;
    dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchDIBits(x, y, Width(), Height(), 0, 0, Width(), Height(), Pixels(),
        reinterpret_cast<BITMAPINFO const*>(m_block.get()), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

void CPaletteBitmap::SetPaletteIndex(int index, BYTE red, BYTE green, BYTE blue)
{
    if (!m_block || index < 0 || index >= m_paletteEntries)
        return;
    Palette()[index] = RGBQUAD { blue, green, red, 0 };
}

RGBQUAD CPaletteBitmap::GetPaletteEntry(int index) const
{
    if (!m_block || index < 0 || index >= m_paletteEntries)
        return {};
    return Palette()[index];
}

void CPaletteBitmap::SetPixelIndex(int x, int y, BYTE index)
{
    if (BYTE* pixel = PixelAt(x, y))
        *pixel = index;
}

BYTE CPaletteBitmap::GetPixelIndex(int x, int y) const
{
    BYTE const* pixel = PixelAt(x, y);
    return pixel ? *pixel : 0;
}

void CPaletteBitmap::BlendPalette(COLORREF color, UINT percent)
{
    if (!m_block)
        return;
    // Keeps Blend within its range. The palette is changed in place, so repeated calls add up,
    // while the pixel indices stay as they are.
    percent = std::min(percent, 100u);
    for (RGBQUAD& entry : std::span(Palette(), m_paletteEntries)) {
        entry.rgbRed = Blend(entry.rgbRed, GetRValue(color), percent);
        entry.rgbGreen = Blend(entry.rgbGreen, GetGValue(color), percent);
        entry.rgbBlue = Blend(entry.rgbBlue, GetBValue(color), percent);
    }
}

void CPaletteBitmap::Clear(BYTE value)
{
    if (m_block)
        std::memset(Pixels(), value, m_header.biSizeImage);
}

BOOL CPaletteBitmap::CopyFrom(CPaletteBitmap const& other)
{
    // Create would free the source before it could be copied.
    if (&other == this)
        return IsValid();
    if (!other.IsValid()) {
        Free();
        return FALSE;
    }
    if (!Create(other.Width(), other.Height(), other.BitsPerPixel()))
        return FALSE;
    // The other's depth is already a supported one, so Create has produced the same layout and
    // BlockSize fits both blocks.
    std::memcpy(m_block.get(), other.m_block.get(), BlockSize());
    return TRUE;
}
