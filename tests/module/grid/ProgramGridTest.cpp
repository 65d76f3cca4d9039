// DRAWCOORNET in tessora-cad as a user runs it: the dialog answered by a script, the grid saved
// as DXF and read back by our reader and by ezdxf; and the guide's pictures of the dialog, a
// plotted cross grid and a plotted framed line grid.
#include "host/db/LayerRecord.h"
#include "host/dxf/Loader.h"
#include "host/dxf/Writer.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/host/plot/GoldenPicture.h"
#include "tests/module/grid/GridEntities.h"
#include "tests/tools/DxfChecks.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

using namespace app_test;
using db::testing::DrawingBuilder;
using Members = std::vector<std::string>;

namespace {

// A site plan with a frame polyline (the last entity, handle given back) and two site systems,
// A1-B1 turned a quarter about world (1000, 2000).
std::string site_plan(TemporaryFolder const& folder, std::string& frameHandle)
{
    // The polyline must stay the last entity, because its handle is taken from the end of model
    // space. Its notch between x 60 and 140 goes down to y 40: a column at x 100 meets the frame
    // at y 0 and 40, while a row at y 50 meets it at x 0, 60, 140 and 200.
    auto drawing = DrawingBuilder {}
                       .ucs("A1-B1", { 1000, 2000 }, std::numbers::pi / 2)
                       .ucs("A2-B2", { 0, 0 }, 0)
                       .polyline({ { 0, 0 }, { 200, 0 }, { 200, 100 }, { 140, 100 }, { 140, 40 }, { 60, 40 }, { 60, 100 }, { 0, 100 } }, true)
                       .build();
    // The script's @pick takes an entity as "#" and its handle in hex. The handle is read from the
    // drawing in memory, so the tests rely on saving and loading to keep it.
    frameHandle = "#" + drawing->model_space().all_entities().back()->handle().to_hex();
    std::string const path = folder.file("site.dxf");
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a string. After a failed save the path is still given back and the
    // program run on it fails in turn.
    EXPECT_FALSE(dxf::save_drawing(*drawing, path).is_error());
    return path;
}

// The actions are joined to the closing click as they are, so a non-empty text must end with its
// own line break. The click on button 1 accepts the dialog; a script that leaves it another way
// has to be written out, as the one for the dialog picture is.
std::string dialog(std::string const& actions)
{
    return "DRAWCOORNET\n@dialog 209\n" + actions + "@click 1\n";
}

// The corners go in as typed text, in the order x and y of the first corner, then x and y of the
// second. The result ends with a line break, so it can stand before or after other actions.
std::string range(char const* x1, char const* y1, char const* x2, char const* y2)
{
    return std::string("@text 214 ") + x1 + "\n@text 215 " + y1 + "\n@text 216 " + x2 + "\n@text 217 " + y2 + "\n";
}

}

