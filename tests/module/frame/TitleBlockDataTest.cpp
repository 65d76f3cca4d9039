// The installation's title blocks are what their generator writes, so that a change to one
// without the other shows.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// The drawings below the folder's "图框", by their path below the folder.
std::map<std::string, std::string> drawings_below(std::filesystem::path const& folder)
{
    std::map<std::string, std::string> drawings;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(folder / "图框")) {
        if (entry.is_regular_file())
            drawings[std::filesystem::relative(entry.path(), folder).string()] = app_test::read_file(entry.path().string());
    }
    return drawings;
}

}

TEST(TitleBlockData, TheGeneratorWritesTheDrawingsOfTheDataFolder)
{
    TemporaryFolder folder;
    std::string const command = "/usr/bin/python3 '" + test_tools::source_path("data/make_title_blocks.py") + "' '" + folder.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto const committed = drawings_below(test_tools::source_path("data"));
    auto const generated = drawings_below(folder.path());
    ASSERT_FALSE(committed.empty());
    for (auto const& [path, content] : committed) {
        auto const written = generated.find(path);
        ASSERT_NE(written, generated.end()) << path << " is not written by the generator";
        EXPECT_EQ(written->second, content) << path << " differs from what the generator writes";
    }
    EXPECT_EQ(committed.size(), generated.size()) << "the generator writes drawings the data folder lacks";
}
