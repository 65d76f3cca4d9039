// tessora-cad run as a user runs it, with the helper and the add-on from its folder: the layer
// commands on a site drawing, saved and read back by our reader and by ezdxf.
#include "host/db/LayerRecord.h"
#include "host/dxf/Loader.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/tools/DxfChecks.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace app_test;

namespace {

// Layers 道路 (two lines along y = 0 and y = 20), 建筑 (a rectangle from 20,40 to 60,70),
// 绿化 (a circle at 80,55) and 标注 (a text).
std::string site_drawing(TemporaryFolder const& folder)
{
    std::string const copy = folder.file("site.dxf");
    std::filesystem::copy_file(test_tools::source_path("tests/module/fixtures/site-layers.dxf"), copy);
    return copy;
}

}

TEST(ProgramLayers, OffOneLayerOnPickedEntitiesSavesThoseLayersOff)
{
    TemporaryFolder folder;
    std::string const drawing = site_drawing(folder);
    std::string const saved = folder.file("out.dxf");
    // A crossing window over both roads and the rectangle's right edge.
    auto const run = run_tessora_cad({ "--home", folder.file("home"), "-o", saved, drawing }, "OFFONELAYER\n@select crossing 58,-1 62,45\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n命令: OFFONELAYER\n关闭指定层:\n选择对象:\n找到 3 个\n命令: "), std::string::npos) << run.out;

    auto const check = test_tools::ezdxf_check(saved);
    EXPECT_TRUE(check.clean()) << check.output;
    auto loaded = dxf::load_file(saved);
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    db::LayerTable const& layers = loaded.value().database->layers();
    struct Expected {
        char const* name;
        bool on;
        int colour;
    };
    Expected const expected[] = { { "0", true, 7 }, { "道路", false, 1 }, { "建筑", false, 3 }, { "绿化", true, 2 }, { "标注", true, 7 } };
    for (auto const& layer : expected) {
        auto const* record = layers.find(layer.name);
        ASSERT_NE(record, nullptr) << layer.name;
        EXPECT_EQ(record->is_on(), layer.on) << layer.name;
        EXPECT_EQ(record->colour(), layer.colour) << layer.name << " keeps its colour, written negative when off";
    }
}
