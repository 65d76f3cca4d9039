// Bitmap blits land exact pixels: every depth, both row orders, padding, clipping and the stretch modes.
#include "host/win/DibBlit.h"

#include <gtest/gtest.h>

using namespace win;

namespace {

// The filler marks untouched pixels. No colour from numbered_color equals it, since a blue of 3
// comes with a red of 21.
Canvas blank(int w, int h) { return Canvas::create({ w, h }, { 1, 2, 3 }).release_value(); }

// Copies the whole bitmap unscaled, with the canvas edges as the clip. Source and target have the
// same size, so no pixels are merged.
base::ErrorOr<void> blit(Canvas& canvas, IntPoint at, DibView const& dib)
{
    // Uses rows() because the height is negative for a top-down bitmap and would give an inverted
    // rectangle.
    IntRect const whole { 0, 0, dib.width, dib.rows() };
    return stretch_dib(canvas, canvas.bounds(), whole.translated(at), whole, dib, StretchMode::ColorOnColor);
}

// A bitmap whose pixel (x, y) has palette index (x + 2y) mod palette size, so each position is recognisable.
Dib numbered(int w, int h, int bits)
{
    auto dib = Dib::create(w, h, bits).release_value();
    // The palette has 2, 16 or 256 entries, depending on the depth. Its entries are in the order
    // blue, green, red, and the red value wraps at 256.
    for (std::size_t i = 0; i < dib.palette().size(); ++i)
        dib.palette()[i] = { std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7), 0 };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib.set_index(x, y, std::uint8_t((x + 2 * y) % dib.palette().size()));
    return dib;
}

// Works out the expected colour without reading the bitmap. Color is in the order red, green,
// blue, the reverse of a palette entry: for (3, 1) with 256 entries the index is 5 and the colour
// { 35, 250, 5 }.
Color numbered_color(int x, int y, std::size_t palette_size)
{
    auto const i = std::uint8_t((x + 2 * y) % palette_size);
    return { std::uint8_t(i * 7), std::uint8_t(255 - i), i };
}

}

TEST(DibBlit, IndexedDepthsLandExactlyWithPaddingAndPalette)
{
    // Odd widths make every depth pad its rows, and the 1-bit width crosses a byte.
    for (int bits : { 1, 4, 8 }) {
        SCOPED_TRACE(bits);
        // A row of 11 pixels takes 2, 6 or 11 bytes at 1, 4 or 8 bits and is padded to 4, 8 or 12,
        // as rows end on a multiple of four bytes.
        Dib const dib = numbered(11, 3, bits);
        Canvas canvas = blank(16, 8);
        ASSERT_FALSE(blit(canvas, { 2, 1 }, dib.view()).is_error());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 11; ++x)
                ASSERT_EQ(canvas.pixel(2 + x, 1 + y), numbered_color(x, y, dib.palette().size())) << x << "," << y;
        // The bitmap covers x 2 to 12 and y 1 to 3. The neighbours on the left, right and below
        // must keep the filler, so padding is not painted as pixels.
        EXPECT_EQ(canvas.pixel(1, 1), (Color { 1, 2, 3 }));
        EXPECT_EQ(canvas.pixel(13, 1), (Color { 1, 2, 3 }));
        EXPECT_EQ(canvas.pixel(2, 4), (Color { 1, 2, 3 }));
    }
}

TEST(DibBlit, RowOrderFollowsTheSignOfTheHeight)
{
    // Two rows of 24-bit pixels, stored in memory order: first row red, second row blue.
    std::vector<std::uint8_t> const pixels { 0, 0, 255, 0, 255, 0, 0, 0 };
    // With a positive height the first row in memory is the bottom one, so the same bytes come out
    // with blue on top here and red on top in the next view.
    DibView bottom_up { 1, 2, 24, {}, pixels };
    DibView top_down { 1, -2, 24, {}, pixels };
    Canvas canvas = blank(2, 2);
    ASSERT_FALSE(blit(canvas, { 0, 0 }, bottom_up).is_error());
    ASSERT_FALSE(blit(canvas, { 1, 0 }, top_down).is_error());
    EXPECT_EQ(canvas.pixel(0, 0), (Color { 0, 0, 255 }));
    EXPECT_EQ(canvas.pixel(0, 1), (Color { 255, 0, 0 }));
    EXPECT_EQ(canvas.pixel(1, 0), (Color { 255, 0, 0 }));
    EXPECT_EQ(canvas.pixel(1, 1), (Color { 0, 0, 255 }));
}

