// The shaded faces' numbers with the noise held at 0: palette ramp, focus dots and fill styles.
#include "module/ui/ShadingPattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 16376 / 2047 - 8 = 0: no noise at granularity 8.
constexpr int kSilentNoise = 16376;

ShadingNoise silent()
{
    return [] { return kSilentNoise; };
}

CPaletteBitmap filled(int w, int h, UINT style, BYTE granularity = 8, ShadingNoise noise = silent())
{
    CPaletteBitmap bitmap;
    EXPECT_NE(bitmap.Create(w, h, 8), nullptr);
    FillShadingPattern(bitmap, style, granularity, noise);
    return bitmap;
}

// The index at column c of stored row r (0 = bottom).
int at(CPaletteBitmap const& bitmap, int c, int r)
{
    return bitmap.GetPixelIndex(c, bitmap.Height() - 1 - r);
}

// Style 7's row values for h = 23 and g = 8, without bevels.
int bevel_row_value(int r)
{
    int const y = r * 255 / 23 - 127;
    return y * y * y / 16384 * 56 * 2 / 128 + 128;
}

}

TEST(ShadingPattern, Style7BevelsOfA30By23ButtonFollowTheirParabola)
{
    auto const face = filled(30, 23, 7);
    std::vector<int> left, right;
    for (int c = 0; c < 5; ++c)
        left.push_back(at(face, c, 11));
    for (int c = 26; c < 30; ++c)
        right.push_back(at(face, c, 11));
    EXPECT_EQ(left, (std::vector<int> { 247, 222, 196, 171, 145 }));
    EXPECT_EQ(right, (std::vector<int> { 110, 84, 59, 33 }));
    // The middle row's bevels end where the plain row begins.
    EXPECT_EQ(at(face, 5, 11), bevel_row_value(11));
    EXPECT_EQ(at(face, 25, 11), bevel_row_value(11));
    for (int r : { 0, 22 }) {
        EXPECT_EQ(at(face, 0, r), 247) << "row " << r;
        for (int c = 1; c < 30; ++c)
            ASSERT_EQ(at(face, c, r), bevel_row_value(r)) << "row " << r << " column " << c;
    }
    EXPECT_EQ(bevel_row_value(0), 19);
    EXPECT_EQ(bevel_row_value(22), 211);
}

TEST(ShadingPattern, Style7BevelsAreSixteenColumnsFromAWidthOf96)
{
    struct Case {
        int width;
        int bevel;
    };
    for (Case const c : { Case { 95, 15 }, Case { 96, 16 }, Case { 200, 16 } }) {
        auto const face = filled(c.width, 23, 7);
        // In the middle row the left bevel covers exactly C columns: the last one is still light.
        EXPECT_EQ(at(face, c.bevel - 1, 11), 247 - (c.bevel - 1) * 128 / c.bevel) << c.width;
        EXPECT_EQ(at(face, c.bevel, 11), bevel_row_value(11)) << c.width;
    }
}

TEST(ShadingPattern, Style6IsLightTopLeftDarkBottomRightAndFaceInTheMiddle)
{
    auto const face = filled(75, 23, 6);
    EXPECT_EQ(at(face, 0, 22), 247);
    EXPECT_EQ(at(face, 74, 0), 8);
    EXPECT_EQ(at(face, 37, 11), 128);
}

TEST(ShadingPattern, TheOtherStylesFillAsTheirFormulas)
{
    // 40 x 20 at g = 8: the bottom-left and the top-right pixel of each style.
    struct Case {
        UINT style;
        int bottomLeft;
        int topRight;
    };
    Case const cases[] = {
        { 0, 128, 128 },
        { 9, 128, 128 },
        { 1, 127, 123 }, // r B / h + (w - c) B / w + g, B = 119
        { 2, 8, 235 },   // r 239 / h + g
        { 3, 247, 13 },  // (w - c) 239 / w + g
        { 4, 11, 214 },  // cube(Y) 120 / 128 + 128
        { 5, 248, 27 },  // cube(X) 120 / 128 + 128
    };
    for (Case const& c : cases) {
        auto const face = filled(40, 20, c.style);
        EXPECT_EQ(at(face, 0, 0), c.bottomLeft) << "style " << c.style;
        EXPECT_EQ(at(face, 39, 19), c.topRight) << "style " << c.style;
    }
}

TEST(ShadingPattern, NoiseSpansMinusToPlusGranularityAndPixelsWrapAsBytes)
{
    // The generator's ends give n = -8 and n = +8 at granularity 8.
    EXPECT_EQ(at(filled(4, 4, 0, 8, [] { return 0; }), 1, 1), 120);
    EXPECT_EQ(at(filled(4, 4, 0, 8, [] { return 32767; }), 1, 1), 136);
    // Style 3 starts at 255 - g at the left edge; with g = 0 and the noise +1 it wraps to 0.
    EXPECT_EQ(at(filled(4, 4, 3, 0, [] { return 32767; }), 0, 0), 0);
}

TEST(ShadingPattern, Style8DrawsStreaksOverADiagonalRampAndTinySizesFillSafely)
{
    int calls = 0;
    ShadingNoise counting = [&calls] { return (++calls * 7919) % 32768; };
    auto const face = filled(60, 20, 8, 8, counting);
    // 200 streaks of four draws, then one draw per pixel.
    EXPECT_EQ(calls, 200 * 4 + 60 * 20);
    for (UINT style = 0; style <= 9; ++style)
        for (auto [w, h] : { std::pair { 1, 1 }, std::pair { 5, 1 }, std::pair { 7, 1 }, std::pair { 0, 0 } })
            filled(w, h, style);
}

TEST(ShadingPattern, ThePaletteRunsFromShadowOverFaceToHighlight)
{
    CPaletteBitmap bitmap;
    bitmap.Create(2, 2, 8);
    COLORREF const shadow = RGB(128, 128, 128), face = RGB(192, 192, 192), highlight = RGB(255, 255, 255);
    SetShadingPalette(bitmap, shadow, face, highlight);
    auto const rgb = [&bitmap](int i) {
        RGBQUAD const e = bitmap.GetPaletteEntry(i);
        return RGB(e.rgbRed, e.rgbGreen, e.rgbBlue);
    };
    EXPECT_EQ(rgb(0), shadow);
    EXPECT_EQ(rgb(64), RGB(160, 160, 160));
    EXPECT_EQ(rgb(127), RGB(191, 191, 191));
    // Written twice: the second ramp's first step above the face wins.
    EXPECT_EQ(rgb(128), RGB((192 * 127 + 255) / 128, (192 * 127 + 255) / 128, (192 * 127 + 255) / 128));
    EXPECT_EQ(rgb(255), highlight);
}

TEST(ShadingPattern, FocusDotsAlternateShadowAndHighlightFromTheLeftAndFromTheBottom)
{
    CPaletteBitmap line, column;
    line.Create(5, 1, 8);
    column.Create(1, 4, 8);
    line.Clear(7);
    column.Clear(7);
    SetFocusDots(line);
    SetFocusDots(column);
    std::vector<int> across, up;
    for (int i = 0; i < 5; ++i)
        across.push_back(line.GetPixelIndex(i, 0));
    for (int i = 0; i < 4; ++i)
        up.push_back(column.GetPixelIndex(0, 3 - i));
    EXPECT_EQ(across, (std::vector<int> { 0, 255, 0, 255, 0 }));
    EXPECT_EQ(up, (std::vector<int> { 0, 255, 0, 255 }));
}
