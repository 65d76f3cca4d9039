// Plotted pictures as paper shows them: colours too light for white printed darker, line widths
// from lineweights, the monochrome style, and CJK texts in their own glyphs.
#include "PlotPicture.h"

#include "host/db/BlockReference.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"
#include "host/plot/Plot.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plot;
using namespace plot::testing;

namespace {

constexpr Rgb white { 255, 255, 255 };

double luma(Rgb rgb) { return (0.299 * rgb.red + 0.587 * rgb.green + 0.114 * rgb.blue) / 255; }

// The colour has to be given, while the lineweight falls back to ByLayer. A value the setters
// refuse stops the test here instead of giving a misleading picture.
std::unique_ptr<db::Line> line(base::Point2 start, base::Point2 end, int colour, int lineweight = db::lineweight_by_layer)
{
    auto made = std::make_unique<db::Line>(base::Point3(start), base::Point3(end));
    VERIFY(!made->set_colour(colour).is_error());
    VERIFY(!made->set_lineweight(lineweight).is_error());
    return made;
}

// The region (0, -5) to (20, 5) on 200 × 100 pixels: 9.6 pixels a unit, (10, 0) at pixel (100, 50).
PlotOptions window_options(PlotStyle style = PlotStyle::Colour)
{
    return { { 200, 100 }, PlotWindow { { { 0, -5 }, { 20, 5 } } }, style };
}
// The height decides the scale: 100 pixels less a margin of 2 at each end leave 96 for 10 units,
// which is 9.6. The width alone would allow 196 / 20 = 9.8. This has to change together with the
// size or region above.
constexpr double pixels_per_unit = 9.6;

// Plots to a file and reads that file back. The Picture holds its pixels in memory, so the cases
// of one test can overwrite the same name in turn.
Picture plotted(Sketch& sketch, std::string const& name, PlotOptions const& options)
{
    std::string const path = output_path(name);
    VERIFY(!plot_to_png(sketch.database(), path, options).is_error());
    return Picture(path);
}

// Counts partly covered pixels too, since anything but pure white is ink. A gap between two lines
// is not noticed, so the column should cross a single one.
int ink_rows_in_column(Picture const& picture, int x)
{
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y)
        rows += picture.at(x, y) != white ? 1 : 0;
    return rows;
}

}

TEST(PaperInk, LightColoursPrintDarkerKeepingTheirHue)
{
    struct Case {
        int colour;
        char const* what;
    };
    Case const cases[] = { { 2, "yellow" }, { 4, "cyan" }, { 3, "green" }, { 9, "light grey" }, { 254, "pale grey" }, { 51, "pale yellow" }, { 31, "pale orange" } };
    for (auto const& c : cases) {
        Sketch sketch;
        // The line has its own colour on a layer of colour 7, so a plot that used the layer's
        // colour would print black and fail the lower bound below.
        sketch.add(sketch.layer("Lines", 7), line({ 0, 0 }, { 20, 0 }, c.colour));
        Rgb const printed = plotted(sketch, "light-colour.png", window_options()).at(100, 50);
        Rgb const palette = color_index_rgb(c.colour);
        // The two bounds hold the printed luma in a narrow band at the limit, from 0.02 below it
        // to 0.01 above. The slack leaves room for channels rounded to whole numbers.
        EXPECT_LE(luma(printed), max_paper_luma + 0.01) << c.what;
        EXPECT_GE(luma(printed), max_paper_luma - 0.02) << c.what << ": darkened no further than needed";
        // The same hue: channels in the palette's proportions.
        double const factor = double(printed.red + printed.green + printed.blue) / (palette.red + palette.green + palette.blue);
        // The factor comes from the sums of the channels, so a colour darkened evenly has each
        // channel near its palette value times that factor. Darkening one channel more than the
        // others shifts the hue and fails. A difference of 2 is left for rounding.
        for (auto [shown, original] : { std::pair { printed.red, palette.red }, { printed.green, palette.green }, { printed.blue, palette.blue } })
            EXPECT_NEAR(shown, original * factor, 2) << c.what;
    }
}

