// Plotted pictures: where entities land, which are left out, their colours, and the picture's size.
#include "PlotPicture.h"
#include "tests/host/db/NestedBlocks.h"

#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"
#include "host/plot/Plot.h"

#include <gtest/gtest.h>

using namespace plot;
using namespace plot::testing;

namespace {

constexpr Rgb white { 255, 255, 255 };
constexpr Rgb black { 0, 0, 0 };

// Colour defaults to ByLayer here, so a line without one shows the colour its layer resolves to.
std::unique_ptr<db::Line> line(base::Point2 start, base::Point2 end, int colour = db::colour_by_layer)
{
    auto made = std::make_unique<db::Line>(base::Point3(start), base::Point3(end));
    VERIFY(!made->set_colour(colour).is_error());
    return made;
}

// Extents (0, 0) to (100, 50). At 200 pixels wide: margin 2, height 102, 1.96 pixels a unit,
// x = 100 + (X - 50) · 1.96 and y = 51 - (Y - 25) · 1.96.
struct SmallPlan {
    Sketch sketch;

    SmallPlan()
    {
        auto& walls = sketch.layer("Walls", 7);
        // This line and the red one span the whole extents. The expected pixels in the tests below
        // rest on that, so anything shown outside (0, 0) to (100, 50) would move them all.
        sketch.add(walls, line({ 0, 0 }, { 100, 0 }));
        sketch.add(walls, line({ 25, 0 }, { 25, 50 }, 1));

        auto& hidden = sketch.layer("Hidden", 3);
        // The layer is off, but its line lies inside the extents, so a line drawn by mistake shows
        // up in the middle of the picture at row 51.
        hidden.set_on(false);
        sketch.add(hidden, line({ 0, 25 }, { 100, 25 }));
        auto& frozen = sketch.layer("Frozen", 3);
        VERIFY(!sketch.database().set_frozen(frozen, true).is_error());
        // The circle is far outside the plan. If a frozen entity counted towards the extents, the
        // picture would no longer be 102 pixels high.
        sketch.add(frozen, std::make_unique<db::Circle>(base::Point3(500, 500), 10));

        // A ByBlock arm along the block's X axis, placed turned upright and twice as long.
        auto& mark = sketch.block("Mark");
        // The line is ByBlock, so its green comes from the reference's colour 3 and not from layer
        // 0 or the black Walls layer.
        sketch.add(*sketch.database().layers().find("0"), line({ 0, 0 }, { 5, 0 }, db::colour_by_block), &mark);
        auto reference = std::make_unique<db::BlockReference>(mark, base::Point3(75, 40));
        // The arm's end (5, 0) is scaled to (10, 0), turned to (0, 10) and placed at (75, 50). It
        // just touches the top of the extents and does not widen them.
        reference->rotation = base::pi / 2;
        reference->scale = { 2, 2, 1 };
        VERIFY(!reference->set_colour(3).is_error());
        sketch.add(walls, std::move(reference));
    }
};

}

TEST(PlotPng, DrawsEntitiesWhereAndAsTheDrawingSays)
{
    SmallPlan plan;
    std::string const path = output_path("small-plan.png");
    // No window means the whole extents are shown, and no height means it follows from them: 50
    // units at 1.96 pixels plus two margins of 2 are 102.
    ASSERT_FALSE(plot_to_png(plan.sketch.database(), path, { { 200, std::nullopt }, std::nullopt }).is_error());
    Picture const picture(path);
    ASSERT_EQ(picture.width(), 200);
    ASSERT_EQ(picture.height(), 102);

    struct Probe {
        char const* what;
        int x;
        int y;
        Rgb expected;
    };
    // The arm lies in column 100 + 25 · 1.96 = 149, from row 21.6 at Y = 40 up to row 2 at Y = 50.
    // Row 3 is reached only if the scale of 2 is applied, as the unscaled arm would end near row
    // 12. Left unturned, it would run along row 21 and cross column 155.
    Probe const probes[] = {
        { "background", 10, 10, white },
        { "horizontal line, colour 7 printed black", 100, 100, black },
        { "above the horizontal line", 100, 99, white },
        { "below the horizontal line", 100, 101, white },
        { "red line of colour 1", 51, 30, { 255, 0, 0 } },
        { "line on a layer that is off", 120, 51, white },
        { "block arm turned upright, ByBlock green", 149, 10, paper_rgb(3) },
        { "block arm scaled to its far end", 149, 3, paper_rgb(3) },
        { "no arm along the unturned X axis", 155, 21, white },
    };
    for (auto const& probe : probes)
        EXPECT_EQ(picture.at(probe.x, probe.y), probe.expected) << probe.what;
}

