// The cross grid on a drawing: which crosses and labels it makes, in which order, where, in which
// colour and on which layer; and what a second grid does to the crosses of the first.
#include "module/grid/CrossGrid.h"

#include "host/db/LayerRecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/grid/GridEntities.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace module_test;
using db::testing::DrawingBuilder;
using grid_test::block_entities;
using grid_test::group_members;
using grid_test::group_names;
using Members = std::vector<std::string>;

TEST(CrossGrid, CrossesAtTheGridPointsAndLabelsBelowColumnsAndLeftOfRows)
{
    struct Case {
        char const* name;
        AcGePoint3d lowerLeft;
        AcGePoint3d upperRight;
        Members members;
    };
    Case const cases[] = {
        { "columns and a row; none on the far edges", { 0, 0, 0 }, { 200, 100, 0 },
            { "TEXT Y50 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT X50 at 45,50 turn 0 h5 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y",
                "TEXT Y100 at 100,45 turn 1.570796 h5 c31 X-Y", "INSERT CoorNet at 100,50 c31 X-Y",
                "TEXT Y150 at 150,45 turn 1.570796 h5 c31 X-Y", "INSERT CoorNet at 150,50 c31 X-Y" } },
        { "negative corners", { -120, -120, 0 }, { 0, 0, 0 },
            { "TEXT Y-50 at -50,-55 turn 1.570796 h5 c31 X-Y", "TEXT X-50 at -55,-50 turn 0 h5 c31 X-Y", "INSERT CoorNet at -50,-50 c31 X-Y" } },
        { "below the first row: column labels only", { 0, 0, 0 }, { 120, 40, 0 },
            { "TEXT Y50 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT Y100 at 100,45 turn 1.570796 h5 c31 X-Y" } },
        { "a point range", { 0, 0, 0 }, { 0, 0, 0 }, {} },
    };
    for (Case const& c : cases) {
        ModuleHost host("", DrawingBuilder {}.layer("道路").build());
        db::Database& drawing = host.drawing();
        ASSERT_FALSE(drawing.set_current_layer(const_cast<db::LayerRecord&>(layer(drawing, "道路"))).is_error());
        DrawCrossGrid(50, { 0, 0, 0 }, c.lowerLeft, c.upperRight, "X-Y", 1);
        EXPECT_EQ(group_members(drawing, "CoorNet"), c.members) << c.name;
        // The definition, the group and the layer come whether or not a cross is drawn.
        EXPECT_EQ(block_entities(drawing, "CoorNet"), (Members { "LINE -5,0 to 5,0 lw25 c31 X-Y", "LINE 0,-5 to 0,5 lw25 c31 X-Y" })) << c.name;
        EXPECT_EQ(group_names(drawing), Members { "CoorNet" }) << c.name;
        EXPECT_EQ(layer(drawing, "X-Y").colour(), 7) << c.name;
        EXPECT_EQ(drawing.current_layer().name(), "道路") << c.name;
    }
}

TEST(CrossGrid, ASiteGridStandsInItsUcsWithSiteLabelsInColourSeven)
{
    // A1-B1 turned a quarter: UCS (x, y) lies at world (1000 - y, 2000 + x).
    ModuleHost host("UCS\nR\nA1-B1\n", DrawingBuilder {}.ucs("A1-B1", { 1000, 2000 }, std::numbers::pi / 2).build());
    ASSERT_TRUE(host.run()) << host.failure();
    db::Database& drawing = host.drawing();
    DrawCrossGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 200, 100, 0 }, "A1-B1", 0);
    EXPECT_EQ(group_members(drawing, "CoorNet"),
        (Members { "TEXT B50 at 955,2050 turn 3.141593 h5 c7 A1-B1", "TEXT A50 at 950,2045 turn 1.570796 h5 c7 A1-B1", "INSERT CoorNet at 950,2050 c7 A1-B1",
            "TEXT B100 at 955,2100 turn 3.141593 h5 c7 A1-B1", "INSERT CoorNet at 950,2100 c7 A1-B1",
            "TEXT B150 at 955,2150 turn 3.141593 h5 c7 A1-B1", "INSERT CoorNet at 950,2150 c7 A1-B1" }));
    // The arms lie along the UCS axes, around the UCS origin as base point.
    EXPECT_EQ(block_entities(drawing, "CoorNet"), (Members { "LINE 1000,1995 to 1000,2005 lw25 c7 A1-B1", "LINE 1005,2000 to 995,2000 lw25 c7 A1-B1" }));
}

TEST(CrossGrid, ALaterGridNeverChangesTheCrossesOfAnEarlierOne)
{
    // The script turns the UCS when it runs, between the second and the third grid.
    ModuleHost host("UCS\nR\nA1-B1\n", DrawingBuilder {}.ucs("A1-B1", { 1000, 2000 }, std::numbers::pi / 2).build());
    db::Database& drawing = host.drawing();
    DrawCrossGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 100, 100, 0 }, "X-Y", 1);
    // The same arms, but crosses of colour 7.
    DrawCrossGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 100, 100, 0 }, "A1-B1", 0);
    ASSERT_TRUE(host.run()) << host.failure();
    // Arms along other axes; then the same grid again, which can share its definition.
    DrawCrossGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 100, 100, 0 }, "A1-B1", 0);
    DrawCrossGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 100, 100, 0 }, "A1-B1", 0);

    EXPECT_EQ(group_names(drawing), (Members { "CoorNet", "CoorNet_2", "CoorNet_3", "CoorNet_4" }));
    EXPECT_EQ(block_entities(drawing, "CoorNet"), (Members { "LINE -5,0 to 5,0 lw25 c31 X-Y", "LINE 0,-5 to 0,5 lw25 c31 X-Y" }));
    EXPECT_EQ(block_entities(drawing, "CoorNet_2"), (Members { "LINE -5,0 to 5,0 lw25 c7 A1-B1", "LINE 0,-5 to 0,5 lw25 c7 A1-B1" }));
    EXPECT_EQ(block_entities(drawing, "CoorNet_3"), (Members { "LINE 1000,1995 to 1000,2005 lw25 c7 A1-B1", "LINE 1005,2000 to 995,2000 lw25 c7 A1-B1" }));
    EXPECT_EQ(drawing.blocks().find("CoorNet_4"), nullptr);
    EXPECT_EQ(group_members(drawing, "CoorNet")[2], "INSERT CoorNet at 50,50 c31 X-Y");
    EXPECT_EQ(group_members(drawing, "CoorNet_2")[2], "INSERT CoorNet_2 at 50,50 c7 A1-B1");
    EXPECT_EQ(group_members(drawing, "CoorNet_3")[2], "INSERT CoorNet_3 at 950,2050 c7 A1-B1");
    EXPECT_EQ(group_members(drawing, "CoorNet_4")[2], "INSERT CoorNet_3 at 950,2050 c7 A1-B1");
}

TEST(CrossGrid, ABlockOfTheSameNameThatIsNoCrossIsLeftAlone)
{
    ModuleHost host("", DrawingBuilder {}.block("CoorNet").circle({ 0, 0 }, 3).end_block().build());
    db::Database& drawing = host.drawing();
    DrawCrossGrid(50, { 0, 0, 0 }, { 0, 0, 0 }, { 100, 100, 0 }, "X-Y", 1);
    EXPECT_EQ(block_entities(drawing, "CoorNet"), Members { "other" });
    EXPECT_EQ(group_members(drawing, "CoorNet")[2], "INSERT CoorNet_2 at 50,50 c31 X-Y");
}