TEST(PaperInk, DarkColoursPrintAsThePaletteAndSevenBlack)
{
    struct Case {
        int colour;
        Rgb printed;
    };
    // Magenta has the highest luma here, 0.299 + 0.114 = 0.413, and must still come out unchanged,
    // so the paper limit may not drop below that. Colour 7 stands apart: it prints black whatever
    // its luma.
    Case const cases[] = { { 1, { 255, 0, 0 } }, { 5, { 0, 0, 255 } }, { 6, { 255, 0, 255 } }, { 7, { 0, 0, 0 } }, { 250, { 51, 51, 51 } }, { 19, { 38, 19, 19 } } };
    for (auto const& c : cases) {
        Sketch sketch;
        sketch.add(sketch.layer("Lines", 7), line({ 0, 0 }, { 20, 0 }, c.colour));
        EXPECT_EQ(plotted(sketch, "dark-colour.png", window_options()).at(100, 50), c.printed) << "colour " << c.colour;
    }
}

TEST(PaperInk, LinesAreAsWideAsTheirLineweightAtThePlotsScale)
{
    struct Case {
        char const* what;
        // Lineweights are whole hundredths of a millimetre, 70 for 0.70 mm, besides the special
        // ByLayer, ByBlock and Default values.
        int entity_lineweight;
        int layer_lineweight;
        // The reference's lineweight, for a ByBlock line inside a block; none draws the line itself.
        std::optional<int> reference_lineweight;
        // None leaves $LWDEFAULT out of the header, and a Default line is then expected to be 0.25
        // mm wide.
        std::optional<int> default_lineweight;
        double millimetres;
    };
    // Where two weights compete, the one that should lose is different, so a wrong choice shows:
    // the Default line for $LWDEFAULT lies on a 0.13 mm layer but has to be 0.80 mm wide.
    Case const cases[] = {
        { "0.70 mm", 70, db::lineweight_default, std::nullopt, std::nullopt, 0.70 },
        { "0.13 mm", 13, db::lineweight_default, std::nullopt, std::nullopt, 0.13 },
        { "1.00 mm", 100, db::lineweight_default, std::nullopt, std::nullopt, 1.00 },
        { "ByLayer, the layer's 0.50 mm", db::lineweight_by_layer, 50, std::nullopt, std::nullopt, 0.50 },
        { "ByLayer on a Default layer: 0.25 mm", db::lineweight_by_layer, db::lineweight_default, std::nullopt, std::nullopt, 0.25 },
        { "Default, the drawing's $LWDEFAULT of 0.80 mm", db::lineweight_default, 13, std::nullopt, 80, 0.80 },
        { "ByBlock, the reference's 0.60 mm", db::lineweight_by_block, 13, 60, std::nullopt, 0.60 },
        { "ByBlock through a ByLayer reference", db::lineweight_by_block, 13, db::lineweight_by_layer, std::nullopt, 0.13 },
    };
    for (auto const& c : cases) {
        Sketch sketch;
        auto& layer = sketch.layer("Lines", 7);
        ASSERT_FALSE(layer.set_lineweight(c.layer_lineweight).is_error()) << c.what;
        // The variable goes in as a raw group, code 370 with the number as text, so the plot has
        // to find it by name and parse it.
        if (c.default_lineweight)
            sketch.database().header().others.push_back({ "$LWDEFAULT", { { 370, std::to_string(*c.default_lineweight) } } });
        // A ByBlock line has no weight of its own until a reference places it. Line and reference
        // share one layer, so in the last case the weight goes from the line to the reference, and
        // from there to the layer's 0.13 mm.
        if (c.reference_lineweight) {
            auto& block = sketch.block("Mark");
            sketch.add(layer, line({ 0, 0 }, { 20, 0 }, 7, c.entity_lineweight), &block);
            auto& reference = sketch.add(layer, std::make_unique<db::BlockReference>(block, base::Point3(0, 0)));
            ASSERT_FALSE(reference.set_lineweight(*c.reference_lineweight).is_error()) << c.what;
        } else {
            sketch.add(layer, line({ 0, 0 }, { 20, 0 }, 7, c.entity_lineweight));
        }
        // One unit counts as one millimetre here, so 0.70 mm is 0.70 · 9.6 = 6.72 pixels.
        double const pixels = c.millimetres * pixels_per_unit;
        int const rows = ink_rows_in_column(plotted(sketch, "lineweight.png", window_options()), 100);
        EXPECT_GE(rows, std::floor(pixels)) << c.what;
        // A band whose edges fall inside pixels touches more rows than its width: 6.72 pixels can
        // reach 8 rows, which is the ceiling of 7 plus one. The lower bound is 6.
        EXPECT_LE(rows, std::ceil(pixels) + 1) << c.what;
    }
}

