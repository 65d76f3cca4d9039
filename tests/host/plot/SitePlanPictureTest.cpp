// The picture in the user guide: a small site plan as the add-on draws one, plotted and compared
// with the committed picture (docs/pictures/site-plan.png).
#include "GoldenPicture.h"
#include "PlotPicture.h"

#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"
#include "host/plot/Plot.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace plot;
using namespace plot::testing;

namespace {

// Builds a sheet entity by entity in a Sketch, plots it to a PNG 1600 pixels wide and compares
// that with a committed reference. Small helpers make rectangles, texts and text styles, and
// draw_site_plan places them on layers or inside blocks that are then inserted by reference. Texts
// point at their style records, so the styles are added to the database before any text is made.
// Moving an entity, or changing its colour or font, changes the picture and calls for a new
// reference.
std::unique_ptr<db::LwPolyline> rectangle(base::Point2 low, base::Point2 high, double width = 0)
{
    std::vector<db::LwVertex> corners { { low }, { { high.x, low.y } }, { high }, { { low.x, high.y } } };
    auto made = std::make_unique<db::LwPolyline>(std::move(corners), true);
    made->constant_width = width;
    return made;
}

// The insertion and alignment points are both set to the given point, so a caller passes one
// position whatever the justification. The style is kept as a plain pointer and must outlive the
// text.
std::unique_ptr<db::Text> text(base::Point2 at, double height, std::string contents, db::TextStyleRecord& style,
    db::TextHorizontal horizontal = db::TextHorizontal::Left, db::TextVertical vertical = db::TextVertical::Baseline, double rotation = 0)
{
    auto made = std::make_unique<db::Text>(base::Point3(at), height, std::move(contents));
    made->alignment_point = made->insertion;
    made->horizontal = horizontal;
    made->vertical = vertical;
    made->rotation = rotation;
    made->style = &style;
    return made;
}

// The record is moved into the database, and the returned reference points at the stored record,
// so its fonts can be set after it is added.
db::TextStyleRecord& text_style(db::Database& database, std::string name, std::string font, std::string big_font)
{
    auto* style = database.add_record(database.text_styles(), std::make_unique<db::TextStyleRecord>(std::move(name))).release_value();
    style->font_file = std::move(font);
    style->big_font_file = std::move(big_font);
    return *style;
}

// An A3 landscape sheet (millimetres) with its frame, title bar and countersign bar,
// a world cross grid with labels, buildings, a curved road, a pond and trees.
void draw_site_plan(Sketch& sketch)
{
    auto& database = sketch.database();
    auto& layer_zero = *database.layers().find("0");
    auto& song = text_style(database, "宋体", "simsun.ttc", "");
    auto& labels = text_style(database, "坐标网", "txt.shx", "gbcbig.shx");

    auto& frame = sketch.layer("图框", 7);
    sketch.add(frame, rectangle({ 0, 0 }, { 420, 297 }));
    sketch.add(frame, rectangle({ 25, 5 }, { 415, 292 }, 1.2));

    // The block's base point is its lower right corner: it spans -180 to 0 across and 0 to 40 up.
    // Inserted at (415, 5) it covers 235 to 415 and 5 to 45, flush with the inner frame's corner.
    auto& title_bar = sketch.block("图签栏");
    sketch.add(layer_zero, rectangle({ -180, 0 }, { 0, 40 }, 0.6), &title_bar);
    for (double y : { 10.0, 20.0, 30.0 })
        sketch.add(layer_zero, std::make_unique<db::Line>(base::Point3(-180, y), base::Point3(0, y)), &title_bar);
    sketch.add(layer_zero, std::make_unique<db::Line>(base::Point3(-130, 0), base::Point3(-130, 40)), &title_bar);
    char const* const captions[] = { "比例", "图名", "工程名称", "设计单位" };
    char const* const values[] = { "1:500", "总平面图", "滨江花园住宅小区", "某某规划设计研究院" };
    // The rules at 10, 20 and 30 make rows 10 high, so the row centres are 5, 15, 25 and 35. The
    // captions sit at -155, midway between -180 and -130, and the values at -65, midway between
    // -130 and 0.
    for (int row = 0; row < 4; ++row) {
        sketch.add(layer_zero, text({ -155, 5.0 + 10 * row }, 4, captions[row], song, db::TextHorizontal::Middle), &title_bar);
        sketch.add(layer_zero, text({ -65, 5.0 + 10 * row }, 4, values[row], song, db::TextHorizontal::Middle), &title_bar);
    }
    sketch.add(frame, std::make_unique<db::BlockReference>(title_bar, base::Point3(415, 5)));

    auto& countersign = sketch.block("会签栏");
    // Drawn below and left of its base point, so that turned upright it hangs inside the frame's corner.
    sketch.add(layer_zero, rectangle({ -75, -10 }, { 0, 0 }, 0.4), &countersign);
    sketch.add(layer_zero, text({ -37.5, -5 }, 3.5, "会签栏", song, db::TextHorizontal::Middle), &countersign);
    // A quarter turn takes (x, y) to (-y, x), so the corner (-75, -10) becomes (10, -75). Inserted
    // at (25, 292), the bar covers 25 to 35 across and 217 to 292 up.
    auto turned = std::make_unique<db::BlockReference>(countersign, base::Point3(25, 292));
    turned->rotation = base::pi / 2;
    sketch.add(frame, std::move(turned));

    auto& grid = sketch.layer("X-Y", 31);
    auto& cross = sketch.block("CoorNet");
    // The arms take their colour from the block reference, which sets 31 on itself when the cross
    // is inserted below.
    sketch.add(layer_zero, std::make_unique<db::Line>(base::Point3(-5, 0), base::Point3(5, 0)), &cross).set_colour(db::colour_by_block).release_value();
    sketch.add(layer_zero, std::make_unique<db::Line>(base::Point3(0, -5), base::Point3(0, 5)), &cross).set_colour(db::colour_by_block).release_value();
    // The columns run from 50 to 350 and the rows from 50 to 200, which makes 28 crosses. Each
    // column is labelled once, under its lowest cross, and each row only at the first column. The
    // label for x = 50 reads Y550 and the one for y = 50 reads X3050.
    for (int x = 50; x < 400; x += 50) {
        // Turned upright and right-justified, the label ends at y = 45, where the lower arm of the
        // cross ends.
        sketch.add(grid, text({ double(x), 50 - 5.0 }, 3, "Y" + std::to_string(x + 500), labels, db::TextHorizontal::Right, db::TextVertical::Middle, base::pi / 2));
        for (int y = 50; y < 250; y += 50) {
            if (x == 50)
                sketch.add(grid, text({ 50 - 5.0, double(y) }, 3, "X" + std::to_string(y + 3000), labels, db::TextHorizontal::Right, db::TextVertical::Middle));
            sketch.add(grid, std::make_unique<db::BlockReference>(cross, base::Point3(x, y))).set_colour(31).release_value();
        }
    }

    auto& buildings = sketch.layer("建筑", 5);
    // The buildings start at 80, 135, 190 and 245. Each is 40 wide, which leaves gaps of 15, and
    // its number stands at its centre.
    for (int k = 0; k < 4; ++k) {
        double const x = 80 + k * 55;
        sketch.add(buildings, rectangle({ x, 150 }, { x + 40, 175 }, 0.5));
        sketch.add(buildings, text({ x + 20, 162.5 }, 5, std::to_string(k + 1) + "#楼", song, db::TextHorizontal::Middle));
    }
    sketch.add(buildings, rectangle({ 80, 70 }, { 180, 110 }, 0.5));
    sketch.add(buildings, text({ 130, 90 }, 6, "会所", song, db::TextHorizontal::Middle));

    auto& roads = sketch.layer("道路", 8);
    // The 0.6 is the bulge of the segment that starts at (250, 130): the tangent of a quarter of
    // the arc's angle. The road therefore turns through about 124 degrees on its way to (330,
    // 210).
    std::vector<db::LwVertex> road { { { 60, 130 } }, { { 250, 130 }, 0.6 }, { { 330, 210 } }, { { 330, 260 } } };
    sketch.add(roads, std::make_unique<db::LwPolyline>(std::move(road), false)).constant_width = 6;

    auto& green = sketch.layer("绿化", 3);
    sketch.add(green, std::make_unique<db::Circle>(base::Point3(300, 90), 25));
    sketch.add(green, text({ 300, 90 }, 5, "景观水池", song, db::TextHorizontal::Middle));
    for (int k = 0; k < 6; ++k)
        sketch.add(green, std::make_unique<db::Circle>(base::Point3(215 + k * 12, 60), 4));
    // The arc runs from 90 to 180 degrees, the upper left quarter from (370, 140) to (350, 120).
    sketch.add(green, std::make_unique<db::Arc>(base::Point3(370, 120), 20, base::pi / 2, base::pi));

    // A diagonal across the whole inner frame on a layer that is switched off, so a plot that
    // ignored the off state would show it plainly.
    auto& hidden = sketch.layer("辅助线", 1);
    hidden.set_on(false);
    sketch.add(hidden, std::make_unique<db::Line>(base::Point3(25, 5), base::Point3(415, 292)));
}

}

TEST(SitePlanPicture, MatchesTheUserGuidePicture)
{
    Sketch sketch;
    draw_site_plan(sketch);
    std::string const path = output_path("site-plan.png");
    ASSERT_FALSE(plot_to_png(sketch.database(), path, { { 1600, std::nullopt }, std::nullopt }).is_error());
    EXPECT_TRUE(matches_reference(path, test_tools::source_path("docs/pictures/site-plan.png")))
        << "see site-plan.out.png and site-plan.diff.png beside the reference";
}
