// A save replaces the target whole or not at all.
#include "host/base/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace base;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string path(char const* name) const { return (m_folder / name).string(); }
    static std::string read(std::string const& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), {})); }

    fs::path m_folder;
};

}

TEST_F(AtomicFileTest, CommitReplacesTheTargetAndLeavesNoTemporary)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    ASSERT_FALSE(write_file_atomically(target, "new contents").is_error());
    EXPECT_EQ(read(target), "new contents");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsThePreviousFile)
{
    auto const target = path("drawing.dxf");
    ASSERT_FALSE(write_file_atomically(target, "old").is_error());
    {
        auto file = AtomicFile::create(target);
        ASSERT_FALSE(file.is_error());
        ASSERT_FALSE(file.value().write("half a dra").is_error());
    }
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderIsAnErrorNamingThePath)
{
    auto const target = path("no-such-folder/drawing.dxf");
    auto result = write_file_atomically(target, "x");
    ASSERT_TRUE(result.is_error());
    EXPECT_NE(result.error().message().find(target), std::string::npos);
}