// Each case goes through the whole program: a drawing is written, the command runs on it from a
// script, and the result is checked by ezdxf and then by loading it again. The members are
// compared as an ordered list, so a change in the order of creation fails here even if the same
// entities are drawn.
TEST(ProgramGrid, TheSavedDrawingHoldsTheGridInOneGroupInCreationOrder)
{
    struct Case {
        char const* name;
        std::string script; // {frame} stands for the frame's handle
        Members members;
        char const* layer;
    };
    // In the site case a UCS point (x, y) lies at world (1000 - y, 2000 + x): the cross at (50,
    // 50) lands at 950,2050 and its column label at (50, 45) at 955,2050, and the label's quarter
    // turn adds to that of the UCS to give 3.141593. A world base changes the texts only: with 500
    // and 1000 the first column reads Y550 and the first row X1050, at unchanged places. A shifted
    // UCS leaves the framed world grid where it was, with columns at world 50, 100 and 150.
    Case const cases[] = {
        { "world cross grid", dialog(range("0", "0", "200", "100")),
            { "TEXT Y50 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT X50 at 45,50 turn 0 h5 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y",
                "TEXT Y100 at 100,45 turn 1.570796 h5 c31 X-Y", "INSERT CoorNet at 100,50 c31 X-Y",
                "TEXT Y150 at 150,45 turn 1.570796 h5 c31 X-Y", "INSERT CoorNet at 150,50 c31 X-Y" },
            "X-Y" },
        { "site cross grid, labels in its UCS", dialog("@choose 221 A1-B1\n" + range("0", "0", "200", "100")),
            { "TEXT B50 at 955,2050 turn 3.141593 h5 c7 A1-B1", "TEXT A50 at 950,2045 turn 1.570796 h5 c7 A1-B1", "INSERT CoorNet at 950,2050 c7 A1-B1",
                "TEXT B100 at 955,2100 turn 3.141593 h5 c7 A1-B1", "INSERT CoorNet at 950,2100 c7 A1-B1",
                "TEXT B150 at 955,2150 turn 3.141593 h5 c7 A1-B1", "INSERT CoorNet at 950,2150 c7 A1-B1" },
            "A1-B1" },
        { "negative corners", dialog(range("-120", "-120", "0", "0")),
            { "TEXT Y-50 at -50,-55 turn 1.570796 h5 c31 X-Y", "TEXT X-50 at -55,-50 turn 0 h5 c31 X-Y", "INSERT CoorNet at -50,-50 c31 X-Y" }, "X-Y" },
        { "a point range", dialog(range("0", "0", "0", "0")), {}, "X-Y" },
        { "a range below the first row", dialog(range("0", "0", "120", "30")),
            { "TEXT Y50 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT Y100 at 100,45 turn 1.570796 h5 c31 X-Y" }, "X-Y" },
        { "world base 500 / 1000", dialog("@text 222 500\n@text 223 1000\n" + range("0", "0", "100", "100")),
            { "TEXT Y550 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT X1050 at 45,50 turn 0 h5 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y" }, "X-Y" },
        { "labels as high as the system text height", "SYSTEMINIT\n@dialog 203\n@text 210 3\n@click 1\n" + dialog(range("0", "0", "100", "100")),
            { "TEXT Y50 at 50,45 turn 1.570796 h3 c31 X-Y", "TEXT X50 at 45,50 turn 0 h3 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y" }, "X-Y" },
        { "line grid", dialog("@click 212\n" + range("0", "0", "200", "100")),
            { "TEXT Y50 at 50,45 turn 1.570796 h5 c31 X-Y", "TEXT X50 at 45,50 turn 0 h5 c31 X-Y", "TEXT Y100 at 100,45 turn 1.570796 h5 c31 X-Y",
                "TEXT Y150 at 150,45 turn 1.570796 h5 c31 X-Y", "LINE 50,50 to 200,50 lw25 c31 X-Y", "LINE 50,50 to 50,100 lw25 c31 X-Y",
                "LINE 100,50 to 100,100 lw25 c31 X-Y", "LINE 150,50 to 150,100 lw25 c31 X-Y" },
            "X-Y" },
        { "line grid short of the first column", dialog("@click 212\n" + range("0", "0", "30", "200")),
            { "LINE 50,50 to 30,50 lw25 c31 X-Y", "LINE 50,100 to 30,100 lw25 c31 X-Y", "LINE 50,150 to 30,150 lw25 c31 X-Y" }, "X-Y" },
        { "framed line grid in a concave frame", dialog("@click 212\n@click 224\n@pick {frame}\n"),
            { "TEXT X50 at -5,50 turn 0 h5 c31 X-Y", "LINE 0,50 to 200,50 lw25 c31 X-Y",
                "TEXT Y50 at 50,-5 turn 1.570796 h5 c31 X-Y", "LINE 50,0 to 50,100 lw25 c31 X-Y",
                "TEXT Y100 at 100,-5 turn 1.570796 h5 c31 X-Y", "LINE 100,0 to 100,40 lw25 c31 X-Y",
                "TEXT Y150 at 150,-5 turn 1.570796 h5 c31 X-Y", "LINE 150,0 to 150,100 lw25 c31 X-Y" },
            "X-Y" },
        { "framed world grid in a UCS shifted by (10, 0)", "UCS\n10,0\n0\n" + dialog("@click 212\n@click 224\n@pick {frame}\n"),
            { "TEXT X50 at -5,50 turn 0 h5 c31 X-Y", "LINE 0,50 to 200,50 lw25 c31 X-Y",
                "TEXT Y50 at 50,-5 turn 1.570796 h5 c31 X-Y", "LINE 50,0 to 50,100 lw25 c31 X-Y",
                "TEXT Y100 at 100,-5 turn 1.570796 h5 c31 X-Y", "LINE 100,0 to 100,40 lw25 c31 X-Y",
                "TEXT Y150 at 150,-5 turn 1.570796 h5 c31 X-Y", "LINE 150,0 to 150,100 lw25 c31 X-Y" },
            "X-Y" },
    };
    for (Case const& c : cases) {
        // A new folder for each case also means a new home folder, so nothing the program keeps
        // there can pass from one case to the next.
        TemporaryFolder folder;
        std::string frame;
        std::string const input = site_plan(folder, frame);
        std::string script = c.script;
        // The handle is known only once the plan has been built, so the table holds a placeholder,
        // which is 7 characters long. Only its first occurrence is replaced; a script that picks
        // the frame twice would need a loop.
        if (auto const at = script.find("{frame}"); at != std::string::npos)
            script.replace(at, 7, frame);
        std::string const saved = folder.file("out.dxf");
        auto const run = run_tessora_cad({ "--home", folder.file("home"), "-o", saved, input }, script);
        // A failed run must end the test at once, since the checks below read the file it was to
        // save.
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        auto const check = test_tools::ezdxf_check(saved);
        // A run without grid points still leaves its group; ezdxf's audit would drop it.
        if (c.members.empty())
            EXPECT_NE(check.output.find("Removed empty group \"CoorNet\"."), std::string::npos) << c.name << ": " << check.output;
        else
            EXPECT_TRUE(check.clean()) << c.name << ": " << check.output;
        auto loaded = dxf::load_file(saved);
        ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
        // The reference points into the database held by the load result, so that result has to
        // outlive the checks.
        db::Database const& drawing = *loaded.value().database;
        EXPECT_EQ(grid_test::group_members(drawing, "CoorNet"), c.members) << c.name;
        // The layer is looked up by itself because a case without members has no text that names
        // it.
        EXPECT_NE(drawing.layers().find(c.layer), nullptr) << c.name;
        EXPECT_EQ(drawing.current_layer().name(), "0") << c.name;
    }
}

