// Case-insensitive names: ASCII letters fold, every other byte (UTF-8 included) compares as itself.
#include "host/base/AsciiCase.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace base;

TEST(AsciiCase, FoldsOnlyAsciiLettersAndLeavesUtf8Alone)
{
    EXPECT_EQ(ascii_folded("Layer-A 图框"), "layer-a 图框");
    EXPECT_TRUE(equals_ignoring_ascii_case("图框ABC", "图框abc"));
    EXPECT_FALSE(equals_ignoring_ascii_case("图框", "图栏"));
    EXPECT_FALSE(equals_ignoring_ascii_case("abc", "abcd"));
    EXPECT_TRUE(starts_with_ignoring_ascii_case("SELect", "sel"));
}

TEST(AsciiCase, CompareOrdersByFoldedBytesThenLength)
{
    EXPECT_EQ(compare_ignoring_ascii_case("abc", "ABC"), 0);
    EXPECT_LT(compare_ignoring_ascii_case("ab", "ABC"), 0);
    EXPECT_GT(compare_ignoring_ascii_case("b", "A"), 0);
    // '_' (0x5F) sorts after the folded letters' upper-case forms would, but before lower-case ones.
    EXPECT_LT(compare_ignoring_ascii_case("A_", "aa"), 0);
}

TEST(AsciiCase, HashedSetFindsEveryCaseSpelling)
{
    std::unordered_set<std::string, AsciiCaseInsensitiveHash, AsciiCaseInsensitiveEqual> names { "Plan1" };
    EXPECT_TRUE(names.contains("PLAN1"));
    EXPECT_TRUE(names.contains(std::string_view("plan1")));
    EXPECT_FALSE(names.contains("plan2"));
}