TEST(PaperInk, EveryLineIsAtLeastOnePixelWide)
{
    // 0.00 mm, and 0.13 mm where a unit is a hundredth of a pixel.
    Sketch thin;
    thin.add(thin.layer("Lines", 7), line({ 0, 0 }, { 20, 0 }, 7, 0));
    // Exactly one row also rules out a hairline smeared over two neighbouring rows by
    // antialiasing.
    EXPECT_EQ(ink_rows_in_column(plotted(thin, "zero-lineweight.png", window_options()), 100), 1);

    Sketch far;
    far.add(far.layer("Lines", 7), line({ 0, 0 }, { 20000, 0 }, 7, 13));
    // 96 pixels for 10000 units make 0.0096 pixels a unit, so the 0.13 mm line would be about
    // 0.001 pixels wide without the minimum.
    PlotOptions const distant { { 200, 100 }, PlotWindow { { { 0, -5000 }, { 20000, 5000 } } } };
    EXPECT_EQ(ink_rows_in_column(plotted(far, "distant-lineweight.png", distant), 100), 1);
}

TEST(PaperInk, LineweightsFollowTheDrawingsUnits)
{
    // In metres a 0.50 mm line is 0.0005 units: a hairline here, where in millimetres it is 4.8 pixels.
    Sketch sketch;
    sketch.database().header().insertion_units = 6;
    sketch.add(sketch.layer("Lines", 7), line({ 0, 0 }, { 20, 0 }, 7, 50));
    // 0.0005 units at 9.6 pixels a unit are 0.0048 pixels, so it is the one-pixel minimum that
    // makes the line visible.
    EXPECT_EQ(ink_rows_in_column(plotted(sketch, "metres.png", window_options()), 100), 1);
}

TEST(PaperInk, MonochromePrintsEverythingBlack)
{
    Sketch sketch;
    auto& layer = sketch.layer("Colours", 2);
    // Colours 1 to 6 lie a unit apart from Y = -4 up to Y = 1. Each line is 6.72 pixels wide and
    // the next is 9.6 pixels on, so white remains between them.
    for (int k = 0; k < 6; ++k)
        sketch.add(layer, line({ 0, -4.0 + k }, { 20, -4.0 + k }, k + 1, 70));
    // The polyline gets its width from constant_width and the text its shape from glyphs, so the
    // style is tested on more than lines with a lineweight.
    std::vector<db::LwVertex> corners { { { 1, 4 } }, { { 19, 4 } }, { { 19, 4.8 } } };
    auto polyline = std::make_unique<db::LwPolyline>(std::move(corners), false);
    polyline->constant_width = 0.5;
    sketch.add(layer, std::move(polyline)).set_colour(3).release_value();
    sketch.add(layer, std::make_unique<db::Text>(base::Point3(2, 1.6), 1.6, "坐标 A")).set_colour(1).release_value();

    Picture const colour = plotted(sketch, "colour-style.png", window_options(PlotStyle::Colour));
    Picture const monochrome = plotted(sketch, "monochrome-style.png", window_options(PlotStyle::Monochrome));
    // A pixel is coloured when its three channels are not equal. The greys of antialiased black
    // edges therefore do not count, and a monochrome picture can reach exactly 0.
    auto const coloured_pixels = [](Picture const& picture) {
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                Rgb const rgb = picture.at(x, y);
                coloured += rgb.red != rgb.green || rgb.green != rgb.blue ? 1 : 0;
            }
        }
        return coloured;
    };
    // Without this check the 0 expected below could also come from a picture with nothing coloured
    // to begin with.
    ASSERT_GT(coloured_pixels(colour), 0) << "the colour style shows the colours";
    EXPECT_EQ(coloured_pixels(monochrome), 0);
    EXPECT_EQ(monochrome.at(100, 50 + int(2 * pixels_per_unit)), (Rgb { 0, 0, 0 })) << "yellow at Y = -2, black";
    // The text stands on Y = 1.6, row 34.6, and is about 15 pixels high. The box lies between the
    // polyline, which ends at row 14, and the topmost line, which starts at row 37, so ink in it
    // can come from the text alone.
    EXPECT_TRUE(monochrome.has_ink(15, 20, 80, 34)) << "the text";
}

