// DRAWFRAME in tessora-cad as a user runs it: the installation laid out by --setup, a script,
// the saved DXF read back by our reader and audited by ezdxf, and the guide's pictures of the
// dialog and of plotted A1 and A4 frames.
#include "host/db/BlockRecord.h"
#include "host/db/SymbolTable.h"
#include "host/dxf/Loader.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/plot/GoldenPicture.h"
#include "tests/module/frame/FrameContent.h"
#include "tests/tools/DxfChecks.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

using namespace app_test;

namespace {

// An installation laid out from the program's data folder, recorded in the folder's home.
class Installed {
public:
    Installed()
    {
        auto const setup = run_tessora_cad({ "--home", home(), "--setup", m_folder.file("site") });
        EXPECT_EQ(setup.status, 0) << setup.err;
    }

    std::string home() const { return m_folder.file("home"); }
    std::string file(std::string const& name) const { return m_folder.file(name); }

private:
    TemporaryFolder m_folder;
};

}

TEST(ProgramDrawFrame, A1LandscapeAndA4PortraitAreSavedWithTheirTitleBlocks)
{
    struct Case {
        char const* name;
        char const* actions; // after "DRAWFRAME\n@dialog 208\n"
        std::vector<std::string> content;
        char const* picture;
        char const* pixels; // the picture's width; the A1 sheet's is larger so that its bars can be read
    };
    Case const cases[] = {
        { "a1", "@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 0,0 841,0 841,594 0,594",
                "LWPOLYLINE 图框 closed width 1.2: 25,10 831,10 831,584 25,584",
                "INSERT 图框 标准图签.dwg at 831,10 rotation 0 scale 1",
                "INSERT 图框 会签栏.dwg at 25,584 rotation 1.5707963 scale 1" },
            "docs/pictures/frame-a1.png", "2000" },
        { "a4", "@choose 208 A4\n@click 212\n@choose 228 简易图签.dwg\n@click 1\n",
            { "LWPOLYLINE 图框 closed width 0: 0,0 210,0 210,297 0,297",
                "LWPOLYLINE 图框 closed width 1.2: 5,5 205,5 205,272 5,272",
                "INSERT 图框 简易图签.dwg at 205,5 rotation 0 scale 1",
                "INSERT 图框 会签栏.dwg at 205,272 rotation 0 scale 1" },
            "docs/pictures/frame-a4.png", "1000" },
    };
    for (Case const& c : cases) {
        Installed installed;
        std::string const saved = installed.file(std::string(c.name) + ".dxf");
        std::string const plot = installed.file(std::string(c.name) + ".png");
        auto const run = run_tessora_cad({ "--home", installed.home(), "--png", plot, "--plot-size", c.pixels, "--new", saved },
            std::string("DRAWFRAME\n@dialog 208\n") + c.actions);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;

        auto const check = test_tools::ezdxf_check(saved);
        EXPECT_TRUE(check.clean()) << c.name << ": " << check.output;
        auto loaded = dxf::load_file(saved);
        ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
        db::Database& drawing = *loaded.value().database;
        EXPECT_EQ(module_test::model_space_content(drawing), c.content) << c.name;
        EXPECT_EQ(drawing.current_layer().name(), "0") << c.name;
        for (char const* block : { "会签栏.dwg", c.name == std::string("a1") ? "标准图签.dwg" : "简易图签.dwg" }) {
            auto const* definition = drawing.blocks().find(block);
            ASSERT_NE(definition, nullptr) << block;
            EXPECT_FALSE(definition->entities().empty()) << block << " came with its lines and texts";
        }
        EXPECT_TRUE(plot::testing::matches_reference(plot, test_tools::source_path(c.picture))) << c.name;
    }
}

TEST(ProgramDrawFrame, TheDialogMatchesTheGuidesPicture)
{
    Installed installed;
    auto const run = run_tessora_cad({ "--home", installed.home(), "--dialog-png", installed.file("pictures") }, "DRAWFRAME\n@dialog 208\n@esc\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(plot::testing::matches_reference(installed.file("pictures/001-dialog-208.png"), test_tools::source_path("docs/pictures/draw-frame.png")));
}
