// The palette bitmap's block: depths and row padding, palette and pixel access, blending, copies,
// and sizes it refuses.
#include "module/ui/PaletteBitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

// Exercises a bitmap that keeps pixels and palette in a block of its own. Create fixes size and
// depth and comes first, because the pixel, palette, blend and copy calls all work on what it
// made. A refused size or an empty copy source leaves the target without a block, which IsValid
// then reports.
TEST(PaletteBitmap, DepthsRoundUpAndRowsArePaddedToFourBytes)
{
    struct Case {
        int width;
        int bitsPerPixel;
        int depth;
        int entries;
        int lineWidth;
    };
    // Rows grow to a multiple of four bytes: 33 pixels at 1 bit need 5 bytes and take 8, and 5
    // pixels at 24 bits need 15 and take 16. A requested 3 becomes depth 4, while 16 and 32 both
    // become 24, which has no palette.
    Case const cases[] = {
        { 10, 0, 1, 2, 4 },
        { 33, 1, 1, 2, 8 },
        { 9, 3, 4, 16, 8 },
        { 5, 8, 8, 256, 8 },
        { 5, 16, 24, 0, 16 },
        { 3, 32, 24, 0, 12 },
    };
    for (Case const& c : cases) {
        CPaletteBitmap bitmap;
        ASSERT_NE(bitmap.Create(c.width, 2, c.bitsPerPixel), nullptr) << c.bitsPerPixel;
        EXPECT_TRUE(bitmap.IsValid());
        EXPECT_EQ(bitmap.BitsPerPixel(), c.depth) << c.bitsPerPixel;
        EXPECT_EQ(bitmap.PaletteEntries(), c.entries) << c.bitsPerPixel;
        EXPECT_EQ(bitmap.LineWidth(), c.lineWidth) << c.bitsPerPixel;
    }
}

TEST(PaletteBitmap, PixelsAndPaletteEntriesOutsideTheBitmapAreIgnored)
{
    CPaletteBitmap bitmap;
    bitmap.Create(3, 2, 8);
    bitmap.Clear(9);
    // Column 2 is the last of width 3, so this write lands; the three after it are each one step
    // outside and must leave the 9s in place.
    bitmap.SetPixelIndex(2, 0, 200);
    bitmap.SetPixelIndex(3, 0, 201);
    bitmap.SetPixelIndex(-1, 1, 202);
    bitmap.SetPixelIndex(0, 2, 203);
    EXPECT_EQ(bitmap.GetPixelIndex(2, 0), 200);
    EXPECT_EQ(bitmap.GetPixelIndex(0, 0), 9);
    EXPECT_EQ(bitmap.GetPixelIndex(0, 1), 9);
    bitmap.SetPaletteIndex(255, 1, 2, 3);
    bitmap.SetPaletteIndex(256, 4, 5, 6);
    RGBQUAD const last = bitmap.GetPaletteEntry(255);
    EXPECT_EQ((std::array<int, 4> { last.rgbRed, last.rgbGreen, last.rgbBlue, last.rgbReserved }), (std::array<int, 4> { 1, 2, 3, 0 }));

    CPaletteBitmap direct;
    direct.Create(2, 2, 24);
    direct.SetPixelIndex(0, 0, 5);
    direct.SetPaletteIndex(0, 1, 1, 1);
    EXPECT_EQ(direct.GetPixelIndex(0, 0), 0) << "only 8-bit bitmaps take indices";
}

TEST(PaletteBitmap, BlendingMovesEveryEntryTowardsTheColourAndStopsAtAHundredPercent)
{
    CPaletteBitmap bitmap;
    bitmap.Create(1, 1, 8);
    bitmap.SetPaletteIndex(0, 100, 0, 255);
    // Ten percent per channel: red (100 * 90 + 200 * 10) / 100 = 110, green 10, blue (22950 + 550)
    // / 100 = 235.
    bitmap.BlendPalette(RGB(200, 100, 55), 10);
    RGBQUAD e = bitmap.GetPaletteEntry(0);
    EXPECT_EQ((std::array<int, 3> { e.rgbRed, e.rgbGreen, e.rgbBlue }), (std::array<int, 3> { 110, 10, 235 }));
    // 250 counts as 100, so the entries become the colour itself instead of overshooting it.
    bitmap.BlendPalette(RGB(1, 2, 3), 250);
    e = bitmap.GetPaletteEntry(0);
    EXPECT_EQ((std::array<int, 3> { e.rgbRed, e.rgbGreen, e.rgbBlue }), (std::array<int, 3> { 1, 2, 3 }));
    e = bitmap.GetPaletteEntry(1);
    EXPECT_EQ((std::array<int, 3> { e.rgbRed, e.rgbGreen, e.rgbBlue }), (std::array<int, 3> { 1, 2, 3 }));
}

TEST(PaletteBitmap, ACopyTakesSizePaletteAndPixelsAndAnEmptySourceEmptiesIt)
{
    CPaletteBitmap source;
    source.Create(4, 3, 8);
    source.Clear(1);
    source.SetPixelIndex(3, 2, 77);
    source.SetPaletteIndex(77, 10, 20, 30);
    CPaletteBitmap copy;
    // The target already holds a smaller 1-bit block, so the copy has to replace size and depth as
    // well.
    copy.Create(1, 1, 1);
    ASSERT_TRUE(copy.CopyFrom(source));
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Height(), 3);
    EXPECT_EQ(copy.GetPixelIndex(3, 2), 77);
    EXPECT_EQ(copy.GetPaletteEntry(77).rgbGreen, 20);
    source.SetPixelIndex(3, 2, 5);
    EXPECT_EQ(copy.GetPixelIndex(3, 2), 77) << "the copy owns its block";

    CPaletteBitmap empty;
    EXPECT_FALSE(copy.CopyFrom(empty));
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Width(), 0);
}

TEST(PaletteBitmap, SizesTheBlockCannotHoldLeaveItEmpty)
{
    CPaletteBitmap bitmap;
    // Starting from a valid bitmap shows that a refused Create also drops the block held before.
    bitmap.Create(2, 2, 8);
    int const huge = std::numeric_limits<int>::max();
    // Padding a row of 2147483647 bytes to a multiple of four already exceeds int, and 2^20 x 2^20
    // pixels need 2^40 bytes.
    for (auto [w, h] : { std::pair { -1, 5 }, std::pair { 5, -1 }, std::pair { huge, 2 }, std::pair { 1 << 20, 1 << 20 } }) {
        EXPECT_EQ(bitmap.Create(w, h, 8), nullptr) << w << " x " << h;
        EXPECT_FALSE(bitmap.IsValid());
        EXPECT_FALSE(bitmap.Draw(nullptr, 0, 0));
    }
}