TEST(DibBlit, ClipAndCanvasEdgesBoundThePaint)
{
    Dib const dib = numbered(4, 4, 8);
    Canvas canvas = blank(5, 5);
    // The target starts at (2, 2). The clip leaves just column 2 of it, and the canvas edge cuts
    // the rows to 2 through 4.
    ASSERT_FALSE(stretch_dib(canvas, { 0, 0, 3, 5 }, { 2, 2, 6, 6 }, { 0, 0, 4, 4 }, dib.view(), StretchMode::ColorOnColor).is_error());
    EXPECT_EQ(canvas.pixel(2, 2), numbered_color(0, 0, 256));
    EXPECT_EQ(canvas.pixel(3, 2), (Color { 1, 2, 3 }));
    // Cutting the target must not shift the source: canvas row 4 still shows source row 4 - 2 = 2.
    EXPECT_EQ(canvas.pixel(2, 4), numbered_color(0, 2, 256));
}

TEST(DibBlit, StretchModesMergeDroppedPixels)
{
    // One row of four 8-bit pixels shrunk to two: each target pixel merges a pair.
    std::vector<PaletteEntry> const palette { { 0x0F, 0x0F, 0x0F, 0 }, { 0xF0, 0xF0, 0xF0, 0 }, { 0x30, 0x30, 0x30, 0 }, { 0x10, 0x10, 0x10, 0 } };
    std::vector<std::uint8_t> const pixels { 0, 1, 2, 3 };
    DibView const dib { 4, 1, 8, palette, pixels };
    struct Case {
        StretchMode mode;
        std::uint8_t left;
        std::uint8_t right;
    };
    // The pairs are 0x0F with 0xF0 and 0x30 with 0x10. The modes keep the first, AND them (0x00,
    // 0x10), OR them (0xFF, 0x30) or average them (127 = 0x7F, 32 = 0x20). Colours are merged, not
    // palette indices: 0 AND 1 is index 0, which would give 0x0F.
    for (Case c : { Case { StretchMode::ColorOnColor, 0x0F, 0x30 }, Case { StretchMode::BlackOnWhite, 0x00, 0x10 },
             Case { StretchMode::WhiteOnBlack, 0xFF, 0x30 }, Case { StretchMode::Halftone, 0x7F, 0x20 } }) {
        SCOPED_TRACE(int(c.mode));
        Canvas canvas = blank(2, 1);
        ASSERT_FALSE(stretch_dib(canvas, canvas.bounds(), { 0, 0, 2, 1 }, { 0, 0, 4, 1 }, dib, c.mode).is_error());
        // The palette holds greys, so one channel speaks for all three.
        EXPECT_EQ(canvas.pixel(0, 0).red, c.left);
        EXPECT_EQ(canvas.pixel(1, 0).red, c.right);
    }
}

TEST(DibBlit, EnlargingRepeatsPixels)
{
    Dib const dib = numbered(2, 1, 8);
    Canvas canvas = blank(4, 2);
    ASSERT_FALSE(stretch_dib(canvas, canvas.bounds(), { 0, 0, 4, 2 }, { 0, 0, 2, 1 }, dib.view(), StretchMode::ColorOnColor).is_error());
    // Each source pixel covers a block of two by two, so x / 2 finds its column and the row is 0
    // throughout.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.pixel(x, y), numbered_color(x / 2, 0, 256));
}