TEST(PlotPng, BlocksNestedPastTheLimitArePaintedDownToTheLimit)
{
    auto const drawing = db::testing::nested_blocks(50000);
    std::string const path = output_path("nested-blocks.png");
    // About 3.1 pixels a unit: the line of level k lies from pixel 3.1 (k - 1) to 3.1 k.
    PlotOptions const options { { 200, 100 }, PlotWindow { { { 0, -16 }, { 64, 16 } } } };
    // Running into the nesting limit is no error: the plot succeeds and keeps what it painted down
    // to there.
    ASSERT_FALSE(plot_to_png(*drawing, path, options).is_error());
    Picture const picture(path);
    EXPECT_TRUE(picture.has_ink(40, 0, 60, picture.height())) << "levels 14 to 19";
    EXPECT_TRUE(picture.has_ink(90, 0, 97, picture.height())) << "levels 30 to 31";
    // No check looks at columns 97 to 109, so the exact level of the cut-off is not pinned down; a
    // small change of the limit can pass.
    EXPECT_FALSE(picture.has_ink(110, 0, 200, picture.height())) << "levels past the limit";
}

TEST(PlotPng, PictureTakesTheShownRegionsProportionsOrTheSizeAsked)
{
    SmallPlan plan;
    struct Case {
        char const* what;
        PlotOptions options;
        int width;
        int height;
    };
    // The margin is a hundredth of the width on each side. At 1600 pixels, 1568 remain for 100
    // units, 15.68 a unit, so 50 units and both margins take 784 + 32 = 816 rows. The square size
    // is kept although the extents are twice as wide as high. The turned view is 50 wide and 100
    // high in its own plane: 3.92 · 100 + 4 = 396.
    Case const cases[] = {
        { "default width", {}, 1600, 816 },
        { "width alone", { { 400, std::nullopt }, std::nullopt }, 400, 204 },
        { "width and height", { { 300, 300 }, std::nullopt }, 300, 300 },
        { "a view window of its own proportions", { { 200, std::nullopt }, PlotWindow { { { 0, 0 }, { 50, 50 } } } }, 200, 200 },
        { "a view turned a quarter", { { 200, std::nullopt }, PlotWindow { { { 0, -100 }, { 50, 0 } }, base::pi / 2 } }, 200, 396 },
    };
    for (auto const& c : cases) {
        // All cases write the same file, so each picture has to be read before the next plot.
        std::string const path = output_path("proportions.png");
        ASSERT_FALSE(plot_to_png(plan.sketch.database(), path, c.options).is_error()) << c.what;
        Picture const picture(path);
        EXPECT_EQ(picture.width(), c.width) << c.what;
        EXPECT_EQ(picture.height(), c.height) << c.what;
    }
}

TEST(PlotPng, ViewWindowShowsOnlyItsPart)
{
    SmallPlan plan;
    std::string const path = output_path("window.png");
    // Centred on (20, 25) at 1.96 pixels a unit: the red line at X = 25 falls on column 109,
    // the block arm at X = 75 beyond the right edge.
    PlotOptions const options { { 200, 102 }, PlotWindow { { { 0, 0 }, { 40, 50 } } } };
    // The height decides the scale, 98 / 50 = 1.96, where the width would allow 196 / 40 = 4.9.
    // The picture is therefore wider than the window and shows X from about -31 to 71.
    ASSERT_FALSE(plot_to_png(plan.sketch.database(), path, options).is_error());
    Picture const picture(path);
    EXPECT_EQ(picture.at(109, 30), (Rgb { 255, 0, 0 }));
    // Column 150 is X = 20 + 50 / 1.96 = 45.5, past the window's right edge at 40. The spare width
    // shows the drawing and is not left blank.
    EXPECT_EQ(picture.at(150, 100), black) << "the horizontal line runs on";
    // The arm would be at column 100 + 55 · 1.96 = 207, outside the 200 columns. The rows stop at
    // 99 because the horizontal line runs along row 100.
    EXPECT_FALSE(picture.has_ink(150, 0, 200, 99)) << "nothing of the block arm";
}

