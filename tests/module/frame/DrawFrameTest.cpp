// DRAWFRAME on small drawings: the sheet edge, the inner frame within its margins and the two bars
// in both orientations, in a turned UCS, without bars, and what happens to the frame layer, the
// current layer and the view.
#include "host/db/LayerRecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/frame/FrameContent.h"
#include "tests/module/frame/FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

using Content = std::vector<std::string>;

// Runs DRAWFRAME from scripts and compares the whole model space, as text lines in stored order,
// with the expected sheet edge, inner frame and bars. These two constants hold the sheets that
// several tests share. On this lying A1 sheet the left margin is 25 and the others are 10, so the
// inner frame ends at 841 - 10 = 831 and 594 - 10 = 584. record_installation comes after the host
// and before the run, because it decides whether there are bar blocks to insert.
Content const a1_landscape {
    "LWPOLYLINE 图框 closed width 0: 0,0 841,0 841,594 0,594",
    "LWPOLYLINE 图框 closed width 1.2: 25,10 831,10 831,584 25,584",
    "INSERT 图框 标准图签.dwg at 831,10 rotation 0 scale 1",
    "INSERT 图框 会签栏.dwg at 25,584 rotation 1.5707963 scale 1",
};

// Standing, the wide margin of 25 moves to the top: 297 - 25 = 272. The other sides take 5, and
// the second bar sits unturned at the top right instead of turned by a quarter at the top left.
Content const a4_portrait {
    "LWPOLYLINE 图框 closed width 0: 0,0 210,0 210,297 0,297",
    "LWPOLYLINE 图框 closed width 1.2: 5,5 205,5 205,272 5,272",
    "INSERT 图框 标准图签.dwg at 205,5 rotation 0 scale 1",
    "INSERT 图框 会签栏.dwg at 205,272 rotation 0 scale 1",
};

// A drawing whose current layer is given, with a line on "0" and an earlier frame line on "图框".
std::unique_ptr<db::Database> drawing_with_frame_line(std::string const& current)
{
    // Each layer call sets the layer for the lines after it, so 道路 exists but holds nothing.
    auto drawing = DrawingBuilder {}.layer("0").line({ -50, -50 }, { -40, -40 }).layer("图框").line({ 0, 0 }, { 10, 10 }).layer("道路").build();
    VERIFY(!drawing->set_current_layer(*drawing->layers().find(current)).is_error());
    return drawing;
}

}

TEST(DrawFrame, DrawsTheSheetTheInnerFrameAndTheBars)
{
    struct Case {
        char const* name;
        char const* script;
        Content content;
        // Cases that say nothing about the installation get the one with bar blocks.
        Installation installation { Installation::Data };
    };
    // The length decides the narrow margin: 507 gives 5, so 507 - 5 = 502, and 508 gives 10, so
    // 508 - 10 = 498. In the turned UCS the length runs along world Y from 100 to 941 and the
    // width along negative X to -594. The second bar's own turn is 1.5707963, so its rotation
    // there is 1.570796327 + 1.5707963 = 3.141592627, slightly less than pi.
    Case const cases[] = {
        { "A1 landscape", "DRAWFRAME\n@dialog 208\n@click 1\n", a1_landscape },
        { "A4 portrait", "DRAWFRAME\n@dialog 208\n@choose 208 A4\n@click 212\n@click 1\n", a4_portrait },
        { "length 507 takes the margin 5", "DRAWFRAME\n@dialog 208\n@click 205\n@text 206 507\n@text 207 300\n@check 209 off\n@check 210 off\n@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 0,0 507,0 507,300 0,300", "LWPOLYLINE 图框 closed width 1.2: 25,5 502,5 502,295 25,295" } },
        { "length 508 takes the margin 10", "DRAWFRAME\n@dialog 208\n@click 205\n@text 206 508\n@text 207 300\n@check 209 off\n@check 210 off\n@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 0,0 508,0 508,300 0,300", "LWPOLYLINE 图框 closed width 1.2: 25,10 498,10 498,290 25,290" } },
        { "custom portrait from a picked corner", "DRAWFRAME\n@dialog 208\n@click 205\n@click 212\n@click 214\n0,0\n300,500\n@check 209 off\n@check 210 off\n@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 0,0 300,0 300,500 0,500", "LWPOLYLINE 图框 closed width 1.2: 5,5 295,5 295,475 5,475" } },
        { "a typed base point", "DRAWFRAME\n@dialog 208\n@choose 208 A4\n@text 215 100\n@text 216 -20.5\n@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 100,-20.5 397,-20.5 397,189.5 100,189.5",
                "LWPOLYLINE 图框 closed width 1.2: 125,-15.5 392,-15.5 392,184.5 125,184.5",
                "INSERT 图框 标准图签.dwg at 392,-15.5 rotation 0 scale 1",
                "INSERT 图框 会签栏.dwg at 125,184.5 rotation 1.5707963 scale 1" } },
        { "UCS turned by 90 degrees: the length along world Y", "UCS\n0,0\n90\nDRAWFRAME\n@dialog 208\n@text 215 100\n@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 0,100 0,941 -594,941 -594,100",
                "LWPOLYLINE 图框 closed width 1.2: -10,125 -10,931 -584,931 -584,125",
                "INSERT 图框 标准图签.dwg at -10,931 rotation 1.570796327 scale 1",
                "INSERT 图框 会签栏.dwg at -584,125 rotation 3.141592627 scale 1" } },
        { "both check boxes cleared", "DRAWFRAME\n@dialog 208\n@check 209 off\n@check 210 off\n@click 1\n", { a1_landscape[0], a1_landscape[1] } },
        { "the second title bar", "DRAWFRAME\n@dialog 208\n@choose 228 简易图签.dwg\n@check 210 off\n@click 1\n",
            { a1_landscape[0], a1_landscape[1], "INSERT 图框 简易图签.dwg at 831,10 rotation 0 scale 1" } },
        { "empty block folders: the lines alone", "DRAWFRAME\n@dialog 208\n@click 1\n", { a1_landscape[0], a1_landscape[1] }, Installation::EmptyFolder },
        { "no installation recorded: the lines alone", "DRAWFRAME\n@dialog 208\n@click 1\n", { a1_landscape[0], a1_landscape[1] }, Installation::None },
    };
    for (Case const& c : cases) {
        ModuleHost host(c.script, DrawingBuilder {}.build());
        record_installation(host, c.installation);
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(model_space_content(host.drawing()), c.content) << c.name;
        // The zoom to the extents is echoed as a command, and it happens with bars or without
        // them.
        EXPECT_NE(host.output().find("\n命令: ZOOM\n指定窗口的角点或 [范围(E)/窗口(W)]:E\n"), std::string::npos) << c.name << host.output();
    }
}

