// A save replaces the target whole or not at all.
#include "host/base/AtomicFile.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace base;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    std::string path(char const* name) const { return m_folder.file(name); }
    static std::string read(std::string const& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder.path()), {})); }

    TemporaryFolder m_folder;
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