TEST(DibBlit, MalformedBitmapsAreRefused)
{
    std::vector<std::uint8_t> const short_rows(7);
    std::vector<PaletteEntry> const palette(2);
    struct Case {
        DibView dib;
        char const* message;
    };
    // Three 24-bit pixels take 9 bytes, padded to 12, so two rows need 24. The other two bitmaps
    // need 4 bytes each and have 7, so it must be the depth or the missing palette that gets them
    // refused.
    for (Case const& c : { Case { { 3, 2, 24, {}, short_rows }, "needs 24 pixel bytes, has 7" },
             Case { { 1, 1, 16, palette, short_rows }, "depth 16" },
             Case { { 1, 1, 8, {}, short_rows }, "without a palette" } }) {
        Canvas canvas = blank(1, 1);
        auto result = stretch_dib(canvas, canvas.bounds(), { 0, 0, 1, 1 }, { 0, 0, 1, 1 }, c.dib, StretchMode::ColorOnColor);
        ASSERT_TRUE(result.is_error());
        EXPECT_NE(result.error().message().find(c.message), std::string::npos) << result.error().message();
    }
}

TEST(DibBlit, OneBlockPaletteBitmapOfTheShadedFacesBlitsExactly)
{
    // The layout a palette bitmap keeps in one allocation: a 40-byte header, 256 entries of blue,
    // green, red, 0, then bottom-up rows; the palette runs shadow -> face -> highlight.
    int const w = 30, h = 23, stride = DibView::stride(w, 8);
    // The stride is 30 rounded up to 32, so the block holds 40 + 1024 + 32 * 23 = 1800 bytes. The
    // header bytes stay zero, because the view below is given the dimensions directly.
    std::vector<std::uint8_t> block(40 + 256 * 4 + std::size_t(stride) * h);
    Color const shadow { 128, 128, 128 }, face { 212, 208, 200 }, highlight { 255, 255, 255 };
    auto* palette = reinterpret_cast<PaletteEntry*>(block.data() + 40);
    // Mixes in steps of 1/128 with integer division: k = 0 gives exactly a and k = 128 exactly b.
    auto blend = [](Color a, Color b, int k) {
        return PaletteEntry { std::uint8_t((a.blue * (128 - k) + b.blue * k) / 128), std::uint8_t((a.green * (128 - k) + b.green * k) / 128),
            std::uint8_t((a.red * (128 - k) + b.red * k) / 128), 0 };
    };
    for (int i = 0; i <= 128; ++i)
        palette[i] = blend(shadow, face, i);
    // Starts at entry 128 and overwrites the one the first loop wrote there. Truncation makes both
    // the same: for red, (212 * 127 + 255) / 128 is 212 again. The last step, k = 128, fills entry
    // 255.
    for (int k = 1; k <= 128; ++k)
        palette[127 + k] = blend(face, highlight, k);
    std::uint8_t* pixels = block.data() + 40 + 256 * 4;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            pixels[std::size_t(r) * stride + c] = std::uint8_t(r * 11 + c * 7);
    // The view points into the block and owns nothing, so the block must stay alive and keep its
    // size until the blit is done.
    DibView const dib { w, h, 8, { palette, 256 }, { pixels, std::size_t(stride) * h } };

    Canvas canvas = blank(w + 2, h + 2);
    ASSERT_FALSE(blit(canvas, { 1, 1 }, dib).is_error());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The height is positive, so canvas row y comes from memory row h - 1 - y. The cast
            // wraps the index as it did when the pixels were written: row 22, column 29 gives 445,
            // which becomes 189.
            PaletteEntry const e = palette[std::uint8_t((h - 1 - y) * 11 + x * 7)];
            ASSERT_EQ(canvas.pixel(1 + x, 1 + y), (Color { e.red, e.green, e.blue })) << x << "," << y;
        }
    }
    EXPECT_EQ((Color { palette[0].red, palette[0].green, palette[0].blue }), shadow);
    EXPECT_EQ((Color { palette[255].red, palette[255].green, palette[255].blue }), highlight);
    EXPECT_EQ(canvas.pixel(0, 0), (Color { 1, 2, 3 }));
}
