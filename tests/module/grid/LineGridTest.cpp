// The line grids on a drawing: rows and columns over a rectangle, and cut at a frame polyline,
// with their labels, in creation order; the framed world grid keeps to world multiples.
#include "module/grid/LineGrid.h"

#include "host/sdk/Internals.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/db/BlockRecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/grid/GridEntities.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;
using grid_test::group_members;
using Members = std::vector<std::string>;

namespace {

AcDbObjectId last_entity(db::Database& drawing)
{
    return sdk::Internals::idOf(*acdbHostApplicationServices()->workingDatabase(), drawing.model_space().all_entities().back());
}

}

TEST(LineGrid, RowsAndColumnsRunFromTheFirstGridLineToTheFarEdge)
{
    struct Case {
        char const* name;
        AcGePoint3d upperRight;
        Members members;
    };
    Case const cases[] = {
        { "one row, three columns", { 200, 100, 0 },
            { "TEXT Y50 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT X50 at 45,50 turn 0 h5 c31 X-Y", "TEXT Y100 at 100,45 turn 1.570796 h5 c31 X-Y",
                "TEXT Y150 at 150,45 turn 1.570796 h5 c31 X-Y", "LINE 50,50 to 200,50 lw25 c31 X-Y", "LINE 50,50 to 50,100 lw25 c31 X-Y",
                "LINE 100,50 to 100,100 lw25 c31 X-Y", "LINE 150,50 to 150,100 lw25 c31 X-Y" } },
        // Short of the first column: no label, but the rows are drawn back to the edge.
        { "no column", { 30, 200, 0 }, { "LINE 50,50 to 30,50 lw25 c31 X-Y", "LINE 50,100 to 30,100 lw25 c31 X-Y", "LINE 50,150 to 30,150 lw25 c31 X-Y" } },
        { "a point range", { 0, 0, 0 }, {} },
    };
    for (Case const& c : cases) {
        ModuleHost host("", DrawingBuilder {}.build());
        DrawLineGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, c.upperRight, "X-Y", 1);
        EXPECT_EQ(group_members(host.drawing(), "CoorNet"), c.members) << c.name;
        EXPECT_EQ(host.drawing().current_layer().name(), "0") << c.name;
        EXPECT_EQ(host.drawing().blocks().find("CoorNet"), nullptr) << c.name;
    }
}

TEST(LineGrid, AFramedGridRunsEachLineBetweenItsCrossingsWithTheFrame)
{
    struct Case {
        char const* name;
        std::vector<base::Point2> frame;
        bool closed;
        Members members;
    };
    Case const cases[] = {
        { "a rectangle", { { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } }, true,
            { "TEXT X50 at -5,50 turn 0 h5 c31 X-Y", "LINE 0,50 to 200,50 lw25 c31 X-Y",
                "TEXT Y50 at 50,-5 turn 1.570796 h5 c31 X-Y", "LINE 50,0 to 50,100 lw25 c31 X-Y",
                "TEXT Y100 at 100,-5 turn 1.570796 h5 c31 X-Y", "LINE 100,0 to 100,100 lw25 c31 X-Y",
                "TEXT Y150 at 150,-5 turn 1.570796 h5 c31 X-Y", "LINE 150,0 to 150,100 lw25 c31 X-Y" } },
        // A notch from x 60 to 140 down to y 40: the middle column ends at the notch.
        { "a concave frame", { { 0, 0 }, { 200, 0 }, { 200, 100 }, { 140, 100 }, { 140, 40 }, { 60, 40 }, { 60, 100 }, { 0, 100 } }, true,
            { "TEXT X50 at -5,50 turn 0 h5 c31 X-Y", "LINE 0,50 to 200,50 lw25 c31 X-Y",
                "TEXT Y50 at 50,-5 turn 1.570796 h5 c31 X-Y", "LINE 50,0 to 50,100 lw25 c31 X-Y",
                "TEXT Y100 at 100,-5 turn 1.570796 h5 c31 X-Y", "LINE 100,0 to 100,40 lw25 c31 X-Y",
                "TEXT Y150 at 150,-5 turn 1.570796 h5 c31 X-Y", "LINE 150,0 to 150,100 lw25 c31 X-Y" } },
        // An open frame that each column crosses once: they are left out, not drawn along the row.
        { "columns crossing once", { { 0, 100 }, { 0, 0 }, { 200, 0 }, { 200, 60 } }, false,
            { "TEXT X50 at -5,50 turn 0 h5 c31 X-Y", "LINE 0,50 to 200,50 lw25 c31 X-Y" } },
    };
    for (Case const& c : cases) {
        ModuleHost host("", DrawingBuilder {}.polyline(c.frame, c.closed).build());
        DrawFramedLineGrid(50, { 0, 0, 0 }, last_entity(host.drawing()), "X-Y", 1);
        EXPECT_EQ(group_members(host.drawing(), "CoorNet"), c.members) << c.name;
    }
}

TEST(LineGrid, AFramedWorldGridKeepsToWorldMultiplesInAShiftedUcs)
{
    // An unnamed UCS with its origin at world (10, 0).
    ModuleHost host("UCS\n10,0\n0\n", DrawingBuilder {}.polyline({ { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } }, true).build());
    ASSERT_TRUE(host.run()) << host.failure();
    AcDbObjectId const frame = last_entity(host.drawing());
    DrawFramedLineGrid(50, { 0, 0, 0 }, frame, "X-Y", 1);
    EXPECT_EQ(group_members(host.drawing(), "CoorNet"),
        (Members { "TEXT X50 at -5,50 turn 0 h5 c31 X-Y", "LINE 0,50 to 200,50 lw25 c31 X-Y",
            "TEXT Y50 at 50,-5 turn 1.570796 h5 c31 X-Y", "LINE 50,0 to 50,100 lw25 c31 X-Y",
            "TEXT Y100 at 100,-5 turn 1.570796 h5 c31 X-Y", "LINE 100,0 to 100,100 lw25 c31 X-Y",
            "TEXT Y150 at 150,-5 turn 1.570796 h5 c31 X-Y", "LINE 150,0 to 150,100 lw25 c31 X-Y" }));
    // A site grid and the rectangle grid count from the UCS origin instead: columns at world 10, 60, ...
    DrawFramedLineGrid(50, { 0, 0, 0 }, frame, "A1-B1", 0);
    Members const site = group_members(host.drawing(), "CoorNet_2");
    ASSERT_EQ(site.size(), 10u);
    EXPECT_EQ(site[2], "TEXT B0 at 10,-5 turn 1.570796 h5 c7 A1-B1");
    EXPECT_EQ(site[5], "LINE 60,0 to 60,100 lw25 c7 A1-B1");
    DrawLineGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 200, 100, 0 }, "X-Y", 1);
    EXPECT_EQ(group_members(host.drawing(), "CoorNet_3")[0], "TEXT Y50 at 60,45 turn 1.570796 h5 c31 X-Y");
}