TEST(PlotPng, TurnedViewShowsTheDrawingTurned)
{
    SmallPlan plan;
    std::string const path = output_path("turned.png");
    // The view's X axis is the world's Y axis: world (X, Y) lies at (Y, -X) in the view's plane.
    PlotOptions const options { { 200, std::nullopt }, PlotWindow { { { 0, -100 }, { 50, 0 } }, base::pi / 2 } };
    // The window is given in the view's own plane: the plan's X from 0 to 100 becomes y' from 0
    // down to -100, and its Y becomes x' from 0 to 50.
    ASSERT_FALSE(plot_to_png(plan.sketch.database(), path, options).is_error());
    Picture const picture(path);
    // 3.92 pixels a unit, x = 100 + (x' - 25) · 3.92 and y = 198 - (y' + 50) · 3.92.
    EXPECT_EQ(picture.at(2, 200), black) << "the horizontal line stands upright at the left";
    // World (25, Y) lies at (Y, -25) in the view, so the red line follows row 198 - 25 · 3.92 =
    // 100. Turned the other way, the plan would fall outside the window.
    EXPECT_EQ(picture.at(100, 100), (Rgb { 255, 0, 0 })) << "the upright red line lies across";
    EXPECT_EQ(picture.at(100, 99), white);
}

TEST(PlotPng, WidePolylinesAreWideAndBulgesBendTheirWay)
{
    Sketch sketch;
    auto& frame = sketch.layer("Frame", 7);
    // From (0, 0) to (100, 0) counter-clockwise round the centre (50, 0): the half circle below,
    // then straight back along a width of 4 units.
    std::vector<db::LwVertex> vertices { { { 0, 0 }, 1, 0, 0 }, { { 100, 0 }, 0, 0, 0 } };
    // A bulge is the tangent of a quarter of the arc's angle, so 1 at the first vertex is tan 45°,
    // a half circle. Closing the polyline adds the straight edge from (100, 0) back to (0, 0).
    auto polyline = std::make_unique<db::LwPolyline>(std::move(vertices), true);
    // Half of the width lies on each side of the path, which is why the extents reach 2 units past
    // it.
    polyline->constant_width = 4;
    sketch.add(frame, std::move(polyline));

    std::string const path = output_path("bulge.png");
    ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 212, std::nullopt }, std::nullopt }).is_error());
    Picture const picture(path);
    // Extents (-2, -52) to (102, 2): margin 2, 2 pixels a unit, height 112, y = 56 - (Y + 25) · 2.
    ASSERT_EQ(picture.height(), 112);
    // A pixel counts as dark when its red is in the lower half of the range, so faint antialiased
    // edges do not add to the measured width.
    auto const dark_rows_in_column = [&](int x, int y0, int y1) {
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            dark += picture.at(x, y).red < 128 ? 1 : 0;
        return dark;
    };
    // Column 106 is X = 50. The edge covers Y = -2 to 2, which is rows 2 to 9, or 4 units at 2
    // pixels.
    EXPECT_EQ(dark_rows_in_column(106, 0, 20), 8) << "the straight edge, 4 units wide";
    // The arc's lowest part covers Y = -52 to -48, rows 102 to 109. A bulge bent the other way
    // would leave these rows empty.
    EXPECT_EQ(dark_rows_in_column(106, 90, 112), 8) << "the bottom of the half circle";
    // The rectangle is X = 30 to 70 and Y = -7 to -42. Its far corners are about 46.5 units from
    // the centre, just inside the inner radius of 48, so ink here would mean that the closed
    // outline was filled.
    EXPECT_FALSE(picture.has_ink(66, 20, 146, 90)) << "the inside of the half circle";
}

