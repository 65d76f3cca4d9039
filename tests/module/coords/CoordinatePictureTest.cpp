// The SETCOORDINATE dialogs as tessora-cad shows them, with their shaded buttons, against the
// guide's pictures: the manager with two systems, and the edit dialog of a new system.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/plot/GoldenPicture.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace app_test;

namespace {

// The newest picture of the dialog in the folder.
std::string last_picture(std::string const& folder, std::string const& dialog)
{
    std::string last;
    // Directory entries come in no fixed order, so the newest picture is taken to be the one whose
    // file name sorts last.
    for (auto const& entry : std::filesystem::directory_iterator(folder)) {
        std::string const name = entry.path().filename().string();
        // While nothing has matched, the file name of the empty path is empty too, so the first
        // match wins. Without a match the result stays empty, which the caller checks.
        if (name.ends_with("-dialog-" + dialog + ".png") && name > std::filesystem::path(last).filename().string())
            last = entry.path().string();
    }
    return last;
}

}

TEST(CoordinatePicture, TheDialogsMatchTheGuidesPictures)
{
    struct Case {
        char const* dialog;
        char const* script;
        char const* reference;
    };
    // The first script stores two systems, then chooses A0-B0 in the manager, so the last picture
    // of 205 shows both. The second fills in the edit dialog and leaves it by escape, so nothing
    // is stored and the last picture of 206 shows the typed fields.
    Case const cases[] = {
        { "205",
            "SETCOORDINATE\n@dialog 205\n"
            "@click 219\n@dialog 206\n@text 225 100\n@text 226 200\n@text 230 30\n@click 1\n"
            "@dialog 205\n@click 219\n@dialog 206\n@text 225 300\n@text 226 100\n@click 1\n"
            "@dialog 205\n@choose 218 A0-B0\n@click 221\n@esc\n",
            "docs/pictures/set-coordinate.png" },
        { "206",
            "SETCOORDINATE\n@dialog 205\n@click 219\n@dialog 206\n"
            "@text 225 3512.5\n@text 226 4088\n@text 227 100\n@text 228 250\n@text 230 15\n@esc\n@dialog 205\n@esc\n",
            "docs/pictures/coordinate-edit.png" },
    };
    for (Case const& c : cases) {
        // A new folder for each case keeps its home and pictures apart, so last_picture cannot
        // find one from the case before.
        TemporaryFolder folder;
        auto const run = run_tessora_cad({ "--home", folder.file("home"), "--dialog-png", folder.file("pictures") }, c.script);
        ASSERT_EQ(run.status, 0) << run.err;
        std::string const picture = last_picture(folder.file("pictures"), c.dialog);
        ASSERT_FALSE(picture.empty()) << c.dialog;
        EXPECT_TRUE(plot::testing::matches_reference(picture, test_tools::source_path(c.reference))) << c.dialog;
    }
}
