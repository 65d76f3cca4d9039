// --dialog-png end to end: a module's dialog and the message box after it, pictured as tessora-cad
// shows them.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

using namespace app_test;

namespace {

struct PictureSize {
    unsigned width;
    unsigned height;
};

// The size a PNG's header gives; nothing when the bytes do not start as a PNG does.
std::optional<PictureSize> png_size(std::string const& bytes)
{
    constexpr std::string_view signature { "\x89PNG\r\n\x1a\n" };
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto const big_endian = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return PictureSize { big_endian(16), big_endian(20) };
}

}

TEST(DialogPictures, AModulesDialogAndMessageBoxArePicturedInTheOrderTheyShow)
{
    TemporaryFolder folder;
    std::string const script = "arx\nload\nrx_probe.arx\narx\nload\nrx_commands.arx\n"
                               "tdialog\n@dialog 205\n@click 1\n@answer ok\n";
    auto const run = run_tessora_cad({ "--home", folder.file("home"), "--no-helper", "--dialog-png", folder.file("pictures") }, script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("对话框结果 1"), std::string::npos) << "the dialog ended with OK:\n" << run.out;

    // Numbered file names sort in the order the pictures were taken.
    std::map<std::string, PictureSize> pictures;
    for (auto const& entry : std::filesystem::directory_iterator(folder.file("pictures"))) {
        std::string const name = entry.path().filename().string();
        auto const size = png_size(read_file(entry.path().string()));
        ASSERT_TRUE(size) << name << " is no PNG";
        pictures[name] = *size;
    }
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_EQ(pictures.begin()->first, "001-dialog-205.png") << "the dialog, when it shows";
    char last[32];
    std::snprintf(last, sizeof last, "%03zu-message-box.png", pictures.size());
    EXPECT_EQ(pictures.rbegin()->first, last) << "the message box comes last, after the dialog has gone";
    for (auto const& [name, size] : pictures) {
        SCOPED_TRACE(name);
        // Window-sized, as small dialogs are: neither empty nor the whole screen.
        EXPECT_GE(size.width, 120u);
        EXPECT_LE(size.width, 640u);
        EXPECT_GE(size.height, 60u);
        EXPECT_LE(size.height, 480u);
    }
}