TEST(PlotPng, TextsLieOnTheSideTheirAlignmentSays)
{
    struct Case {
        char const* what;
        db::TextHorizontal horizontal;
        db::TextVertical vertical;
        double rotation;
        // Which sides of the alignment point the text has ink on. Two opposite sides both true
        // mean that it straddles the point.
        bool left, right, above, below;
    };
    using H = db::TextHorizontal;
    using V = db::TextVertical;
    // Left text on the baseline lies right of and above its point. Turned a quarter
    // counter-clockwise it reads upwards with the tops of its letters to the left, so it lies left
    // and above.
    Case const cases[] = {
        { "left on the baseline", H::Left, V::Baseline, 0, false, true, true, false },
        { "centre", H::Center, V::Baseline, 0, true, true, true, false },
        { "middle right", H::Right, V::Middle, 0, true, false, true, true },
        { "middle", H::Middle, V::Baseline, 0, true, true, true, true },
        { "top right", H::Right, V::Top, 0, true, false, false, true },
        { "left, turned a quarter", H::Left, V::Baseline, base::pi / 2, true, false, true, false },
    };
    for (auto const& c : cases) {
        Sketch sketch;
        auto& layer = sketch.layer("Labels", 7);
        // The frame fixes the extents at 200 × 100 wherever the text lies, so the point stays on
        // the same pixel in each case. It is well outside the 60 pixels searched around the point.
        sketch.add(layer, std::make_unique<db::LwPolyline>(
                              std::vector<db::LwVertex> { { { 0, 0 } }, { { 200, 0 } }, { { 200, 100 } }, { { 0, 100 } } }, true));
        auto text = std::make_unique<db::Text>(base::Point3(100, 50), 10, "坐标A");
        // Text that is not left on the baseline is placed by its alignment point. With both points
        // equal, the expected sides refer to the same spot in all cases.
        text->alignment_point = text->insertion;
        text->horizontal = c.horizontal;
        text->vertical = c.vertical;
        text->rotation = c.rotation;
        sketch.add(layer, std::move(text));

        std::string const path = output_path("aligned-text.png");
        ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 400, std::nullopt }, std::nullopt }).is_error());
        Picture const picture(path);
        // 1.96 pixels a unit: the point (100, 50) is pixel (200, 102), the letters about 20 pixels high.
        int const x = 200, y = 102, reach = 60, gap = 2;
        // A strip from 2 pixels before the point to 2 after it is left out, so that the edge of a
        // glyph touching the point does not count as ink on the wrong side.
        EXPECT_EQ(picture.has_ink(x - reach, y - reach, x - gap, y + reach), c.left) << c.what << ": left";
        EXPECT_EQ(picture.has_ink(x + gap + 1, y - reach, x + reach, y + reach), c.right) << c.what << ": right";
        EXPECT_EQ(picture.has_ink(x - reach, y - reach, x + reach, y - gap), c.above) << c.what << ": above";
        EXPECT_EQ(picture.has_ink(x - reach, y + gap + 1, x + reach, y + reach), c.below) << c.what << ": below";
    }
}

TEST(PlotPng, BlockContentsOnLayerZeroFollowTheReferencesLayer)
{
    Sketch sketch;
    auto& layer_zero = *sketch.database().layers().find("0");
    auto& fixed = sketch.layer("Fixed", 5);
    auto& outer_layer = sketch.layer("Red", 1);
    // The diagonal keeps the extents and the scale the same in both plots, even when the red layer
    // is off. At column 100 it is on row 51, clear of the rows tested.
    sketch.add(sketch.layer("Frame", 7), line({ 0, 0 }, { 100, 50 }));
    // Inner: a ByLayer line on layer 0 at Y = 10 and a line on its own layer at Y = 20.
    auto& inner = sketch.block("Inner");
    sketch.add(layer_zero, line({ 0, 10 }, { 40, 10 }), &inner);
    sketch.add(fixed, line({ 0, 20 }, { 40, 20 }), &inner);
    // Outer: Inner placed ByBlock on layer 0, so both its colour and layer come from outside.
    auto& outer = sketch.block("Outer");
    sketch.add(layer_zero, std::make_unique<db::BlockReference>(inner, base::Point3(0, 0)), &outer)
        .set_colour(db::colour_by_block)
        .release_value();
    // The reference has no colour of its own, so it takes red from its layer. That passes through
    // both blocks to the layer 0 line. The shift by 30 puts the lines at X = 30 to 70, around the
    // tested X = 50.
    sketch.add(outer_layer, std::make_unique<db::BlockReference>(outer, base::Point3(30, 0)));

    // 1.96 pixels a unit: Y = 10 is row 80, Y = 20 row 60, X = 50 column 100.
    std::string const path = output_path("layer-zero.png");
    ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 200, std::nullopt }, std::nullopt }).is_error());
    Picture const shown(path);
    EXPECT_EQ(shown.at(100, 80), (Rgb { 255, 0, 0 })) << "layer 0 takes the red layer of the reference";
    EXPECT_EQ(shown.at(100, 60), (Rgb { 0, 0, 255 })) << "its own layer keeps its own colour";

    // Only the outer reference's layer is turned off. The line on Fixed is reached through that
    // same reference, so skipping the whole reference would wrongly hide it.
    outer_layer.set_on(false);
    ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 200, std::nullopt }, std::nullopt }).is_error());
    Picture const hidden(path);
    EXPECT_EQ(hidden.at(100, 80), white) << "layer 0 hides with the reference's layer";
    EXPECT_EQ(hidden.at(100, 60), (Rgb { 0, 0, 255 })) << "entities on shown layers stay";
}