TEST(ProgramGrid, TheGuidesPicturesOfTheDialogAndOfPlottedGrids)
{
    TemporaryFolder folder;
    std::string frame;
    std::string const input = site_plan(folder, frame);
    // The dialog is left with escape, so this run serves only to picture it with its fields filled
    // in.
    auto const shown = run_tessora_cad({ "--home", folder.file("home"), "--dialog-png", folder.file("pictures"), input },
        "DRAWCOORNET\n@dialog 209\n@text 222 3500\n@text 223 4000\n" + range("0", "0", "400", "300") + "@esc\n");
    ASSERT_EQ(shown.status, 0) << shown.err;
    std::string last;
    // A directory is walked in no fixed order, so the greatest matching path is kept, which picks
    // the picture whose name sorts last. The comparison is by text, so number prefixes sort
    // properly only while they have the same width. With no match the path stays empty.
    for (auto const& entry : std::filesystem::directory_iterator(folder.file("pictures")))
        if (entry.path().filename().string().ends_with("-dialog-209.png") && entry.path().string() > last)
            last = entry.path().string();
    EXPECT_TRUE(plot::testing::matches_reference(last, test_tools::source_path("docs/pictures/coordinate-grid-dialog.png")));

    struct Plot {
        std::string script;
        char const* reference;
    };
    // From a corner at -20 the first column and row lie at 0, so with the spacing of 50 the cross
    // grid's labels start at Y3500 and X4000 and end at Y3750 and X4150, the far edges being left
    // out.
    Plot const plots[] = {
        { dialog("@text 222 3500\n@text 223 4000\n" + range("-20", "-20", "300", "200")), "docs/pictures/cross-grid.png" },
        { dialog("@click 212\n@text 213 20\n@click 224\n@pick " + frame + "\n"), "docs/pictures/framed-line-grid.png" },
    };
    // Both plots write to the same picture file, so each must be compared before the next run
    // replaces it. They also share the home folder with the dialog run above.
    for (Plot const& plot : plots) {
        std::string const picture = folder.file("plot.png");
        auto const run = run_tessora_cad({ "--home", folder.file("home"), "--png", picture, "--plot-size", "800x600", input }, plot.script);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(plot::testing::matches_reference(picture, test_tools::source_path(plot.reference))) << plot.reference;
    }
}
