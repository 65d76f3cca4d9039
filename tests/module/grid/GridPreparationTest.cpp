// The grid's shared preparation and labels: the first column and row, the label texts with and
// without a base, the text height from the settings record, and the guards that keep a run finite.
#include "module/grid/CrossGrid.h"
#include "module/grid/GridLabels.h"
#include "module/grid/GridPreparation.h"
#include "module/grid/WorldGridBase.h"

#include "helper/ArxDistionary.h"
#include "host/db/LayerRecord.h"
#include "host/sdk/Resbuf.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/grid/GridEntities.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace module_test;
using db::testing::DrawingBuilder;

TEST(GridPreparation, TheFirstColumnIsTheMultipleThatTruncationTowardZeroGives)
{
    struct Case {
        double corner;
        double first;
    };
    // From a corner at or right of the origin the first column lies strictly right of it.
    Case const cases[] = { { 120, 150 }, { 100, 150 }, { -20, 0 }, { -50, 0 }, { -120, -50 }, { 0, 50 } };
    ModuleHost host("", DrawingBuilder {}.build());
    for (Case const& c : cases) {
        auto const grid = PrepareGrid(50, { 0, 0, 0 }, { c.corner, c.corner, 0 }, { 1000, 1000, 0 }, "X-Y", 1);
        ASSERT_TRUE(grid) << c.corner;
        EXPECT_EQ(grid->firstX, c.first) << c.corner;
        EXPECT_EQ(grid->offsetX, c.first) << c.corner;
        EXPECT_EQ(grid->firstY, c.first) << c.corner;
        EXPECT_EQ(grid->offsetY, c.first) << c.corner;
        FinishGrid(*grid);
    }
    // Counted from another origin, the offsets are the distances from it.
    auto const shifted = PrepareGrid(50, { 10, -5, 0 }, { 120, 0, 0 }, { 1000, 1000, 0 }, "A1-B1", 0);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->firstX, 160);
    EXPECT_EQ(shifted->offsetX, 150);
    EXPECT_EQ(shifted->firstY, 45);
    EXPECT_EQ(shifted->offsetY, 50);
    EXPECT_EQ(shifted->colour, 7);
    FinishGrid(*shifted);
}

TEST(GridPreparation, LabelsAddTheWorldBaseAndCutTowardZero)
{
    struct Case {
        int world;
        char const* baseX;
        char const* baseY;
        double offset;
        char const* column;
        char const* row;
    };
    Case const cases[] = {
        { 1, "0", "0", 150, "Y150", "X150" },
        { 1, "50", "0", 150, "Y200", "X150" },
        { 1, "50.7", "20", 150, "Y200", "X170" },
        { 1, "abc", "", 150, "Y150", "X150" },
        { 1, "-200", "0", 150, "Y-50", "X150" },
        { 1, "0", "0", -0.5, "Y0", "X0" },
        { 0, "50", "50", 150, "B150", "A150" },
        { 0, "0", "0", -50, "B-50", "A-50" },
        { 0, "0", "0", 200, "B200", "A200" },
        // Offsets of a spacing of 0.5: labels repeat.
        { 0, "0", "0", 0.5, "B0", "A0" },
        { 0, "0", "0", 1.0, "B1", "A1" },
        { 0, "0", "0", 1.5, "B1", "A1" },
        // Far from the origin the label still gives the coordinate.
        { 0, "0", "0", 5e9, "B5000000000", "A5000000000" },
    };
    for (Case const& c : cases) {
        GridContext grid;
        grid.isWorldSystem = c.world;
        grid.baseX = c.baseX;
        grid.baseY = c.baseY;
        EXPECT_EQ(ColumnLabelText(grid, c.offset), CString(c.column)) << c.baseX << " " << c.offset;
        EXPECT_EQ(RowLabelText(grid, c.offset), CString(c.row)) << c.baseY << " " << c.offset;
    }
}

