// An in-memory device-independent bitmap with its palette, held as one block: header, palette
// (blue, green, red, 0 per entry) and pixel rows stored bottom-up, as the window system blits it.
#pragma once

#include "host/sdk/framework/CDC.h"

#include <cstddef>
#include <memory>

class CPaletteBitmap {
public:
    CPaletteBitmap() = default;
    CPaletteBitmap(CPaletteBitmap const&) = delete;
    CPaletteBitmap& operator=(CPaletteBitmap const&) = delete;
    CPaletteBitmap(CPaletteBitmap&&) = default;
    CPaletteBitmap& operator=(CPaletteBitmap&&) = default;

    // Frees the old block; bits per pixel round up to 1, 4, 8 or 24. The new palette and pixels
    // are zero. Returns the block, or null (and an empty bitmap) for a negative size or when the
    // block cannot be allocated.
    BYTE* Create(int width, int height, int bitsPerPixel);
    // Copies the whole bitmap to the context at x, y, palette colours, colour-on-colour stretching.
    // FALSE when the bitmap is empty or the context is missing.
    BOOL Draw(CDC* dc, int x, int y) const;
    // Ignored for an index beyond the palette.
    void SetPaletteIndex(int index, BYTE red, BYTE green, BYTE blue);
    // y counts from the top. Only 8-bit bitmaps; ignored outside the bitmap.
    void SetPixelIndex(int x, int y, BYTE index);
    // Every palette channel moves percent (at most 100) of the way towards the colour.
    void BlendPalette(COLORREF color, UINT percent);
    // Sets every pixel byte.
    void Clear(BYTE value);
    // Takes the other bitmap's size, depth, palette and pixels; FALSE (and empty) when it is empty
    // or the block cannot be allocated.
    BOOL CopyFrom(CPaletteBitmap const& other);
    BOOL IsValid() const { return m_block != nullptr; }

    int Width() const { return m_header.biWidth; }
    int Height() const { return m_header.biHeight; }
    int BitsPerPixel() const { return m_header.biBitCount; }
    int LineWidth() const { return m_lineWidth; }
    int PaletteEntries() const { return m_paletteEntries; }
    // Black for an index beyond the palette.
    RGBQUAD GetPaletteEntry(int index) const;
    // The index an 8-bit bitmap holds at x, y from the top; 0 outside the bitmap.
    BYTE GetPixelIndex(int x, int y) const;

private:
    void Free();
    RGBQUAD* Palette() const;
    BYTE* Pixels() const;
    BYTE* PixelAt(int x, int y) const;
    std::size_t BlockSize() const;

    std::unique_ptr<BYTE[]> m_block;
    BITMAPINFOHEADER m_header;
    int m_lineWidth { 0 };
    WORD m_paletteEntries { 0 };
};
