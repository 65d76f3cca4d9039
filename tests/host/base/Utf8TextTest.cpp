// Text on its way to a terminal: escapes for what could steer it, widths, and quotes cut short.
#include "host/base/Utf8Text.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Utf8Text, ControlCharactersAndStrayBytesAreShownAsEscapes)
{
    struct Case {
        std::string text;
        bool keep_line_ends;
        std::string shown;
    };
    Case const cases[] = {
        { "图层 A", false, "图层 A" },
        { "\x1b]0;owned\x07", false, "\\e]0;owned\\x07" },
        { "a\nb\tc", false, "a\\x0Ab\\x09c" },
        { "a\nb\tc", true, "a\nb\tc" },
        // A C1 control in UTF-8 (CSI), a byte that is no UTF-8, an overlong slash, a surrogate.
        { "x\xC2\x9B" "2J", false, "x\\x9B2J" },
        { "\xFF\xB0", false, "\\xFF\\xB0" },
        { "\xC0\xAF", false, "\\xC0\\xAF" },
        { "\xED\xA0\x80", false, "\\xED\\xA0\\x80" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(shown_safely(c.text, c.keep_line_ends), c.shown) << c.text;
    EXPECT_TRUE(is_valid_utf8("图层\x7f"));
    EXPECT_FALSE(is_valid_utf8("\xB2\xE3"));
}

TEST(Utf8Text, ExcerptsCutLongTextAfterTheLimitInCharacters)
{
    EXPECT_EQ(excerpt(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(excerpt(std::string(201, 'a')), std::string(200, 'a') + "...");
    std::string chinese;
    for (int i = 0; i < 250; ++i)
        chinese += "墙";
    std::string kept;
    for (int i = 0; i < 200; ++i)
        kept += "墙";
    EXPECT_EQ(excerpt(chinese), kept + "...");
    EXPECT_EQ(excerpt("a\x1b" "b", 2), "a\\e...");
}

TEST(Utf8Text, DisplayWidthCountsWideCharactersTwice)
{
    EXPECT_EQ(display_width("ZOOM"), 4u);
    EXPECT_EQ(display_width("命令: "), 6u);
    EXPECT_EQ(display_width("e\xCC\x81"), 1u);
    EXPECT_EQ(display_width("ＡＢ"), 4u);
}