TEST(GridPreparation, TheWorldBaseIsKeptAsTheTextsOfTheFields)
{
    ModuleHost host("", DrawingBuilder {}.build());
    CString x = "?", y = "?";
    EXPECT_EQ(ReadWorldGridBase(x, y), 0);
    EXPECT_EQ(x, CString("0"));
    EXPECT_EQ(y, CString("0"));
    WriteWorldGridBase("500", "0.000");
    EXPECT_EQ(ReadWorldGridBase(x, y), 1);
    EXPECT_EQ(x, CString("500"));
    EXPECT_EQ(y, CString("0.000"));

    ResbufChain data;
    ASSERT_TRUE(ArxDistionary::Arx_ReadNamedObjDict("坐标基数", "X_Y", data));
    ASSERT_TRUE(data && data->rbnext);
    EXPECT_EQ(data->restype, 1);
    EXPECT_EQ(data->rbnext->restype, 1);
    EXPECT_EQ(data->rbnext->rbnext, nullptr);

    // A record of one string leaves the Y text "0".
    ASSERT_TRUE(ArxDistionary::Arx_AddNamedObjDict("坐标基数", "X_Y", acutBuildList(1, "75", 0).get()));
    EXPECT_EQ(ReadWorldGridBase(x, y), 1);
    EXPECT_EQ(x, CString("75"));
    EXPECT_EQ(y, CString("0"));
}

TEST(GridPreparation, TheTextHeightIsTheSettingsRecordsSecondValue)
{
    struct Case {
        char const* name;
        std::function<ResbufChain()> record;
        int found;
        int height;
    };
    Case const cases[] = {
        { "no record", nullptr, 0, 5 },
        { "one value", [] { return acutBuildList(70, 500, 0); }, 0, 5 },
        { "two values", [] { return acutBuildList(70, 500, 70, 3, 0); }, 1, 3 },
        { "three values", [] { return acutBuildList(70, 500, 70, 8, 70, 9, 0); }, 1, 8 },
    };
    for (Case const& c : cases) {
        ModuleHost host("", DrawingBuilder {}.build());
        if (c.record) {
            ASSERT_TRUE(ArxDistionary::Arx_AddNamedObjDict("系统初始化", "比例字高", c.record().get())) << c.name;
        }
        int height = -1;
        EXPECT_EQ(ReadTextHeight(height), c.found) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

TEST(GridPreparation, ASpacingThatCannotStepDrawsNoPointButEndsTheRunNormally)
{
    double const spacings[] = { 0, -50, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e-12 };
    for (double const spacing : spacings) {
        ModuleHost host("", DrawingBuilder {}.layer("道路").build());
        db::Database& drawing = host.drawing();
        ASSERT_FALSE(drawing.set_current_layer(const_cast<db::LayerRecord&>(layer(drawing, "道路"))).is_error());
        // 1e-12 is lost when added to 1e5: the walk would never reach the far corner.
        DrawCrossGrid(spacing, { 0, 0, 0 }, { 100000, 0, 0 }, { 100200, 100, 0 }, "X-Y", 1);
        EXPECT_EQ(grid_test::group_names(drawing), std::vector<std::string> { "CoorNet" }) << spacing;
        EXPECT_TRUE(grid_test::group_members(drawing, "CoorNet").empty()) << spacing;
        EXPECT_EQ(drawing.current_layer().name(), "道路") << spacing;
        EXPECT_NE(drawing.layers().find("X-Y"), nullptr) << spacing;
    }
}

TEST(GridPreparation, AGridOfMoreThanTenMillionPointsIsRefusedBeforeAnythingIsMade)
{
    ModuleHost host("", DrawingBuilder {}.build());
    db::Database& drawing = host.drawing();
    // 7999 columns by 7999 rows: a spacing of 0.125 typed for 125.
    DrawCrossGrid(0.125, { 0, 0, 0 }, { 0, 0, 0 }, { 1000, 1000, 0 }, "X-Y", 1);
    EXPECT_NE(host.output().find("坐标网有 63984001 个网格点,超过 10000000 个:请加大网格间距或缩小绘制范围。"), std::string::npos) << host.output();
    EXPECT_TRUE(grid_test::group_names(drawing).empty());
    EXPECT_EQ(drawing.layers().find("X-Y"), nullptr);
    EXPECT_EQ(drawing.blocks().find("CoorNet"), nullptr);
    EXPECT_EQ(drawing.current_layer().name(), "0");

    // Ten million exactly is drawn as asked: the bound is not a step below it.
    auto const grid = PrepareGrid(1, { 0, 0, 0 }, { -1, -1, 0 }, { 10000, 1000, 0 }, "X-Y", 1);
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->hasGridPoints);
    FinishGrid(*grid);
}
