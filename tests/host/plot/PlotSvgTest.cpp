// The SVG picture: its size in pixels, strokes in the entities' colours, and texts as glyphs.
#include "PlotPicture.h"

#include "host/db/Line.h"
#include "host/db/Text.h"
#include "host/plot/Plot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace plot;
using namespace plot::testing;

// Plots a drawing with one line and one text to an SVG file, reads the file back whole and looks
// for fragments of it. The checks are substring searches, so they fix the size, the colour and the
// use of paths and glyphs but not the layout of the file.
TEST(PlotSvg, HoldsThePictureAsVectorElements)
{
    Sketch sketch;
    auto& grid = sketch.layer("Grid", 1);
    sketch.add(grid, std::make_unique<db::Line>(base::Point3(0, 0), base::Point3(100, 50)));
    sketch.add(grid, std::make_unique<db::Text>(base::Point3(10, 30), 8, "图框 A1"));

    std::string const path = output_path("small.svg");
    ASSERT_FALSE(plot_to_svg(sketch.database(), path, { { 400, std::nullopt }, std::nullopt }).is_error());
    std::ifstream file(path);
    std::stringstream contents;
    contents << file.rdbuf();
    std::string const svg = contents.str();

    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"400px\""), std::string::npos);
    // Only the width is requested, so the height follows from the drawing. The line's 100 by 50
    // box alone would give 200 pixels; the plotted extent is slightly taller in proportion.
    EXPECT_NE(svg.find("height=\"204px\""), std::string::npos);
    EXPECT_NE(svg.find("rgb(100%,0%,0%)"), std::string::npos) << "a red stroke or fill";
    EXPECT_NE(svg.find("<path"), std::string::npos);
    EXPECT_NE(svg.find("glyph"), std::string::npos) << "the text's letters";
}