TEST(PlotPng, EntitiesBelowAPixelPrintAsOneDot)
{
    Sketch sketch;
    auto& layer = sketch.layer("A", 7);
    sketch.add(layer, line({ 0, 0 }, { 1000, 500 }));
    // Each circle is 0.02 pixels across, and the fifty centres span less than 0.1 pixel, so they
    // all fall within one pixel.
    for (int k = 0; k < 50; ++k)
        sketch.add(layer, std::make_unique<db::Circle>(base::Point3(250 + k * 0.01, 300), 0.05)).set_colour(1).release_value();

    std::string const path = output_path("dots.png");
    ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 204, std::nullopt }, std::nullopt }).is_error());
    Picture const picture(path);
    // 0.2 pixels a unit: (250, 300) is pixel (52, 42), the diagonal line far below it.
    EXPECT_EQ(picture.at(52, 42), (Rgb { 255, 0, 0 }));
    // Four rectangles form a ring around the dot: left and right over the full height, then above
    // and below in column 52 alone. Together they cover columns 48 to 56 and rows 38 to 46 except
    // for the pixel itself.
    EXPECT_FALSE(picture.has_ink(48, 38, 52, 47) || picture.has_ink(53, 38, 57, 47) || picture.has_ink(52, 38, 53, 42) || picture.has_ink(52, 43, 53, 47))
        << "nothing around the dot";
}

TEST(PlotPng, UnwritablePathIsAnErrorNamingIt)
{
    SmallPlan plan;
    std::string const path = output_path("no-such-folder/plan");
    // Both functions have the same signature, so one loop holds the PNG and the SVG output to the
    // same rule.
    for (auto plot_to : { &plot_to_png, &plot_to_svg }) {
        auto result = plot_to(plan.sketch.database(), path, {});
        ASSERT_TRUE(result.is_error());
        EXPECT_NE(result.error().message().find(path), std::string::npos) << result.error().message();
    }
}

TEST(PlotPng, DegenerateEntitiesDoNotSpoilThePicture)
{
    SmallPlan plan;
    auto& sketch = plan.sketch;
    auto& layer = sketch.layer("Odd", 1);
    auto flat_text = std::make_unique<db::Text>(base::Point3(50, 25), 20, "扁");
    // A factor of 0 squeezes the text to no width, which no matrix can undo. cairo answers such a
    // matrix with a lasting error on the context and ignores later drawing, so one such text could
    // cost the rest of the picture.
    flat_text->width_factor = 0;
    sketch.add(layer, std::move(flat_text));
    sketch.add(layer, std::make_unique<db::Text>(base::Point3(50, 25), 20, ""));
    // One vertex makes no segment, even in a closed polyline.
    sketch.add(layer, std::make_unique<db::LwPolyline>(std::vector<db::LwVertex> { { { 50, 25 } } }, true));
    sketch.add(layer, std::make_unique<db::Circle>(base::Point3(50, 25), 0));
    auto& ring = sketch.block("Ring");
    sketch.add(layer, std::make_unique<db::Circle>(base::Point3(0, 0), 20), &ring);
    auto flattened = std::make_unique<db::BlockReference>(ring, base::Point3(50, 25));
    // A zero scale in X flattens the ring to a vertical stroke and gives the whole block a matrix
    // without an inverse, not just one glyph.
    flattened->scale = { 0, 1, 1 };
    sketch.add(layer, std::move(flattened));

    std::string const path = output_path("degenerate.png");
    ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 200, std::nullopt }, std::nullopt }).is_error());
    Picture const picture(path);
    // The odd entities lie within the plan's extents, so the scale is unchanged and the horizontal
    // line is still on row 100.
    EXPECT_EQ(picture.at(100, 100), black) << "the rest of the drawing is still there";
}
