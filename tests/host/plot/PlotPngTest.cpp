// Plotted pictures: where entities land, which are left out, their colours, and the picture's size.
#include "PlotPicture.h"

#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/plot/Plot.h"

#include <gtest/gtest.h>

using namespace plot;
using namespace plot::testing;

namespace {

constexpr win::Color white { 255, 255, 255 };
constexpr win::Color black { 0, 0, 0 };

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
        sketch.add(walls, line({ 0, 0 }, { 100, 0 }));
        sketch.add(walls, line({ 25, 0 }, { 25, 50 }, 1));

        auto& hidden = sketch.layer("Hidden", 3);
        hidden.set_on(false);
        sketch.add(hidden, line({ 0, 25 }, { 100, 25 }));
        auto& frozen = sketch.layer("Frozen", 3);
        VERIFY(!sketch.database().set_frozen(frozen, true).is_error());
        sketch.add(frozen, std::make_unique<db::Circle>(base::Point3(500, 500), 10));

        // A ByBlock arm along the block's X axis, placed turned upright and twice as long.
        auto& mark = sketch.block("Mark");
        sketch.add(*sketch.database().layers().find("0"), line({ 0, 0 }, { 5, 0 }, db::colour_by_block), &mark);
        auto reference = std::make_unique<db::BlockReference>(mark, base::Point3(75, 40));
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
    ASSERT_FALSE(plot_to_png(plan.sketch.database(), path, { { 200, std::nullopt }, std::nullopt }).is_error());
    Picture const picture(path);
    ASSERT_EQ(picture.width(), 200);
    ASSERT_EQ(picture.height(), 102);

    struct Probe {
        char const* what;
        int x;
        int y;
        win::Color expected;
    };
    Probe const probes[] = {
        { "background", 10, 10, white },
        { "horizontal line, colour 7 printed black", 100, 100, black },
        { "above the horizontal line", 100, 99, white },
        { "below the horizontal line", 100, 101, white },
        { "red line of colour 1", 51, 30, { 255, 0, 0 } },
        { "line on a layer that is off", 120, 51, white },
        { "block arm turned upright, ByBlock green", 149, 10, { 0, 255, 0 } },
        { "block arm scaled to its far end", 149, 3, { 0, 255, 0 } },
        { "no arm along the unturned X axis", 155, 21, white },
    };
    for (auto const& probe : probes)
        EXPECT_EQ(picture.at(probe.x, probe.y), probe.expected) << probe.what;
}
