// Keyword abbreviations as the command line matches them.
#include "host/editor/KeywordList.h"

#include <gtest/gtest.h>

using namespace editor;

TEST(KeywordList, SplitsAtBlanksAndIgnoresTrailingOnes)
{
    // A blank at the end must not add an empty keyword, since lists are often written with one.
    EXPECT_EQ(KeywordList::parse("Y N ").keywords(), (std::vector<std::string> { "Y", "N" }));
    EXPECT_EQ(KeywordList::parse("  Select  ").keywords(), (std::vector<std::string> { "Select" }));
    EXPECT_TRUE(KeywordList::parse(" ").is_empty());
}

TEST(KeywordList, MatchesAbbreviationsMarkedByCapitals)
{
    struct Case {
        char const* list;
        char const* input;
        char const* expected;  // nullptr: no match
    };
    // The capitals are the least that must be typed, and any further letters must follow the
    // spelling: LType takes "LTY" but not "L". When the capital stands inside the word, it may be
    // typed alone or after the letters before it, so "x" and "ex" both give eXit, but "e" doesn't.
    // A word without capitals must be typed in full.
    Case const cases[] = {
        { "Select ", "S", "Select" },
        { "Select ", "se", "Select" },
        { "Select ", "SEL", "Select" },
        { "Select ", "select", "Select" },
        { "Select ", "selects", nullptr },
        { "Select ", "x", nullptr },
        { "Select ", "", nullptr },
        { "Y N ", "y", "Y" },
        { "Y N ", "N", "N" },
        { "Y N ", "yes", nullptr },
        { "eXit Undo", "x", "eXit" },
        { "eXit Undo", "ex", "eXit" },
        { "eXit Undo", "e", nullptr },
        { "eXit Undo", "U", "Undo" },
        { "LType LWeight", "L", nullptr },
        { "LType LWeight", "lw", "LWeight" },
        { "LType LWeight", "LTY", "LType" },
        { "none", "no", nullptr },
        { "none", "NONE", "none" },
    };
    for (auto const& c : cases) {
        auto const match = KeywordList::parse(c.list).match(c.input);
        // A null pointer can't be made into a std::string, so cases without a match are compared
        // with nullopt.
        if (c.expected)
            EXPECT_EQ(match, std::optional<std::string>(c.expected)) << c.list << " / " << c.input;
        else
            EXPECT_EQ(match, std::nullopt) << c.list << " / " << c.input;
    }
}
