// The layer dialogs as tessora-cad shows them on the site drawing, and the layer panel, against
// the guide's pictures.
#include "host/win/WindowPicture.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/host/plot/GoldenPicture.h"
#include "tests/module/ModuleHost.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace app_test;

namespace {

// The last picture of the dialog in the folder, the one just before it closed.
std::string last_picture_of(std::string const& folder, int template_id)
{
    // Stays empty when the folder holds no picture of this dialog, which the caller checks for.
    std::string last;
    std::string const label = "-dialog-" + std::to_string(template_id) + ".png";
    for (auto const& entry : std::filesystem::directory_iterator(folder)) {
        std::string const path = entry.path().string();
        // A directory is listed in no fixed order, so the greatest path is kept. File names begin
        // with a zero-padded number, as in "001-panel.png", so the greatest path is the latest
        // picture.
        if (path.ends_with(label) && path > last)
            last = path;
    }
    return last;
}

}

TEST(LayerPictures, TheLayerDialogsMatchTheGuidesPictures)
{
    TemporaryFolder folder;
    std::string const drawing = folder.file("site.dxf");
    // The program works on a copy, so the fixture in the source tree stays as it is.
    std::filesystem::copy_file(test_tools::source_path("tests/module/fixtures/site-layers.dxf"), drawing);
    // Each dialog is filled in before it closes, so its last picture shows the finished entries.
    // The pick dialog 201 opens from the edit button of the memory dialog and is confirmed. The
    // unite dialog is left with Esc, without pressing a button that would merge, so 建筑 is still
    // there to be ticked in the decompose dialog.
    std::string const script = "MEMORYLAYER\n@text 204 全部显示\n@click 205\n@text 204 只显示道路\n@click 205\n"
                               "@click 208\n@dialog 201\n@check 201 建筑 off\n@check 201 绿化 off\n@click 1\n@esc\n"
                               "UNITELAYER\n@text 226 道路\n@check 224 建筑 on\n@check 224 绿化 on\n@esc\n"
                               "DECOMPOSELAYER\n@text 226 新建筑\n@check 224 建筑 on\n@click 205\n@select #35 #36 #37\n@esc\n";
    auto const run = run_tessora_cad({ "--home", folder.file("home"), "--dialog-png", folder.file("pictures"), "-s", "-", drawing }, script);
    ASSERT_EQ(run.status, 0) << run.err;
    struct Picture {
        int template_id;
        char const* reference;
    };
    for (Picture const& picture : { Picture { 202, "layer-memory" }, Picture { 201, "layer-select" },
             Picture { 213, "layer-unite" }, Picture { 214, "layer-decompose" } }) {
        // Earlier pictures of the same dialog, taken before all entries were made, are passed over
        // here.
        std::string const actual = last_picture_of(folder.file("pictures"), picture.template_id);
        ASSERT_FALSE(actual.empty()) << picture.reference;
        EXPECT_TRUE(plot::testing::matches_reference(actual, test_tools::source_path(std::string("docs/pictures/") + picture.reference + ".png")))
            << picture.reference;
    }
}

TEST(LayerPictures, ThePanelMatchesTheGuidesPicture)
{
    TemporaryFolder folder;
    module_test::ModuleHost host("LAYERMANAGE\n", db::testing::DrawingBuilder {}.build());
    ASSERT_TRUE(host.run()) << host.failure();
    // The panel is found by its caption among the visible children of the main frame, and null
    // after the loop means it was not shown.
    win::Window* panel = nullptr;
    for (auto const& child : host.main_frame().children())
        if (child->is_visible() && child->text() == "层处理器")
            panel = child.get();
    ASSERT_NE(panel, nullptr);
    // The writer is used directly on the panel's window, so this test needs no separate program
    // run. The next test compares the program's own picture with the same reference.
    win::DialogPictureWriter writer(folder.path().native());
    auto const written = writer.write(*panel, "panel");
    ASSERT_FALSE(written.is_error()) << written.error().message();
    EXPECT_TRUE(plot::testing::matches_reference(written.value(), test_tools::source_path("docs/pictures/layer-panel.png")));
}

TEST(LayerPictures, TessoraCadPicturesThePanelWhenItShows)
{
    TemporaryFolder folder;
    auto const run = run_tessora_cad({ "--home", folder.file("home"), "--dialog-png", folder.file("pictures") }, "LAYERMANAGE\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The number 001 also checks that the panel is the first thing pictured in this run.
    std::string const picture = folder.file("pictures") + "/001-panel.png";
    ASSERT_TRUE(std::filesystem::exists(picture)) << run.out;
    EXPECT_TRUE(plot::testing::matches_reference(picture, test_tools::source_path("docs/pictures/layer-panel.png")));
}