namespace {

// The rows and columns a picture has ink in.
struct InkBox {
    // The box starts inside out, so the first ink pixel sets all four edges. Without ink the width
    // stays far below zero, and a check for a least width fails as it should.
    int left { 1 << 20 }, top { 1 << 20 }, right { -1 }, bottom { -1 };
    // Both edges are inside the box, hence the + 1: ink in a single column has left equal to right
    // and width 1.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

InkBox ink_box(Picture const& picture)
{
    InkBox box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y) == white)
                continue;
            box = { std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y) };
        }
    }
    return box;
}

}

TEST(PaperInk, TextsInACjkStyleShowTheirCharacters)
{
    struct Style {
        char const* font;
        char const* big_font;
    };
    // The first two name a font directly, by face and by file, and leave the big font empty. The
    // other two pair an SHX font with a big font for the CJK characters.
    Style const styles[] = { { "宋体", "" }, { "simsun.ttc", "" }, { "txt.shx", "gbcbig.shx" }, { "simplex.shx", "hztxt.shx" } };
    for (auto const& style : styles) {
        // Each call builds a new drawing, so the two characters are measured under the same
        // conditions and the ink box holds one glyph and nothing else.
        auto const plot_text = [&](char const* contents) {
            Sketch sketch;
            // The database takes over the record and hands back a plain pointer, which the text
            // needs as its style. The record has to be in the database before the text refers to
            // it.
            auto* record = sketch.database().add_record(sketch.database().text_styles(), std::make_unique<db::TextStyleRecord>("CJK")).release_value();
            record->font_file = style.font;
            record->big_font_file = style.big_font;
            auto text = std::make_unique<db::Text>(base::Point3(4, -2), 6, contents);
            text->style = record;
            sketch.add(sketch.layer("Labels", 7), std::move(text));
            return ink_box(plotted(sketch, "cjk-text.png", window_options()));
        };
        // "一" is one flat stroke across the em (57.6 pixels); a missing glyph's box stands as high as it is wide.
        std::string const what = std::string(style.font) + " / " + style.big_font;
        InkBox const one = plot_text("一");
        // U+0378 is an unassigned code point, so it stands in for any character the font lacks.
        // Measuring it shows that the flatness check can tell a real glyph from a missing one.
        InkBox const missing = plot_text("\u0378");
        ASSERT_GT(one.width(), 40) << what << ": ink across the character's box";
        // Multiplying avoids rounding in whole numbers: a stroke 50 pixels wide may be at most 12
        // high, as 4 · 12 = 48 is below 50 and 4 · 13 = 52 is not.
        EXPECT_LT(one.height() * 4, one.width()) << what << ": shaped as the character";
        EXPECT_GT(missing.height() * 2, missing.width()) << what << ": a missing glyph would show as a box";
    }
}