TEST(DrawFrame, ReplacesWhateverIsOnTheFrameLayerAndRestoresTheCurrentLayer)
{
    struct Case {
        char const* current;
        char const* script;
        Content content;
    };
    // The description of a plain line has no geometry, so the line on layer 0 that must survive
    // reads as its layer alone.
    std::string const ms_line = "entity 0";
    // The earlier line on 图框 is missing from the expected content in all three cases. The last
    // case runs the command twice and must end with the A4 frame alone, the A1 frame of the first
    // run having been cleared.
    Case const cases[] = {
        { "道路", "DRAWFRAME\n@dialog 208\n@click 1\n", { ms_line, a1_landscape[0], a1_landscape[1], a1_landscape[2], a1_landscape[3] } },
        { "图框", "DRAWFRAME\n@dialog 208\n@click 1\n", { ms_line, a1_landscape[0], a1_landscape[1], a1_landscape[2], a1_landscape[3] } },
        { "0", "DRAWFRAME\n@dialog 208\n@click 1\nDRAWFRAME\n@dialog 208\n@choose 208 A4\n@click 212\n@click 1\n",
            { ms_line, a4_portrait[0], a4_portrait[1], a4_portrait[2], a4_portrait[3] } },
    };
    for (Case const& c : cases) {
        ModuleHost host(c.script, drawing_with_frame_line(c.current));
        record_installation(host, Installation::Data);
        ASSERT_TRUE(host.run()) << c.current << ": " << host.failure();
        EXPECT_EQ(model_space_content(host.drawing()), c.content) << c.current;
        EXPECT_EQ(host.drawing().current_layer().name(), c.current);
    }
}

TEST(DrawFrame, AFrozenFrameLayerStillTakesTheBarsSoThatTheNextRunReplacesThem)
{
    // A frozen layer cannot be made current, so the bars must not follow the current layer.
    auto drawing = drawing_with_frame_line("道路");
    VERIFY(!drawing->set_frozen(*drawing->layers().find("图框"), true).is_error());
    ModuleHost host("DRAWFRAME\n@dialog 208\n@click 1\nDRAWFRAME\n@dialog 208\n@click 1\n", std::move(drawing));
    record_installation(host, Installation::Data);
    ASSERT_TRUE(host.run()) << host.failure();
    // Bars of the first run that had landed on 道路 would survive the second and show up here as
    // extra INSERT lines.
    EXPECT_EQ(model_space_content(host.drawing()), (Content { "entity 0", a1_landscape[0], a1_landscape[1], a1_landscape[2], a1_landscape[3] }));
    EXPECT_EQ(host.drawing().current_layer().name(), "道路");
}

TEST(DrawFrame, CancelLeavesTheDrawingTheLayerAndTheView)
{
    for (char const* cancel : { "@click 2\n", "@esc\n" }) {
        ModuleHost host(std::string("DRAWFRAME\n@dialog 208\n") + cancel, drawing_with_frame_line("道路"));
        record_installation(host, Installation::Data);
        auto const before = model_space_content(host.drawing());
        // A copy, taken before the run, so that it cannot follow a change of the view.
        auto const view = host.drawing_state().view();
        ASSERT_TRUE(host.run()) << host.failure();
        EXPECT_EQ(model_space_content(host.drawing()), before) << cancel;
        EXPECT_EQ(host.drawing().current_layer().name(), "道路");
        EXPECT_EQ(host.drawing_state().view().centre.x, view.centre.x);
        EXPECT_EQ(host.drawing_state().view().centre.y, view.centre.y);
        EXPECT_EQ(host.drawing_state().view().height, view.height);
        // No echo of ZOOM means that the zoom was not run at all, not just that the view came out
        // the same.
        EXPECT_EQ(host.output().find("ZOOM"), std::string::npos);
    }
}
