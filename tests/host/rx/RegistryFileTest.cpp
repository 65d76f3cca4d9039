// The registry keeps any text under any key, ignoring case in keys and names, across runs.
#include "host/rx/RegistryFile.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace rx;

namespace {

// Writes values through a RegistryFile, opens the same path again and checks what comes back, then
// feeds it malformed text. There is no call to save: set_value and remove_value must reach the
// file by themselves. Each test has its own temporary folder, so it starts without a registry
// file.
class RegistryFileTest : public testing::Test {
protected:
    std::string path() const { return m_folder.file("registry.ini"); }

    TemporaryFolder m_folder;
};

}

TEST_F(RegistryFileTest, ValuesSurviveReopeningWhateverTheirText)
{
    std::string const key = "SOFTWARE\\KORVALEN\\TOVIX\\V5";
    struct Entry {
        std::string name;
        std::string text;
    };
    // The texts and names hold characters that the file format uses itself, such as =, [, ], % and
    // line ends, which must be escaped to survive. An empty text is a value, unlike a missing one,
    // which reads as nullopt.
    Entry const entries[] = {
        { "installPath", "D:\\Site\\" },
        { "empty", "" },
        { "a=b [c]", "100% sure\nsecond line\r" },
        { "中文", "图框\\图签栏" },
    };
    {
        // The block ends the first registry's life, so the checks below can only be met from the
        // file.
        auto registry = RegistryFile::open(path());
        ASSERT_FALSE(registry.is_error());
        for (auto const& entry : entries)
            ASSERT_FALSE(registry.value().set_value(key, entry.name, entry.text).is_error());
        ASSERT_FALSE(registry.value().set_value("odd]key%", "x", "1").is_error());
    }
    auto reopened = RegistryFile::open(path());
    ASSERT_FALSE(reopened.is_error()) << reopened.error().message();
    // The key is asked for in small letters although it was written in capitals.
    for (auto const& entry : entries)
        EXPECT_EQ(reopened.value().value("software\\korvalen\\tovix\\v5", entry.name), entry.text) << entry.name;
    EXPECT_EQ(reopened.value().value("odd]key%", "X"), "1");
    EXPECT_EQ(reopened.value().value(key, "missing"), std::nullopt);
    EXPECT_EQ(reopened.value().value("missing", "installPath"), std::nullopt);
}

TEST_F(RegistryFileTest, RemovingAndReplacingValuesIsWrittenThrough)
{
    {
        auto registry = RegistryFile::open(path()).release_value();
        ASSERT_FALSE(registry.set_value("K", "a", "1").is_error());
        // Same key and name in another case, so this replaces "1" instead of adding a second
        // value. The removal of "B" below takes out "b" in the same way.
        ASSERT_FALSE(registry.set_value("k", "A", "2").is_error());
        ASSERT_FALSE(registry.set_value("K", "b", "3").is_error());
        ASSERT_FALSE(registry.remove_value("K", "B").is_error());
    }
    auto registry = RegistryFile::open(path()).release_value();
    EXPECT_EQ(registry.value("K", "a"), "2");
    EXPECT_EQ(registry.value("K", "b"), std::nullopt);
}

TEST_F(RegistryFileTest, MalformedFileIsAnErrorWithItsLine)
{
    struct Case {
        char const* text;
        char const* message;
    };
    // Lines count from 1. A value needs both an = and a [key] line before it, and "%4" fails
    // because only one digit follows the percent sign.
    Case const cases[] = {
        { "[K]\nname\n", ":2: a value must be written as name=text" },
        { "a=b\n", ":1: a value must follow a [key]" },
        { "[K\n", ":1: a key must be written as [key]" },
        { "[K]\na=%4\n", ":2: a % must begin a two-digit hexadecimal escape" },
    };
    for (auto const& test : cases) {
        // The temporary stream empties the old file and closes it at the end of the statement, so
        // the text is on disk before open reads it.
        std::ofstream(path()) << test.text;
        auto registry = RegistryFile::open(path());
        ASSERT_TRUE(registry.is_error()) << test.text;
        EXPECT_EQ(registry.error().message(), path() + test.message);
    }
}
