// The colour index: named colours, hue rows at every brightness, greys, and how they print on paper.
#include "host/plot/ColorIndex.h"

#include <gtest/gtest.h>

using namespace plot;

TEST(ColorIndex, MatchesTheStandardTable)
{
    struct Entry {
        int index;
        Rgb rgb;
    };
    Entry const entries[] = {
        { 1, { 255, 0, 0 } }, { 2, { 255, 255, 0 } }, { 3, { 0, 255, 0 } }, { 4, { 0, 255, 255 } },
        { 5, { 0, 0, 255 } }, { 6, { 255, 0, 255 } }, { 7, { 255, 255, 255 } }, { 8, { 128, 128, 128 } },
        { 9, { 192, 192, 192 } }, { 10, { 255, 0, 0 } }, { 11, { 255, 127, 127 } }, { 13, { 165, 82, 82 } },
        { 19, { 38, 19, 19 } }, { 22, { 165, 41, 0 } }, { 29, { 38, 23, 19 } }, { 30, { 255, 127, 0 } },
        { 31, { 255, 191, 127 } }, { 41, { 255, 223, 127 } }, { 60, { 191, 255, 0 } }, { 150, { 0, 127, 255 } },
        { 170, { 0, 0, 255 } }, { 200, { 191, 0, 255 } }, { 240, { 255, 0, 63 } }, { 249, { 38, 19, 23 } },
        { 250, { 51, 51, 51 } }, { 252, { 105, 105, 105 } }, { 254, { 190, 190, 190 } }, { 255, { 255, 255, 255 } },
    };
    for (auto const& entry : entries)
        EXPECT_EQ(color_index_rgb(entry.index), entry.rgb) << "index " << entry.index;
}

TEST(ColorIndex, OnPaperSevenIsBlackAndLightColoursAreDarker)
{
    struct Entry {
        int index;
        Rgb rgb;
    };
    // Yellow, green, grey 8 and 9 and white have a luma of 0.89, 0.59, 0.502, 0.75 and 1; red, blue and 250 at most 0.5.
    Entry const entries[] = {
        { 7, { 0, 0, 0 } }, { 2, { 143, 143, 0 } }, { 3, { 0, 217, 0 } }, { 8, { 127, 127, 127 } }, { 9, { 127, 127, 127 } }, { 255, { 127, 127, 127 } },
        { 1, { 255, 0, 0 } }, { 5, { 0, 0, 255 } }, { 250, { 51, 51, 51 } },
    };
    for (auto const& entry : entries)
        EXPECT_EQ(paper_rgb(entry.index), entry.rgb) << "index " << entry.index;
}
